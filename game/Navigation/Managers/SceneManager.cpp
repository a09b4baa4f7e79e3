/*
 * Initializes analytics and then the leaderboard when the scene is created, and on start opens the
 * home screen past any pause, with the history trashed.
 */
#include "game/Navigation/Managers/SceneManager.h"

#include "game/Analytics/AnalyticsManager.h"
#include "game/Leaderboard/LeaderboardManager.h"
#include "game/Navigation/Managers/NavigationManager.h"

namespace Game {

void SceneManager::OnCreate()
{
    AnalyticsManager::Instance().Initialize();
    Leaderboard::LeaderboardManager::Instance().Initialize(defaultLeaderboardName_.toStdString());
}

void SceneManager::OnStart()
{
    NavigationManager::Instance()->Open(ViewEntityId::Home, /*ignorePause=*/true, /*trashHistory=*/true);
}

} // namespace Game
