#include "platform/desktop/DesktopDevice.h"

#include "platform/core/Guid.h"
#include "platform/core/Log.h"

#include <QDesktopServices>
#include <QSysInfo>
#include <QUrl>
#include <QWindow>

#include <unistd.h>

namespace Platform::Desktop {

std::string ChooseLocale(const QStringList& preferred)
{
    for (const QString& name : preferred) {
        std::string code = QString(name).replace('_', '-').section('-', 0, 0).toLower().toStdString();
        if (std::ranges::count(LocaleCodes, code) != 0)
            return code;
    }
    return "en";
}

DesktopDevice::DesktopDevice(QWindow& window, IFileSystem& files, const Path& dataFolder, std::string localeCode)
    : window_(window), files_(files), identifierPath_(dataFolder / "device-id"), localeCode_(std::move(localeCode))
{}

std::string DesktopDevice::OperatingSystem() const
{
    return QSysInfo::prettyProductName().toStdString();
}

std::string DesktopDevice::Model() const
{
    return "Desktop " + QSysInfo::currentCpuArchitecture().toStdString();
}

int DesktopDevice::MemoryMegabytes() const
{
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20);
}

std::string DesktopDevice::UniqueIdentifier()
{
    if (!identifier_.empty())
        return identifier_;

    identifier_ = Guid::New().ToCompactString();
    Log::Guard([this] {
        std::string stored;
        try {
            stored = files_.Exists(identifierPath_) ? files_.ReadText(identifierPath_) : "";
        } catch (const FormatException& error) {
            // A folder there would fail every write, and the device would be another at every launch.
            files_.SetAsideOrRemove(identifierPath_, ".damaged", "cannot be used", error.what());
        }
        if (stored.size() == identifier_.size() && stored.find_first_not_of("0123456789abcdef") == stored.npos)
            identifier_ = stored;
        else
            files_.Replace(identifierPath_, AsBytes(identifier_));
    });
    return identifier_;
}

NetworkReachability DesktopDevice::Reachability() const
{
    // A service may be on loopback or behind a proxy, so only a request can tell that it is out of reach.
    return NetworkReachability::ViaLocalAreaNetwork;
}

void DesktopDevice::OpenUrl(const std::string& url)
{
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url))))
        Log::Error("No browser could open '{0}'.", url);
}

void DesktopDevice::GoToHomeScreen()
{
    window_.setWindowStates(window_.windowStates() | Qt::WindowMinimized);
}

} // namespace Platform::Desktop
