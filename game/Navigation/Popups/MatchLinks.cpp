/*
 * Connects the match popups with the board controller, the leaderboard and the navigation. The
 * controller is looked up anew on each call, so no pointer is held between calls, and its absence
 * gives a neutral result. Requests go straight through, except the start of the next match, which
 * is spawned as a task on the controller.
 */
#include "game/Navigation/Popups/MatchLinks.h"

#include "game/Leaderboard/LeaderboardManager.h"
#include "game/Navigation/Managers/NavigationManager.h"
#include "game/Runtime/GameboardController.h"

namespace Game::MatchLinks {

using namespace Platform;
using Pelko::Engine::AiLevel;
using Pelko::Engine::IGame;

namespace {

// The restart must have finished before the new game starts, hence two awaits in sequence.
Task<> RestartThenStart(GameboardController* controller)
{
    co_await controller->RestartGame();
    co_await controller->StartNewGame(false);
}

} // namespace

// Each does nothing in a scene without a board screen, where only a tool may open these popups.

const IGame* CurrentGame()
{
    const GameboardController* controller = GameboardController::Instance();
    return controller ? controller->CurrentGame() : nullptr;
}

std::optional<LadderMove> EndedMatchLadderMove()
{
    const GameboardController* controller = GameboardController::Instance();
    return controller ? controller->EndedMatchLadderMove() : std::nullopt;
}

// Uses the player's Elo kept from the ended game. If both kept Elos are 0, no game has ended, and
// the controller's present level is the answer; the same holds while it has no service. Without a
// controller the result is level 0.
AiLevel DefeatLevel()
{
    const GameboardController* controller = GameboardController::Instance();
    if (!controller)
        return AiLevel(0);
    const Runtime::Structs::CurrentGameElo& ended = controller->CurrentGameElo();
    // The defeat was counted in the band of the Elo before it, which the defeat may have changed.
    const bool hasEnded = ended.PlayerElo != 0 || ended.AiElo != 0;
    return hasEnded && controller->Service() ? controller->Service()->GetAiLevel(ended.PlayerElo)
                                             : controller->GetAiLevel();
}

void StartNextMatch()
{
    if (GameboardController* controller = GameboardController::Instance())
        controller->Spawn(RestartThenStart(controller));
}

void CancelGame(bool cancelDefeat)
{
    if (GameboardController* controller = GameboardController::Instance())
        controller->CancelGame(cancelDefeat);
}

void SuggestWordTutorialCompleted()
{
    if (GameboardController* controller = GameboardController::Instance())
        controller->TutorialStepCompleted(TutorialStepEnum::SuggestWord);
}

bool EndGameScoreAdded()
{
    return Leaderboard::LeaderboardManager::Instance().EndGameScoreAdded();
}

void OpenLeaderboardPopupIfDue()
{
    NavigationManager* navigation = NavigationManager::Instance();
    if (!navigation)
        return;
    const Leaderboard::LeaderboardManager& leaderboard = Leaderboard::LeaderboardManager::Instance();
    // At most one popup opens per call, and the introduction goes before the news of a period when
    // both are due.
    if (leaderboard.CanShowLeaderboardHelp())
        navigation->Open(PopupEntityId::LeaderboardTutorial);
    else if (leaderboard.CanShowLeaderboardStarted())
        navigation->Open(PopupEntityId::LeaderboardStarted);
}

} // namespace Game::MatchLinks
