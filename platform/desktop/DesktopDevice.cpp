#include "platform/desktop/DesktopDevice.h"

#include "platform/core/Encoding.h"
#include "platform/core/Guid.h"
#include "platform/core/Log.h"

#include <QDesktopServices>
#include <QSysInfo>
#include <QUrl>
#include <QWindow>

#include <unistd.h>

namespace Platform::Desktop {
namespace {

/// As `Guid::ToCompactString` writes one.
bool IsIdentifier(std::string_view text)
{
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == text.npos;
}

} // namespace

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
        if (std::optional<std::string> stored = ReadStoredIdentifier())
            identifier_ = std::move(*stored);
        else
            files_.Replace(identifierPath_, AsBytes(identifier_));
    });
    return identifier_;
}

std::optional<std::string> DesktopDevice::ReadStoredIdentifier()
{
    if (!files_.Exists(identifierPath_))
        return std::nullopt;
    try {
        const std::string read = files_.ReadText(identifierPath_);
        // An editor may have added a line end, a byte-order mark or blanks; the service would take the id with
        // them for another player's.
        const std::string_view stored = Trimmed(read);
        if (IsIdentifier(stored))
            return std::string(stored);
        files_.SetAsideOrRemove(identifierPath_, ".damaged", "holds no device id", "a new one is drawn");
    } catch (const FormatException& error) {
        // A folder there would fail every write, and the device would be another at every launch.
        files_.SetAsideOrRemove(identifierPath_, ".damaged", "cannot be used", error.what());
    }
    return std::nullopt;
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
