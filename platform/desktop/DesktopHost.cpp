/*
 * Builds what the desktop program runs on, runs it in one window and takes it down again. Folders
 * and settings are settled before the Qt application is constructed, so a failure there needs no
 * display. The parts are locals of one function, declared after those they refer to, so that
 * leaving it destroys them in reverse order. After the caller's start function, a few frames run
 * hidden, then Qt's event loop drives them through a pacer, and once that loop ends the frames of
 * the quitting phase are run by hand.
 */
#include "platform/desktop/DesktopHost.h"

#include "platform/core/Log.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/QtWebClient.h"
#include "platform/desktop/QuitSignals.h"
#include "platform/desktop/SdlAudioOutput.h"
#include "platform/desktop/SystemKeychain.h"
#include "platform/desktop/UserFolders.h"
#include "platform/scene/QtSetup.h"
#include "platform/scene/Stage.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QScreen>

#include <iostream>

namespace Platform::Desktop {
namespace {

using namespace std::chrono_literals;

constexpr unsigned PoolThreads = 2;

/// Enough for the first scene to hand over, so that the window opens straight onto the game.
constexpr int FramesBeforeShowing = 4;

// The file is laid over the packaged settings. A chosen file has to exist, while a missing default
// file simply leaves the packaged values in force.
Settings LoadSettings(IFileSystem& files, const Path& packagedData, const std::optional<Path>& chosenFile)
{
    Settings settings(files, packagedData);
    const Path file = chosenFile.value_or(DefaultSettingsFile());
    const auto problem = [&file](std::string_view what) {
        return Format("the settings file '{0}' {1}", file.string(), what);
    };
    // The first matching handler wins, so the missing file is caught ahead of the general read
    // error. Each one throws again with the file's path in the message, and a format error stays a
    // `FormatException`.
    try {
        if (chosenFile)
            settings.Overlay(AsText(files.ReadNamedByUser(file)));
        else if (files.Exists(file))
            settings.Overlay(files.ReadText(file));
    } catch (const FileNotFoundException&) {
        throw IoException(problem("does not exist"));
    } catch (const IoException& error) {
        throw IoException(problem(Format("cannot be used: {0}", error.what())));
    } catch (const FormatException& error) {
        throw FormatException(problem(Format("cannot be used: {0}", error.what())));
    }
    return settings;
}

/// Without a display Qt explains at length and aborts, from inside the constructor of its application.
void ExitPlainlyIfQtCannotStart()
{
    // Qt calls the handler before it aborts, so leaving from here replaces the abort. `std::cerr`
    // writes its text out at once, which matters because `_Exit` runs no destructors or exit
    // handlers. Lesser messages are dropped while this handler is installed.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type != QtFatalMsg)
            return;
        std::cerr << "pelko: cannot open a window: there is no display to connect to\n";
        std::_Exit(1);
    });
}

void Prepare(QQuickWindow& window, const Path& packagedData)
{
    const QSizeF design = Viewport::DesignSize();
    // For example, a design of 1000 x 2000 on a screen with 1920 x 1000 free gives 1728 x 900
    // after the factor, 500 x 900 after the cap at half the design, and a window of 450 x 900 once
    // the aspect ratio is restored.
    const QSizeF room = (QSizeF(window.screen()->availableSize()) * 0.9).boundedTo(design / 2);
    window.setTitle("Pelko");
    window.setIcon(QIcon(QString::fromStdString(packagedData / "art" / "pelko.svg")));
    window.setMinimumSize((design / 4).toSize());
    window.resize(design.scaled(room, Qt::KeepAspectRatio).toSize());
}

void RunUntilQuit(Application& application, QQuickWindow& window)
{
    for (int frame = 0; frame < FramesBeforeShowing; ++frame)
        application.Frames().RunFrame();
    window.show();

    {
        // The context object limits the lambda to this block: once it is destroyed, hiding the
        // window below can no longer pause the application. The pacer ends here too, so it runs no
        // frames during the quit.
        const QObject connection;
        QObject::connect(&window, &QWindow::windowStateChanged, &connection,
                         [&](Qt::WindowState state) { application.SetPaused(state == Qt::WindowMinimized); });
        FramePacer pacer(application.Frames());
        QGuiApplication::exec();
    }

    window.hide();
    // The event loop has returned, so this step processes Qt's events itself, which lets pending
    // replies and queued calls still arrive. User input is held back from an application that is
    // ending.
    application.Quit([&] {
        std::this_thread::sleep_for(2ms);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        application.Frames().RunFrame();
    });
}

} // namespace

void RunInWindow(const HostOptions& options, const std::function<void()>& start)
{
    DiskFileSystem files;
    const Path packagedData = FindPackagedDataFolder();
    Settings settings = LoadSettings(files, packagedData, options.SettingsFile);
    const Path dataFolder = std::filesystem::absolute(options.DataFolder.value_or(DefaultDataFolder()));
    // Declared ahead of the application, so it is destroyed only after the application is gone.
    const DataFolderLock lock(dataFolder);

    ConfigureQt();
    ExitPlainlyIfQtCannotStart();
    std::string name = "pelko";
    // Qt keeps referring to the argument count and array, so both must outlive the application
    // object. The closing null is not counted.
    std::array<char*, 2> arguments{name.data(), nullptr};
    int argumentCount = 1;
    const QGuiApplication qt(argumentCount, arguments.data());
    QGuiApplication::setDesktopFileName("pelko");
    ForwardQtMessagesToLog();
    // The socket notifier inside needs the Qt application, so it is created after it and destroyed
    // before it.
    const QuitSignals quitSignals;

    StageWindow window;
    Prepare(window, packagedData);
    SystemClock clock;
    QtWebClient web;
    QuietMonitoring monitoring;
    DesktopDevice device(window, files, dataFolder,
                         options.LocaleCode.value_or(ChooseLocale(QLocale::system().uiLanguages())));
    Application application({.Clock = clock,
                             .Files = files,
                             .Web = web,
                             .Device = device,
                             .Monitoring = monitoring,
                             .Settings = settings,
                             .PersistentData = dataFolder,
                             .PackagedData = packagedData,
                             .Seed = Random::SystemSeed()},
                            std::make_unique<ThreadPool>(PoolThreads));
    // These services are registered before `start` runs, so that it can already rely on them.
    application.Add<IAudioOutput>(std::make_shared<SdlAudioOutput>());
    application.Add<IKeychain>(std::make_shared<SystemKeychain>());
    application.Add<ILocalNotifications>(std::make_shared<DesktopNotifications>());
    Stage::Open(window);

    start();
    RunUntilQuit(application, window);
}

} // namespace Platform::Desktop
