#pragma once

#include "platform/core/Event.h"

namespace Game {

/// The stored dark-mode setting. A `DarkModeSwitcher` brings it to the screen.
class DarkModeManager {
public:
    static DarkModeManager& Instance();
    DarkModeManager();

    bool IsDarkModeEnabled() const { return isDarkModeEnabled_; }

    /// Stores the setting without announcing it.
    void SetIsDarkModeEnabled(bool enabled);

    /// Stores and announces a change.
    void ToggleDarkMode(bool toggle);

    Platform::Event<bool> OnDarkModeToggleEvent;

private:
    bool isDarkModeEnabled_;
};

} // namespace Game
