// The player's moves and passes, and the entry points of the buttons.

#include "game/Ads/AdsManager.h"
#include "game/Navigation/Managers/ActionManager.h"
#include "game/Navigation/Managers/NavigationManager.h"
#include "game/Runtime/BlockerToken.h"
#include "game/Runtime/BoardTexts.h"
#include "game/Runtime/GameboardController.h"
#include "game/Runtime/GridAnimation.h"
#include "game/Runtime/MoveChoreographer.h"
#include "game/Runtime/PendingMoveFeedback.h"
#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Runtime/Rack/LetterObject.h"
#include "game/Runtime/Rack/RackLettersBuilder.h"
#include "game/Runtime/RewardedHelps.h"
#include "game/Runtime/ScoreAnimator.h"
#include "game/Runtime/TurnWidgets.h"
#include "game/UserData/UserDataHelper.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "platform/core/Log.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/Waits.h"
#include "platform/core/WhenAll.h"

namespace Game::Runtime {

using namespace Platform;
using namespace Pelko::Engine;

// Spawn starts the turn on its own and returns at once, so the button handler never waits for it.
// A press during a drag is dropped, not queued.
void GameboardController::PlayOrPass()
{
    // A help that an advertisement has paid for is stored with the match already, and is given first.
    if (IsDragging() || helps_->IsPaidHelpOwed())
        return;
    Spawn(PlayOrPassAsync());
}

// Runs one press of the button through to the end of the AI's reply. With letters on the board it
// plays them. Without any, the first press only arms the pass and a second press confirms it.
// Whatever comes after the inner block, such as the recovery, the end of the match or the AI turn,
// runs once that block's token and guard are gone.
Task<> GameboardController::PlayOrPassAsync()
{
    canCreateNewGame_ = false;
    isWaitingForPlayer_ = false;
    // A coroutine can't co_await inside a catch handler, so the exception is kept here and Recover
    // is awaited after the block.
    std::exception_ptr failure;
    bool played = false;
    {
        // Declared before the blocker token, so it is destroyed after it: the flag comes back on
        // every way out of the block, including a cancellation that is rethrown.
        const ScopeExit done([this] { canCreateNewGame_ = true; });
        BlockerToken block("PlayLetters");
        widgets_->SetPlayInteractable(false);
        widgets_->SetBringBack(false);
        std::vector<PendingLetter> pendingLetters;
        try {
            if (feedback_->GetPendingLetters(pendingLetters, false)) {
                if (!pendingLetters.empty()) {
                    co_await PlayPendingLetters(pendingLetters, block.Token());
                    played = true;
                } else {
                    ActionManager::Instance().RaiseAction(ActionIdEnum::ClosePopin);
                    // Still armed from an earlier press, so this one is the confirmation. The flag
                    // is cleared before Pass is awaited, which makes a CancelPass that arrives
                    // meanwhile do nothing.
                    if (isPassArmed_) {
                        isPassArmed_ = false;
                        widgets_->SetConfirmPass(false);
                        co_await Pass();
                        played = true;
                    } else {
                        // The button was disabled above and has to work again, or the confirming
                        // press could not be made.
                        widgets_->SetPlayInteractable(true);
                        isPassArmed_ = true;
                        widgets_->SetConfirmPass(true);
                        widgets_->SetPlayText(Localize(BoardTexts::ConfirmPass));
                        widgets_->SetHelpText(Localize(BoardTexts::PassYourTurn));
                        ActionManager::Instance().RaiseActionLater(ActionIdEnum::CancelPass, Seconds(2.5));
                    }
                }
            }
        } catch (const OperationCanceledException&) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // Only failures other than a cancellation get here. The player may move again only if the turn
    // still belongs to player one after the recovery.
    if (failure) {
        co_await Recover(failure);
        isWaitingForPlayer_ = playerIndex_ == PlayerIndex::One;
        co_return;
    }
    // While a pass is armed, isWaitingForPlayer_ stays false and the confirm texts stay up;
    // CancelPass puts both back.
    if (!played) {
        // Nothing moved: the pending letters are judged again, so the button and the help line say what holds.
        if (!isPassArmed_) {
            isWaitingForPlayer_ = true;
            co_await feedback_->ValidatePendingLetters();
        }
        co_return;
    }

    if (HasFlag(currentGame_->GameEvents(), GameEventFlags::Won)) {
        const BlockerToken block("PlayLetters");
        co_await FinishMatch();
        co_return;
    }
    // The tutorial stands between the player's move and the AI's. Interaction and new games are
    // held off until no popin is left, and only then is the step counted.
    if (!UserDataHelper::IsYouStoleLettersTutorialDone()) {
        gameInteraction_->setEnabled(false);
        canCreateNewGame_ = false;
        ActionManager::Instance().RaiseAction(ActionIdEnum::OpenYouStoleLetter);
        if (NavigationManager* navigation = NavigationManager::Instance())
            co_await navigation->WaitForNoPopin();
        UserDataHelper::IncrementTutorialStep();
        gameInteraction_->setEnabled(true);
        canCreateNewGame_ = true;
    }
    co_await RecoverFrom(PlayAITurn(false));
    isWaitingForPlayer_ = true;
}

// Plays the letters in a fixed order: read what the old game holds, ask the service, swap in the
// new game, save, then animate. The letters are taken by value, so the coroutine frame keeps its
// own copy across the waits.
Task<> GameboardController::PlayPendingLetters(std::vector<PendingLetter> pendingLetters, OperationToken token)
{
    // Scores and turn are read while currentGame_ is still the game before the move; the
    // animations need the old scores to count from.
    const Score previousPlayer = currentGame_->Score(PlayerIndex::One);
    const Score previousAi = currentGame_->Score(PlayerIndex::Two);
    const int turn = currentGame_->Turn();
    PlayResponse response = co_await service_->Play(*currentGame_, pendingLetters);
    // Thrown before any state changes. PlayOrPassAsync catches it and hands it to Recover.
    if (!response.Game)
        // The old game stays; the caller draws it again.
        throw InvalidOperationException(Format("The engine refused a move that it had validated: {0}",
                                               static_cast<int>(response.ValidationStatus)));
    const AiLevel level = service_->GetAiLevel(currentElo_);
    const Elo levelElo = service_->GetElo(level);
    AnalyticsManager::Instance().UserPlay(turn, levelElo);

    MoveChoreographer::Letters changedLetters;
    // Compares against the board and rack before the move, so it must run before SetCurrentGame
    // replaces them.
    choreographer_->GetChangedLetters(currentGame_->Board(), currentGame_->Rack(), PlayerIndex::One, pendingLetters,
                                      changedLetters);
    SetCurrentGame(std::move(response.Game));
    const GameEventFlags events = currentGame_->GameEvents();
    const bool isVictory = HasFlag(events, GameEventFlags::Won);
    const bool isBoardReset = HasFlag(events, GameEventFlags::BoardReset);
    // Done ahead of the awaited animations, so an interruption there comes after the move has been
    // recorded.
    if (isVictory)
        RecordEndOfMatch(true, level);
    else
        SaveGameState(true);

    helps_->SetWordSuggested(false);
    feedback_->ResetHighlightedCells();
    feedback_->ResetGridInfoTooltip();
    helps_->ResetWordGauge();
    if (isBoardReset)
        AnalyticsManager::Instance().BoardReset(true, levelElo, true);
    if (HasFlag(events, GameEventFlags::RackReset))
        AnalyticsManager::Instance().RackReset(isBoardReset, levelElo, true);

    const int starsCount = PendingMoveFeedback::GetPendingLettersStarsCount(pendingLetters);
    const bool showStarTutorial = starsCount >= 1 && !UserDataHelper::IsStarTutorialDone();
    const MoveChoreographer::PlayResult played = co_await choreographer_->ManagePlayPendingLettersAnimation(
        previousPlayer, previousAi, starsCount, isBoardReset, pendingLetters, changedLetters, PlayerIndex::One);
    co_await choreographer_->ManageTutorialBeforeStarsConversionAnimation(showStarTutorial, isBoardReset, played, token,
                                                                          PlayerIndex::One);
    co_await choreographer_->ManageVortexAnimationOnPlay(isVictory, isBoardReset, pendingLetters, aiScoreAnimator_,
                                                         token);

    // The order of the tests matters: the ad is requested only from the fifth real game on, and
    // the pause follows only if the request returns true. Unscaled time keeps that second
    // independent of the game's time scale.
    if (AdsManager* ads = AdsManager::Instance();
        ads && UserStatisticsHelper::GetRealGameStarted() >= 5 && ads->ShowInterstitialAd("InGame"))
        co_await Delay(Seconds(1), TimeKind::Unscaled);
}

// Hands the turn over without letters. The new game is set and saved first, then the rack is
// emptied if it was reset, refilled, and the board cleared if it was reset too.
Task<> GameboardController::Pass()
{
    const AiLevel level = service_->GetAiLevel(currentElo_);
    const Elo levelElo = service_->GetElo(level);
    AnalyticsManager::Instance().UserPass(currentGame_->Turn(), levelElo);
    PassResponse response = co_await service_->Pass(*currentGame_);
    SetCurrentGame(std::move(response.Game));
    SaveGameState(true);
    helps_->SetWordSuggested(false);
    feedback_->SwitchPlayer();

    const GameEventFlags events = currentGame_->GameEvents();
    const bool isBoardReset = HasFlag(events, GameEventFlags::BoardReset);
    // An empty task stands in when the rack isn't reset, so the await below works in both cases.
    // The lambda captures nothing, so its frame depends on no closure.
    Task<> rack = [](auto) -> Task<> { co_return; }(0);
    if (HasFlag(events, GameEventFlags::RackReset)) {
        AnalyticsManager::Instance().RackReset(isBoardReset, levelElo, true);
        rack = choreographer_->EmptyRack(false, 1);
    }
    // The rack empties before it fills again.
    co_await std::move(rack);
    Task<> fill = choreographer_->FillRack(true);
    if (isBoardReset) {
        AnalyticsManager::Instance().BoardReset(false, levelElo, true);
        // The tiles' removal and the vortex start from the same cell, so both spread from one
        // point.
        Task<> reset = boardBuilder_->ResetBoard(letterDestroyDuration_, {DefaultVortexCell.X, DefaultVortexCell.Y});
        gridAnimation_->VortexAnimation({DefaultVortexCell.X, DefaultVortexCell.Y});
        (void)playerScoreAnimator_->ResetStars(static_cast<int>(currentGame_->Score(PlayerIndex::One).Bonus));
        (void)aiScoreAnimator_->ResetStars(static_cast<int>(currentGame_->Score(PlayerIndex::Two).Bonus));
        co_await WhenAll(std::move(fill), std::move(reset));
    } else {
        // Waits for the longer of the two: the fill itself, or seven letter intervals plus one
        // appearance. With intervals of 0.1 s and an appearance of 0.3 s, that is at least 1 s.
        co_await WhenAll(std::move(fill), Delay(Seconds(delayBetweenLetterAnimation_ * 7 + letterAppearDuration_)));
    }
    co_await RedrawIfDrawnApartFromGame();
}

// Undoes the arming done by PlayOrPassAsync and lets the player move again. It does nothing if the
// pass was already confirmed, so a late call can't reset the texts during the next turn.
void GameboardController::CancelPass()
{
    if (!isPassArmed_)
        return;
    isWaitingForPlayer_ = true;
    isPassArmed_ = false;
    widgets_->SetConfirmPass(false);
    widgets_->SetPlayText(Localize(BoardTexts::Pass));
    widgets_->SetHelpText(Localize(BoardTexts::YourTurn));
}

// What the buttons and the letters call.

void GameboardController::SuggestWord()
{
    helps_->SuggestWord();
}

void GameboardController::SuggestWordDisabled()
{
    helps_->SuggestWordDisabled();
}

void GameboardController::ActivateWordGauge()
{
    helps_->ActivateWordGauge();
}

void GameboardController::RewindLastMove()
{
    helps_->RewindLastMove();
}

// Returns a task, unlike its neighbours, so the caller can wait until the letters have settled.
Task<> GameboardController::ShuffleOrBringBackLetters()
{
    co_await choreographer_->ShuffleOrBringBackLetters();
}

// Clears the suggested state before judging the letters, and doesn't wait for the verdict.
void GameboardController::ValidateBoardLetters()
{
    helps_->SetWordSuggested(false);
    Spawn(feedback_->ValidatePendingLetters());
}

// Changes only the order in the game's rack and draws nothing. Without a current game the swap is
// ignored.
void GameboardController::SwapRackLetters(int a, int b)
{
    if (currentGame_)
        currentGame_->Rack().Swap(a, b);
}

} // namespace Game::Runtime
