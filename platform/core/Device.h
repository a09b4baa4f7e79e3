#pragma once

#include <array>
#include <string>

namespace Platform {

inline constexpr std::array<std::string_view, 6> LocaleCodes{"en", "fr", "de", "it", "pt", "es"};

enum class NetworkReachability { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

/// How far something reaches into the window from each edge, in window coordinates.
struct Insets {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

/// The machine that the game runs on, and the system around it. Main thread only.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual std::string PlatformName() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string Model() const = 0;
    virtual int MemoryMegabytes() const = 0;

    /// 32 hexadecimal digits, drawn once per installation.
    virtual std::string UniqueIdentifier() = 0;
    virtual NetworkReachability Reachability() const = 0;

    /// The selected locale, one of `LocaleCodes`.
    virtual std::string LocaleCode() const = 0;

    /// What notches and system bars cover. A desktop window has none.
    virtual Insets ScreenInsets() const { return {}; }

    /// Shows a page in the user's browser.
    virtual void OpenUrl(const std::string& url) = 0;

    /// Puts the game away without ending it, which pauses it.
    virtual void GoToHomeScreen() = 0;
};

} // namespace Platform
