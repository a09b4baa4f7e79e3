#include "game/Navigation/Popups/MatchLinks.h"

#include "game/Navigation/Managers/NavigationManager.h"
#include "game/UserData/UserDataHelper.h"

namespace Game::MatchLinks {

using namespace Platform;
using Pelko::Engine::AiLevel;
using Pelko::Engine::IGame;

const IGame* CurrentGame()
{
    return nullptr; // CONNECT board: GameboardController::Instance()->CurrentGame()
}

AiLevel DefeatLevel()
{
    return AiLevel(0); // CONNECT board: the band of the match that was lost
}

void StartNextMatch()
{
    // CONNECT board: RestartGame(), then StartNewGame(false), in the controller's scope
}

void CancelGame(bool /*cancelDefeat*/)
{
    // CONNECT board: GameboardController::Instance()->CancelGame(cancelDefeat)
}

void SuggestWordTutorialCompleted()
{
    // CONNECT board: TutorialStepCompleted(TutorialStepEnum::SuggestWord)
    UserDataHelper::IncrementTutorialStep();
}

bool EndGameScoreAdded()
{
    return false; // CONNECT leaderboard: LeaderboardManager::Instance().EndGameScoreAdded()
}

void OpenLeaderboardPopupIfDue()
{
    // CONNECT leaderboard: CanShowLeaderboardHelp() opens LeaderboardTutorial, else CanShowLeaderboardStarted()
    // opens LeaderboardStarted
}

} // namespace Game::MatchLinks
