/*
 * Brings the dark-mode setting of DarkModeManager to the stage's viewport and to a switch.
 */
#include "game/DarkMode/DarkModeBehaviours.h"

#include "game/DarkMode/DarkModeManager.h"
#include "platform/scene/QmlTypes.h"
#include "platform/scene/Stage.h"

namespace Game {

void DarkModeSwitcher::ToggleDarkMode(bool toggle)
{
    Platform::Stage::Instance().Viewport().SetDark(toggle);
}

void DarkModeSwitcher::OnEnable()
{
    DarkModeManager& manager = DarkModeManager::Instance();
    // Subscribe reports later changes, so the present value is applied first; without this, a
    // change made while disabled would stay unseen.
    ToggleDarkMode(manager.IsDarkModeEnabled());
    KeepWhileEnabled(manager.OnDarkModeToggleEvent.Subscribe(ToggleDarkMode));
}

void DarkModeToggle::OnCreate()
{
    toggle_->Initialize(DarkModeManager::Instance().IsDarkModeEnabled());
}

void RegisterDarkModeTypes()
{
    Platform::RegisterQmlTypes<DarkModeSwitcher, DarkModeToggle>();
}

} // namespace Game
