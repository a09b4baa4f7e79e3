#pragma once

#include "platform/core/Device.h"
#include "platform/core/FileSystem.h"

#include <QStringList>

#include <array>
#include <optional>

class QWindow;

namespace Platform::Desktop {

/// The first of the user's languages that the game has ("pt-BR" gives "pt"), else English.
std::string ChooseLocale(const QStringList& preferred);

class DesktopDevice final : public IDevice {
public:
    DesktopDevice(QWindow& window, IFileSystem& files, const Path& dataFolder, std::string localeCode);

    std::string PlatformName() const override { return "Linux"; }
    std::string OperatingSystem() const override;
    std::string Model() const override;
    int MemoryMegabytes() const override;
    std::string UniqueIdentifier() override;
    NetworkReachability Reachability() const override;
    std::string LocaleCode() const override { return localeCode_; }
    void OpenUrl(const std::string& url) override;
    void GoToHomeScreen() override;

private:
    /// The identifier kept in the file, if it holds one. What stands there and is no identifier is set aside, so that
    /// a new one can take its place.
    std::optional<std::string> ReadStoredIdentifier();

    QWindow& window_;
    IFileSystem& files_;
    Path identifierPath_;
    std::string localeCode_;
    std::string identifier_;
};

} // namespace Platform::Desktop
