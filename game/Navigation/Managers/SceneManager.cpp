#include "game/Navigation/Managers/SceneManager.h"

#include "game/Navigation/Managers/NavigationManager.h"

namespace Game {

void SceneManager::OnCreate()
{
    // CONNECT leaderboard: LeaderboardManager Initialize(defaultLeaderboardName_), after analytics
}

void SceneManager::OnStart()
{
    NavigationManager::Instance()->Open(ViewEntityId::Home, /*ignorePause=*/true, /*trashHistory=*/true);
}

} // namespace Game
