#pragma once

#include "game/UI/ImprovedToggle.h"

namespace Game {

/// Keeps the stage as dark as the setting says, while it is enabled. Every colour, text colour and picture that is
/// bound to `Theme` follows at once. Each scene has one.
class DarkModeSwitcher : public Platform::Behaviour {
    Q_OBJECT

public:
    static void ToggleDarkMode(bool toggle);

protected:
    void OnEnable() override;
};

/// Shows the setting on its switch.
class DarkModeToggle : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(Game::ImprovedToggle* toggle MEMBER toggle_ REQUIRED)

protected:
    void OnCreate() override;

private:
    ImprovedToggle* toggle_ = nullptr;
};

void RegisterDarkModeTypes();

} // namespace Game
