/*
 * Passes questions and actions of the shell on to the board and the leaderboard. The board is
 * looked up anew in each call that needs it, because it may be absent, and the call then answers
 * with false, zero or an empty value, or does nothing.
 */
#include "game/Navigation/Neighbours.h"

#include "game/Leaderboard/LeaderboardManager.h"
#include "game/Runtime/GameboardController.h"

namespace Game::Neighbours {

bool CanCreateNewGame()
{
    const GameboardController* board = GameboardController::Instance();
    return board && board->CanCreateNewGame();
}

bool IsPlayerThinking()
{
    const GameboardController* board = GameboardController::Instance();
    return board && board->IsWaitingForPlayer() && !board->IsDragging();
}

// True means that the board was given the action, not that the action had an effect. An id outside
// the list gives false, just as a missing board does.
bool PerformOnBoard(ActionIdEnum actionId)
{
    GameboardController* board = GameboardController::Instance();
    if (!board)
        return false;
    switch (actionId) {
    case ActionIdEnum::SuggestWord: board->SuggestWord(); return true;
    case ActionIdEnum::SuggestWordDisabled: board->SuggestWordDisabled(); return true;
    case ActionIdEnum::ActivateWordGauge: board->ActivateWordGauge(); return true;
    case ActionIdEnum::RewindLastMove: board->RewindLastMove(); return true;
    case ActionIdEnum::PlayPass: board->PlayOrPass(); return true;
    case ActionIdEnum::CancelPass: board->CancelPass(); return true;
    // This one is a task, so the board runs it and the answer does not wait for its end.
    case ActionIdEnum::BringBackLetters: board->Spawn(board->ShuffleOrBringBackLetters()); return true;
    default: return false;
    }
}

int StolenLettersCount()
{
    const GameboardController* board = GameboardController::Instance();
    return board ? board->StolenLettersCount() : 0;
}

Steal LastStealOfPlayer()
{
    const GameboardController* board = GameboardController::Instance();
    const Pelko::Engine::IGame* game = board ? board->CurrentGame() : nullptr;
    if (!game)
        return {};
    using Pelko::Engine::PlayerIndex;
    Steal steal{game->Score(PlayerIndex::One).Points, 0};
    // The player's last move is the one before the computer's answer, or the last one if the computer is to move.
    const Pelko::Engine::IPlayedMove* move = game->LastPlayedMove();
    // The score kept with the move is compared with the present one: 50 before and 44 now make 6
    // stolen. If the computer gained instead, the result is 0, which keeps the unsigned difference
    // from wrapping.
    if (move && move->PlayerIndex() == PlayerIndex::One) {
        const auto before = move->Score(PlayerIndex::Two).Points;
        const auto after = game->Score(PlayerIndex::Two).Points;
        steal.Stolen = before > after ? before - after : 0;
    } else {
        // Clamped before the cast, as -1 would turn into a huge unsigned number.
        steal.Stolen = static_cast<unsigned>(std::max(0, board->StolenLettersCount()));
    }
    return steal;
}

// PopinManager::TryClosePopin reports the same step on its own, so the two have to change
// together.
void OneLetterOnePointSeen()
{
    if (GameboardController* board = GameboardController::Instance())
        board->TutorialStepCompleted(TutorialStepEnum::OneLetterOnePoint);
}

void UpdateLeaderboardAvatar()
{
    Leaderboard::LeaderboardManager::Instance().UpdateAvatar();
}

void UpdateConsent() {}

// An empty optional differs from false, which would mean that advertising runs but has nothing
// ready.
std::optional<bool> IsRewardedAdAvailable()
{
    return std::nullopt;
}

Platform::Subscription OnRewardedAdAvailable(std::function<void(bool)>)
{
    return {};
}

bool IsConsentRequired()
{
    return false;
}

} // namespace Game::Neighbours
