#include "game/Navigation/Managers/SceneManager.h"

#include "game/Analytics/AnalyticsManager.h"
#include "game/Navigation/Managers/NavigationManager.h"
#include "game/Navigation/Neighbours.h"

namespace Game {

void SceneManager::OnCreate()
{
    AnalyticsManager::Instance().Initialize();
    Neighbours::InitializeLeaderboard(defaultLeaderboardName_);
}

void SceneManager::OnStart()
{
    NavigationManager::Instance()->Open(ViewEntityId::Home, /*ignorePause=*/true, /*trashHistory=*/true);
}

} // namespace Game
