/*
 * Keeps the setting in memory, loaded from the user data at construction and written back when
 * set.
 */
#include "game/DarkMode/DarkModeManager.h"

#include "game/UserData/UserDataHelper.h"
#include "platform/core/Application.h"

namespace Game {

DarkModeManager& DarkModeManager::Instance()
{
    return Platform::Application::Current().Get<DarkModeManager>();
}

DarkModeManager::DarkModeManager() : isDarkModeEnabled_(UserDataHelper::GetIsDarkModeEnabled()) {}

void DarkModeManager::SetIsDarkModeEnabled(bool enabled)
{
    isDarkModeEnabled_ = enabled;
    UserDataHelper::SetIsDarkModeEnabled(enabled);
}

void DarkModeManager::ToggleDarkMode(bool toggle)
{
    // An equal value is neither written nor announced. A change is stored first, so subscribers
    // read the new value.
    if (toggle == isDarkModeEnabled_)
        return;
    SetIsDarkModeEnabled(toggle);
    OnDarkModeToggleEvent.Raise(toggle);
}

} // namespace Game
