/*
 * Runs a scene in a window that is never shown and plays the user's part in it. Input becomes Qt
 * events sent straight to the window, stamped with the test's clock; gestures such as `Tap` and
 * `Drag` are single events with frames between them. Items are found by walking the scene's tree
 * by `objectName`. Since no Qt event loop runs, `RunFrame` delivers the posted events and deferred
 * deletions itself.
 */
#include "tests/support/scene/HeadlessApplication.h"

#include "platform/scene/Button.h"
#include "platform/scene/Items.h"
#include "platform/scene/QtSetup.h"

#include <QGuiApplication>

namespace Testing {

using namespace Platform;

namespace {

// Searches depth first. Names in a path need not be parent and child: "Result/CloseButton" finds a
// CloseButton at any depth below Result. Below a match only the rest of the path is sought; below
// the last name the search goes on, so nested items of the same name are found too.
void FindByPath(QQuickItem* root, const QStringList& names, std::vector<QQuickItem*>& found)
{
    for (QQuickItem* child : root->childItems()) {
        const bool matches = child->objectName() == names.front();
        if (matches && names.size() == 1)
            found.push_back(child);
        FindByPath(child, matches && names.size() > 1 ? names.mid(1) : names, found);
    }
}

} // namespace

void UseHeadlessQt()
{
    // Qt picks its platform plugin when the application object is made, so this has no effect
    // afterwards.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ConfigureQt();
}

HeadlessApplication::HeadlessApplication(HeadlessOptions options)
    : TestApplication({.Seed = options.Seed, .PackagedData = options.PackagedData}),
      options_(std::move(options)),
      touchScreen_("touch screen", 1000, QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger,
                   QInputDevice::Capability::Position, 10, 0)
{
    Device.Locale = options_.Locale;
    Resize(options_.WindowSize);
    // No window system gives focus to a window that is never shown, so the event is sent by hand.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&window_, &focus);
    if (options_.Prepare)
        options_.Prepare(*this);
    // A virtual call in a constructor does not reach a subclass, and the qualified name makes that
    // plain: an override further down does not run for the first launch.
    HeadlessApplication::OnLaunched();
}

HeadlessApplication::~HeadlessApplication()
{
    // The stage must end before the window does.
    if (IsRunning())
        Close(Exit::Killed);
}

QQuickItem* HeadlessApplication::Show(const QString& qml)
{
    Stage& stage = Stage::Instance();
    QQmlComponent component(&stage.Engine());
    // The text is compiled as if it were a file in the scenes folder, so that the relative import
    // of "kit" resolves there. No such file needs to exist.
    component.setData("import QtQuick; import Pelko; import \"kit\"; " + qml.toUtf8(),
                      QUrl::fromLocalFile(QString::fromStdString(App().PackagedDataFolder() / "scenes" / "Shown.qml")));
    if (!component.isReady())
        throw std::logic_error(component.errorString().toStdString());
    return stage.Instantiate(component, &stage.Root());
}

QQuickItem* HeadlessApplication::FindItem(const QString& path) const
{
    std::vector<QQuickItem*> found;
    FindByPath(window_.contentItem(), path.split('/'), found);
    const auto visible = std::ranges::find_if(found, &QQuickItem::isVisible);
    if (visible != found.end())
        return *visible;
    // A hidden item is still returned when no match is visible, so a result other than null does
    // not mean that it is on screen.
    return found.empty() ? nullptr : found.front();
}

bool HeadlessApplication::IsShown(const QString& path) const
{
    const QQuickItem* item = FindItem(path);
    if (!item || !item->isVisible())
        return false;
    // `isVisible` ignores opacity, so the walk checks the item and each ancestor. It gets past the
    // root, to null, only if none of them has opacity 0.
    while (item && item->opacity() > 0)
        item = item->parentItem();
    return !item;
}

bool HeadlessApplication::CanPress(const QString& path) const
{
    return CanPress(FindItem(path));
}

bool HeadlessApplication::CanPress(const QQuickItem* item)
{
    // Null or an item of another type fails the cast and gives false. The button's own state
    // counts only for buttons.
    const auto* area = qobject_cast<const PointerArea*>(item);
    const auto* button = qobject_cast<const Button*>(item);
    return area && area->IsReachableAt(CentreOf(*area)) &&
           (!button || (button->IsInteractable() && button->IsActive()));
}

QPointF HeadlessApplication::CentreOf(const QQuickItem& item)
{
    return CentreIn(&item, nullptr);
}

void HeadlessApplication::Press(QPointF position)
{
    isMouseDown_ = true;
    SendMouse(QEvent::MouseButtonPress, position);
}

void HeadlessApplication::Move(QPointF position)
{
    SendMouse(QEvent::MouseMove, position);
}

void HeadlessApplication::Release(QPointF position)
{
    isMouseDown_ = false;
    SendMouse(QEvent::MouseButtonRelease, position);
}

// Each event lists every finger that is down, the others as stationary. Finger 1 down, finger 2
// down, 1 up, 2 up gives begin, update, update, end.
void HeadlessApplication::Touch(int finger, QEventPoint::State state, QPointF position)
{
    const bool isFirst = fingers_.empty();
    fingers_[finger] = position;
    QList<QEventPoint> points;
    for (const auto& [id, place] : fingers_)
        points.append(QEventPoint(id, id == finger ? state : QEventPoint::Stationary, place, place));
    // The finger is removed only after the points are built, so the event still reports its
    // release, and before the type is chosen, so that the last one up ends the touch.
    if (state == QEventPoint::Released)
        fingers_.erase(finger);

    const auto type = isFirst ? QEvent::TouchBegin : fingers_.empty() ? QEvent::TouchEnd : QEvent::TouchUpdate;
    QTouchEvent event(type, &touchScreen_, Qt::NoModifier, points);
    Send(event);
}

void HeadlessApplication::PressKey(Qt::Key key, const QString& text)
{
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        Send(event);
    }
}

void HeadlessApplication::Scroll(QPointF position, int steps)
{
    // Positive steps turn the wheel towards the user: 2 steps give a delta of -240.
    QWheelEvent event(position, position, {}, {0, -steps * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    Send(event);
}

void HeadlessApplication::Resize(QSize size)
{
    window_.resize(size);
    window_.contentItem()->setSize(size);
}

void HeadlessApplication::Tap(QPointF position)
{
    Press(position);
    // The frame between press and release lets the scene run once with the button held.
    Step();
    Release(position);
    Step();
}

void HeadlessApplication::Drag(QPointF from, QPointF to, int frames)
{
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        Step();
        // With 4 frames from x = 0 to 100 the moves go to 25, 50, 75 and 100. The pointer thus
        // reaches `to` before the release, which comes a frame later.
        Move(from + (to - from) * frame / frames);
    }
    Step();
    Release(to);
    Step();
}

void HeadlessApplication::Click(const QString& path)
{
    // A popup listens to its buttons only once it has opened, a few frames after it has come to rest.
    constexpr int FramesAtRest = 6;
    QRectF place;
    int stillFrames = 0;
    const auto isReady = [&] {
        const QQuickItem* item = FindItem(path);
        const QRectF now = CanPress(item) ? item->mapRectToScene(item->boundingRect()) : QRectF();
        // An item that cannot be pressed yields a null rectangle and resets the count. The first
        // sight of a new place also counts as 0, so it takes seven equal checks in a row to reach
        // 6.
        stillFrames = !now.isNull() && now == place ? stillFrames + 1 : 0;
        place = now;
        return stillFrames >= FramesAtRest;
    };
    if (!RunUntil(isReady, 30s))
        throw std::logic_error("'" + path.toStdString() + "' cannot be pressed.");
    Tap(place.center());
}

QImage HeadlessApplication::Screenshot()
{
    return window_.grabWindow();
}

void HeadlessApplication::SaveScreenshot(const Path& file)
{
    // A bare file name has no parent path; making it absolute first gives a folder that can be
    // created.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!Screenshot().save(QString::fromStdString(file), "PNG"))
        throw IoException("Could not write '" + file.string() + "'");
}

void HeadlessApplication::OnLaunched()
{
    // `Audio` belongs to the test application, so its count carries on over relaunches, while
    // `MakeAudioOutput` is called anew for each.
    if (options_.MakeAudioOutput)
        App().Add<IAudioOutput>(options_.MakeAudioOutput());
    else
        App().Add<IAudioOutput>(Audio);
    Stage::Open(window_);
    if (options_.Start)
        options_.Start();
}

void HeadlessApplication::RunFrame()
{
    // Events posted since the last frame go out before the game's frame, and those that the frame
    // posts go out after it. Deferred deletions must be asked for by type, as without an event
    // loop `deleteLater` would not take effect. Polishing comes last, on the items that remain.
    QCoreApplication::sendPostedEvents();
    TestApplication::RunFrame();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    renderControl_.polishItems();
}

void HeadlessApplication::SendMouse(QEvent::Type type, QPointF position)
{
    // As Qt expects, a move names no button of its own but lists the left one while it is held.
    // `Press` and `Release` set the flag before they send, so a release lists none.
    QMouseEvent event(type, position, position, position, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      isMouseDown_ ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    Send(event);
}

void HeadlessApplication::Send(QInputEvent& event)
{
    // The test's clock, not real time, decides how far apart events seem to be. Adding 1 keeps an
    // event at startup from being stamped 0.
    event.setTimestamp(std::chrono::round<std::chrono::milliseconds>(Clock.SinceStartup()).count() + 1);
    QCoreApplication::sendEvent(&window_, &event);
}

} // namespace Testing
