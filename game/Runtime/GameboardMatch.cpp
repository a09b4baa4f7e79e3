// The start of a match, the computer's turns and the end of a match.

#include "game/Ads/AdsManager.h"
#include "game/Navigation/Managers/ActionManager.h"
#include "game/Navigation/Managers/ManagerAsyncHelpers.h"
#include "game/Navigation/Managers/NavigationManager.h"
#include "game/Navigation/Managers/PopinManager.h"
#include "game/Runtime/BlockerToken.h"
#include "game/Runtime/GameboardController.h"
#include "game/Runtime/GridAnimation.h"
#include "game/Runtime/MoveChoreographer.h"
#include "game/Runtime/PendingMoveFeedback.h"
#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Runtime/Rack/LetterDragHandler.h"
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

namespace {

// Throws a cancellation instead of returning null, so a coroutine that resumes after the
// navigation manager has gone unwinds as cancelled, and callers can use the reference without a
// test.
NavigationManager& Navigation()
{
    NavigationManager* navigation = NavigationManager::Instance();
    if (!navigation)
        throw OperationCanceledException();
    return *navigation;
}

Task<> WaitForNoPopin()
{
    co_await Navigation().WaitForNoPopin();
}

/// The step's name, or its number when it is none of the steps.
std::string StepName(int value)
{
    // The position in the array is the value given in, so the names must keep that order: 2 gives
    // "YouStoleLetters", while 7 falls outside and gives "7".
    static constexpr std::array<const char*, 5> Names{"BluePlayer", "OneLetterOnePoint", "YouStoleLetters",
                                                      "StolenLetters", "SuggestWord"};
    return value >= 0 && value < static_cast<int>(Names.size()) ? Names.at(static_cast<std::size_t>(value))
                                                                : std::to_string(value);
}

} // namespace

// A new match.

Task<> GameboardController::StartNewGame(bool isViewIn)
{
    if (RefuseWithoutEngine("start"))
        co_return;
    // Both waits come before any flag changes, so a start cancelled here leaves the board as it
    // was.
    co_await Navigation().WaitForNoPopup();
    co_await Navigation().WaitForView(ViewEntityId::Home);

    const Navigation::PauseToken pause = Navigation().ViewManager().Pause("StartNewGame");
    // Runs on every way out, including a cancelled wait, so the pause and the disabled input
    // cannot outlive the start. The manager is looked up again because it may have gone during the
    // awaits. `block` is declared later and is therefore destroyed before this runs.
    const ScopeExit resume([this, pause] {
        if (NavigationManager* navigation = NavigationManager::Instance())
            navigation->ViewManager().TryToResume(pause);
        isWaitingForPlayer_ = true;
        canCreateNewGame_ = true;
        gameInteraction_->setEnabled(true);
    });

    canCreateNewGame_ = false;
    isWaitingForPlayer_ = false;
    BlockerToken block("StartNewGame");
    gameInteraction_->setEnabled(false);
    bool showProfileTutorial = false;
    bool explainWordGauge = false;
    bool showVersusIntro = true;
    bool isRandomPlayer = false;

    const int gameStarted = UserStatisticsHelper::AddStartGamePlayerStat();
    AnalyticsManager::Instance().StartGame(gameStarted, BandElo());
    if (AdsManager* ads = AdsManager::Instance())
        ads->ActivateBanner();

    PlayerIndex first = PlayerIndex::One;
    const int gamesEnded = UserStatisticsHelper::GetRealGameEnded();
    // The number of ended matches chooses the opening. At 0 the computer begins, without the
    // versus intro. At 1 the avatar and profile lessons come first. At 2, or below 0, the side is
    // drawn. From 3 on it is drawn once the word gauge has been explained; until then the player
    // begins and gets that lesson.
    if (gamesEnded == 0) {
        first = PlayerIndex::Two;
        showVersusIntro = false;
    } else if (gamesEnded == 1) {
        if (!UserDataHelper::WasAvatarChanged()) {
            // The blocker is lifted while the popup is open, so that it can be answered, and put
            // back before the set-up goes on. The rating popup below does the same.
            block.Release();
            Navigation().Open(PopupEntityId::DirectAvatar);
            co_await ManagerAsyncHelpers::WaitForPopupClosedAsync(NavigationManager::Instance(),
                                                                  PopupEntityId::DirectAvatar);
            block.Restore("StartNewGame");
        }
        if (UserDataHelper::WasProfileSeen())
            isRandomPlayer = true;
        else
            showProfileTutorial = true;
    } else if (gamesEnded == 2 || gamesEnded < 0 || UserDataHelper::WasWordGaugeExplained()) {
        isRandomPlayer = true;
    } else {
        explainWordGauge = true;
    }

    // This does not depend on the branch chosen above: the player must not have rated yet, enough
    // matches must have been started, and the last one must have been won.
    if (!UserDataHelper::HasRatedGame() && gameStarted >= UserDataHelper::NextGameForRating() &&
        UserDataHelper::LastGameIsVictory()) {
        block.Release();
        Navigation().Open(PopupEntityId::RateGame);
        co_await ManagerAsyncHelpers::WaitForPopupClosedAsync(NavigationManager::Instance(), PopupEntityId::RateGame);
        block.Restore("StartNewGame");
    }

    // Only a drawn opening replaces `first`. The lesson branches leave it at player one, so those
    // lessons are followed by the player's own turn.
    if (isRandomPlayer)
        first = SharedRandom().Next(2) == 1 ? PlayerIndex::Two : PlayerIndex::One;
    // The side must be set before `PrepareNewGame`, which hands `playerIndex_` to the engine to
    // make the game.
    SetPlayerIndex(first);
    SetRandomElo(service_->GetAiLevel(currentElo_));
    // The gauge of the last match ends with it, and is stored with the new match.
    helps_->DeactivateWordGauge();
    PrepareNewGame();

    if (showVersusIntro) {
        ActionManager::Instance().RaiseAction(ActionIdEnum::OpenIntroVersus);
        co_await WaitForNoPopin();
        co_await Navigation().WaitForNoPopup();
    }
    co_await ViewIn(isViewIn);
    // Input is freed once the board is in view, since the lessons that follow wait for the player
    // to close them.
    block.Release();

    if (showProfileTutorial) {
        Navigation().Open(PopupEntityId::AvatarTutorial);
        co_await Navigation().WaitForNoPopup();
    }
    if (explainWordGauge) {
        Navigation().Open(PopupEntityId::WordGaugeTutorial);
        co_await Navigation().WaitForNoPopup();
    }

    // The interaction is enabled here and not left to the exit handler, which runs only after the
    // popin has gone. After the gauge lesson the "your turn" popin is skipped.
    if (playerIndex_ == PlayerIndex::One) {
        gameInteraction_->setEnabled(true);
        if (!explainWordGauge) {
            ActionManager::Instance().RaiseAction(ActionIdEnum::OpenYourTurnBeforeAI);
            co_await WaitForNoPopin();
        }
    } else {
        const bool isTutorial = !UserDataHelper::IsBluePlayerTutorialDone();
        if (isTutorial) {
            Navigation().Open(PopupEntityId::GameStart);
            co_await ManagerAsyncHelpers::WaitForPopupClosedAsync(NavigationManager::Instance(),
                                                                  PopupEntityId::GameStart);
            TutorialStepCompleted(TutorialStepEnum::BluePlayer);
        }
        // An error in the computer's opening is handled inside `RecoverFrom`, so the lines after
        // it still run. That is why they test `currentGame_` and `engineFailed_` before announcing
        // the player's turn.
        co_await RecoverFrom(PlayAITurn(true));
        MarkAdvertisingReady();
        gameInteraction_->setEnabled(true);
        // In the first match a lesson follows the computer's opening move, and none its pass.
        const bool passed = currentGame_ && HasFlag(currentGame_->GameEvents(), GameEventFlags::Passed);
        if ((!isTutorial || passed) && !engineFailed_) {
            ActionManager::Instance().RaiseAction(ActionIdEnum::OpenYourTurnAfterAI);
            co_await WaitForNoPopin();
        }
    }
}

// Has no await, so nothing else on the main thread sees a half-reset match. The game is made
// current before `SaveGameState`, so that the save holds the new match and not the last one.
void GameboardController::PrepareNewGame()
{
    isMatchEnding_ = false;
    ladderMove_.reset();
    helps_->UpdateWordGauge(0);
    widgets_->AvatarAi().UpdateToRandomAvatarAi();
    SetCurrentGame(service_->StartNewGame(playerIndex_).Game);
    SaveGameState(false);
    helps_->SetWordSuggested(false);
    helps_->SetScoresDistribution(std::nullopt);
    playerScoreAnimator_->InitializeScore(0);
    playerScoreAnimator_->InitializeStarCounts(0);
    aiScoreAnimator_->InitializeScore(0);
    aiScoreAnimator_->InitializeStarCounts(0);
    feedback_->UpdateStartOfTurnFeedback();
    widgets_->SetBringBack(false);
}

// A stored computer Elo of 0 means that none has been drawn yet. Any other value is kept, so a
// resumed match keeps its opponent. `currentElo_` is read first because the band is taken from it;
// without an engine, band 0 is used.
void GameboardController::UpdateAiLevel()
{
    currentElo_ = UserDataHelper::GetEloScore();
    if (UserDataHelper::GetAiEloScore() == 0)
        SetRandomElo(service_ ? service_->GetAiLevel(currentElo_) : AiLevel(0));
}

void GameboardController::SetRandomElo(AiLevel level)
{
    const auto& selectors = engineConfiguration_.Ai.AiSelectors;
    if (selectors.empty()) {
        // Before the engine's configuration is read there is no band: the first match draws again.
        return;
    }
    // The level is clamped to the last selector: with 3 selectors, level 7 reads index 2. The
    // subtraction relies on the empty case having returned above, as the unsigned size would wrap
    // round.
    const int elo = selectors.at(std::min<std::size_t>(level, selectors.size() - 1)).Elo;
    // A tenth of the band's Elo, in whole numbers: 400 allows an offset of up to 40 either way,
    // while 9 gives a spread of 0 and is stored without a draw.
    const int spread = elo / 10;
    UserDataHelper::SetAiEloScore(elo + (spread == 0 ? 0 : SharedRandom().Next(-spread, spread)));
}

// Memory and store are both set, because `UpdateAiLevel` reads the Elo back from the store. The
// computer's stored Elo is not redrawn here.
void GameboardController::SetDebugElo(int elo)
{
    currentElo_ = elo;
    UserDataHelper::SetEloScore(elo);
    UserDataHelper::SetSelectedDifficulty(0);
}

void GameboardController::UpdateAvatarPlayer()
{
    widgets_->AvatarPlayer().UpdateAvatar();
}

void GameboardController::LoadAvatarAi()
{
    widgets_->AvatarAi().UpdateAvatar();
}

void GameboardController::ChangeAvatarAi()
{
    widgets_->AvatarAi().UpdateToRandomAvatarAi();
}

// Refuses a value that is not a step, and a step that the counter has already passed: with the
// counter at 3, step 2 is logged and changes nothing. The refusal does not throw, so the turn or
// the match start that called it goes on.
void GameboardController::TutorialStepCompleted(TutorialStepEnum step)
{
    const int value = static_cast<int>(step);
    const int counter = UserDataHelper::GetTutorialStep();
    if (value < 0 || value > static_cast<int>(TutorialStepEnum::SuggestWord) || counter > value) {
        Log::Exception(
            InvalidOperationException(Format("Called TutorialStepCompleted with value {0} ", StepName(value)) +
                                      Format("but tutorial step is {0}", counter)));
        return;
    }
    UserDataHelper::IncrementTutorialStep();
    if (step == TutorialStepEnum::StolenLetters)
        isWaitingForPlayer_ = true;
}

Task<> GameboardController::OpenTutorial(PopupEntityId popup, OperationToken token)
{
    co_await Delay(Seconds(0.3));
    RaycastManager* blocker = RaycastManager::Instance();
    // The name is read before the blocker is disabled, because putting it back needs both the name
    // and the token.
    const std::string name = blocker ? blocker->GetNameForToken(token) : std::string();
    RaycastManager::DisableRaycastBlockers(token);
    // Set up before the popup opens, so the blocker returns even when the opening or the wait is
    // cancelled. A token without a value restores nothing.
    const ScopeExit restore([token, name] {
        if (RaycastManager* again = RaycastManager::Instance(); again && token.HasValue)
            again->EnableRaycastBlocker(name, token);
    });
    Navigation().Open(popup);
    co_await ManagerAsyncHelpers::WaitForPopupClosedAsync(NavigationManager::Instance(), popup);
}

// Joins the first two characters of the path to at most eight characters after its last dash:
// "fr/tutorial-12345678ab" gives "fr-12345678", and a path without a dash gives "fr-". The result
// holds at least the dash, so it is built once and then kept, even if the engine data changes
// later.
std::string GameboardController::GetTutorialId()
{
    if (tutorialId_.empty()) {
        const std::string& path = currentEngineData_.TutorialPath;
        const std::size_t dash = path.rfind('-');
        tutorialId_ = path.substr(0, 2) + "-" + (dash == std::string::npos ? "" : path.substr(dash + 1, 8));
    }
    return tutorialId_;
}

// The computer's turn.

Task<> GameboardController::PlayAITurn(bool isFirstTurn)
{
    // Needs a current game, as it is dereferenced for the snapshot.
    co_await PlayAITurn(isFirstTurn, GameVisualInformation::FromGame(*currentGame_), false);
}

Task<> GameboardController::ReplayAITurn(GameVisualInformation before)
{
    // Shows a computer move that the current game already contains: the engine is not asked again,
    // and nothing is saved or counted a second time.
    co_await PlayAITurn(false, before, true);
}

Task<> GameboardController::PlayAITurn(bool isFirstTurn, GameVisualInformation before, bool isReplay)
{
    canCreateNewGame_ = false;
    // Restores the flags on an error too. After a winning move `canCreateNewGame_` becomes true
    // here while the result is still to come; `isMatchEnding_` is what keeps `CanCreateNewGame`
    // false until then.
    const ScopeExit done([this] {
        canCreateNewGame_ = true;
        SetThinking(false);
    });
    helps_->ResetWordGauge();
    if (!isReplay)
        SetThinking(true);
    BlockerToken block("AITurn");
    co_await Delay(Seconds(delayBeforeAiTurn_));
    if (isFirstTurn)
        SaveGameState(false);

    const Score previousPlayer = before.PlayerScore;
    const Score previousAi = before.AiScore;
    MoveChoreographer::Letters changedLetters;
    // What was on screen before the move: from the stored move when there is one.
    std::unique_ptr<IGame> previousGame = isReplay ? nullptr : currentGame_->Clone();

    if (!isReplay) {
        // The two-second task sets a minimum thinking time: an answer after 0.3 seconds is held
        // until 2, and one after 3 seconds is not delayed further. The duration is passed as a
        // parameter, which the coroutine frame copies, because a capture would die with the
        // temporary lambda.
        auto [response, floor] =
            co_await WhenAll(service_->Play(*currentGame_, currentElo_), [](double seconds) -> Task<int> {
                co_await Delay(Seconds(seconds));
                co_return 0;
            }(2.0));
        // Thrown before `SetCurrentGame`, so the current game is still the position before the
        // computer's move and the turn can be tried again from it.
        if (!response.Game)
            throw InvalidOperationException("The engine gave no game for the computer's move");
        // Computed before the game is moved into `currentGame_`, as `response.Game` is empty after
        // that. An error here also leaves the old position current.
        if (UserDataHelper::WordGaugeActivated())
            helps_->SetScoresDistribution(co_await service_->ComputeScoresDistribution(*response.Game));
        else
            helps_->SetScoresDistribution(std::nullopt);
        SetThinking(false);
        SetCurrentGame(std::move(response.Game));
    }
    const IPlayedMove* move = currentGame_->LastPlayedMove();
    // Outside a replay the clone is read, not `before`: its pointers lead into the game that
    // `SetCurrentGame` has just replaced. A replay must be given a board in `before`.
    const IBoard& previousBoard = isReplay ? *before.Board : previousGame->Board();
    // With a move and a rack, the changes are worked out from the letters played; otherwise from
    // the difference between the two boards.
    if (move && before.Rack)
        choreographer_->GetChangedLetters(previousBoard, isReplay ? *before.Rack : previousGame->Rack(),
                                          move->PlayerIndex(), move->PlayedLetters().Letters(), changedLetters);
    else
        choreographer_->GetChangedLetters(previousBoard, currentGame_->Board(), changedLetters);

    const GameEventFlags events = currentGame_->GameEvents();
    const bool isVictory = HasFlag(events, GameEventFlags::Won);
    const bool isBoardReset = HasFlag(events, GameEventFlags::BoardReset);
    const bool isRackReset = HasFlag(events, GameEventFlags::RackReset);
    const bool passed = HasFlag(events, GameEventFlags::Passed);
    // Taken before `RecordEndOfMatch`, which moves `currentElo_`: the match is counted at the
    // level at which it was played.
    const AiLevel gameAiLevel = service_->GetAiLevel(currentElo_);
    const Elo levelElo = service_->GetElo(gameAiLevel);

    // Stored before any animation, so quitting while the move is being shown neither loses it nor
    // brings a finished match back. A replay skips this because its move is stored already.
    if (!isReplay) {
        if (isVictory)
            RecordEndOfMatch(false, gameAiLevel);
        else
            SaveGameState(true);
    }

    // A pass has no letters to lay down, so it only renews what the passes reset and returns
    // before the move animations and the lessons.
    if (passed) {
        feedback_->SwitchPlayer();
        // The old rack is emptied to the end before the refill is created; the refill may then
        // overlap the reset of the board.
        if (isRackReset) {
            AnalyticsManager::Instance().RackReset(isBoardReset, levelElo, false);
            co_await choreographer_->EmptyRack(false, 1);
        }
        Task<> fill = choreographer_->FillRack(true);
        if (isBoardReset) {
            AnalyticsManager::Instance().BoardReset(false, levelElo, false);
            Task<> reset =
                boardBuilder_->ResetBoard(letterDestroyDuration_, {DefaultVortexCell.X, DefaultVortexCell.Y});
            gridAnimation_->VortexAnimation({DefaultVortexCell.X, DefaultVortexCell.Y});
            // A board reset by passes takes both sides' stars.
            (void)playerScoreAnimator_->ResetStars(static_cast<int>(currentGame_->Score(PlayerIndex::One).Bonus));
            (void)aiScoreAnimator_->ResetStars(static_cast<int>(currentGame_->Score(PlayerIndex::Two).Bonus));
            co_await WhenAll(std::move(fill), std::move(reset), Delay(Seconds(gridAnimation_->VortexDuration())));
        } else {
            co_await std::move(fill);
        }
        co_await RedrawIfDrawnApartFromGame();
        co_return;
    }

    if (isBoardReset)
        AnalyticsManager::Instance().BoardReset(true, levelElo, false);
    if (isRackReset)
        AnalyticsManager::Instance().RackReset(true, levelElo, false);

    // The letters are copied out of the move, so the animations below do not depend on the current
    // game keeping it through their awaits.
    const std::vector<PendingLetter> pendingLetters(move->PlayedLetters().begin(), move->PlayedLetters().end());
    const int starsCount = PendingMoveFeedback::GetPendingLettersStarsCount(pendingLetters);
    const bool showStarTutorial = starsCount >= 1 && !UserDataHelper::IsStarTutorialDone();

    co_await choreographer_->FakeDragLetterOnBoard(pendingLetters, false);
    // The scores come from `before` because the current game already holds the new totals, and the
    // animation has to count up from the old ones.
    const MoveChoreographer::PlayResult played = co_await choreographer_->ManagePlayPendingLettersAnimation(
        previousPlayer, previousAi, starsCount, isBoardReset, pendingLetters, changedLetters, PlayerIndex::Two);
    co_await choreographer_->ManageTutorialBeforeStarsConversionAnimation(showStarTutorial, isBoardReset, played,
                                                                          block.Token(), PlayerIndex::Two);
    // The lesson of stolen letters shows them: a vortex is about to clear them, so it opens now, as the star lesson
    // before a vortex does. Its step is counted with the turn's other lessons.
    const bool isStolenLettersStepDue =
        UserDataHelper::IsOneLetterOnePointTutorialDone() && !UserDataHelper::IsStolenLettersTutorialDone();
    const bool isRobbedBeforeVortex = isBoardReset && !isVictory && played.HadStolenLetter && isStolenLettersStepDue;
    if (isRobbedBeforeVortex) {
        ActionManager::Instance().RaiseAction(ActionIdEnum::OpenStolenLetter);
        co_await WaitForNoPopin();
    }
    co_await choreographer_->ManageVortexAnimationOnPlay(isVictory, isBoardReset, pendingLetters, playerScoreAnimator_,
                                                         block.Token());

    if (!UserDataHelper::IsOneLetterOnePointTutorialDone()) {
        ActionManager::Instance().RaiseAction(ActionIdEnum::OpenOneLetterOnePoint);
        co_await WaitForNoPopin();
    }
    if (isVictory) {
        co_await FinishMatch();
        co_return;
    }
    // The conditions are read again instead of reusing `isStolenLettersStepDue`, since the
    // one-point lesson just above may have been completed in between. The step can then be due now
    // although it was not before the vortex.
    if (UserDataHelper::IsOneLetterOnePointTutorialDone() && !UserDataHelper::IsStolenLettersTutorialDone()) {
        if (played.HadStolenLetter && !isBoardReset) {
            ActionManager::Instance().RaiseAction(ActionIdEnum::OpenStolenLetter);
            co_await WaitForNoPopin();
        }
        // Letters taken and then cleared by the vortex before their lesson could open leave it to the next steal.
        if (!played.HadStolenLetter || !isBoardReset || isRobbedBeforeVortex)
            TutorialStepCompleted(TutorialStepEnum::StolenLetters);
    }
    // The step completed just above can open this lesson in the same turn. The rewind lesson below
    // asks for this one to be done already, so the two conditions exclude each other.
    if (UserDataHelper::IsStolenLettersTutorialDone() && !UserDataHelper::IsSuggestWordTutorialDone())
        Navigation().Open(PopupEntityId::SuggestWordTutorial);
    if (UserDataHelper::IsSuggestWordTutorialDone() && UserStatisticsHelper::GetRealGameEnded() >= 2 &&
        UserDataHelper::HasRewindGameState() && !UserDataHelper::WasRewindExplained())
        Navigation().Open(PopupEntityId::RewindTutorial);
}

// The end of a match.

void GameboardController::RecordEndOfMatch(bool isWin, AiLevel level)
{
    isMatchEnding_ = true;
    // The ended match leaves the store before any of its record is set: whichever save stores the record, whole or
    // in part, the match never comes back to be played and counted again.
    UserDataHelper::ClearGameState();
    UserDataHelper::ClearRewindGameState();
    // Sent before `CountEndOfMatch`, while `currentElo_` is still the one the match was played
    // with.
    SendAnalyticsEndGame(isWin ? AnalyticsManager::EndGameStatus::Won : AnalyticsManager::EndGameStatus::Lost);
    CountEndOfMatch(isWin, level);
    // Badges count from the match after the one that introduces them. The win's cups are the player's from the
    // winning move on, as the win is: the result popup only plays the move.
    ladderMove_ = BadgesList::Instance().CommitProgress(isWin && UserDataHelper::WasBadgesExplained());
    // The result, the ladder and the end of the saved match reach the disk together.
    ClearSavedGameState();
}

// The result popup is opened but not awaited: the spawned task watches for its closing, so the
// turn can end. Without a navigation manager no popup will ever close, so the ending flag is
// lifted here.
Task<> GameboardController::FinishMatch()
{
    co_await Delay(Seconds(delayBeforeVortex_));
    if (NavigationManager* navigation = NavigationManager::Instance()) {
        navigation->Open(PopupEntityId::Result);
        Spawn(StartNextMatchIfResultFailed());
    } else {
        isMatchEnding_ = false;
    }
}

Task<> GameboardController::StartNextMatchIfResultFailed()
{
    NavigationManager* navigation = NavigationManager::Instance();
    co_await ManagerAsyncHelpers::WaitForPopupClosedAsync(navigation, PopupEntityId::Result);
    isMatchEnding_ = false;
    // An answered result has started the next match, or opened what comes before it, by now.
    co_await Yield();
    // Each test is a sign that the result was answered: a start or a clearing is running, another
    // popup is open, or the current game is no longer the won one. Only when none applies is the
    // finished board left with nothing to follow it.
    if (!canCreateNewGame_ || navigation->PopupManager().HasPopup() || !currentGame_ ||
        !HasFlag(currentGame_->GameEvents(), GameEventFlags::Won))
        co_return;
    Log::Warning("The result of the match could not be shown; the next match starts");
    co_await RestartGame();
    co_await StartNewGame(false);
}

// Only records the end: the board stays drawn until `RestartGame`. The drag and the armed pass are
// dropped first, and the event is sent before the Elo moves. With `cancelDefeat` the statistics
// and the Elo stay as they were, but the saved match is still cleared.
void GameboardController::CancelGame(bool cancelDefeat)
{
    if (RefuseWithoutEngine("give up"))
        return;
    ResetDraggedLetter();
    ActionManager::Instance().RaiseAction(ActionIdEnum::CancelPass);
    SendAnalyticsEndGame(AnalyticsManager::EndGameStatus::Cancelled);
    if (!cancelDefeat && service_)
        CountEndOfMatch(false, GetAiLevel());
    ClearSavedGameState();
}

void GameboardController::CountEndOfMatch(bool isWin, AiLevel level)
{
    // What may fail is reckoned before anything is counted.
    const Elo old = currentElo_;
    const Elo elo = EloAfterMatch(level, isWin);
    UserStatisticsHelper::AddEndGamePlayerStat(level, isWin);
    UserDataHelper::SetLastGameIsVictory(isWin);
    currentElo_ = elo;
    // The change is kept without its sign, and `isWin` tells its direction: a loss from 150 to 138
    // stores 150, the computer's Elo, 12 and false. When the new Elo could not be reckoned, the
    // change is 0.
    currentGameElo_ = {old, UserDataHelper::GetAiEloScore(), std::abs(elo - old), isWin};
    UserDataHelper::SetEloScore(elo);
}

Elo GameboardController::EloAfterMatch(AiLevel level, bool isWin) const
{
    try {
        return service_->ComputeElo(currentElo_, level, isWin);
    } catch (const std::exception& error) {
        // The match counts all the same; the rating moves again with the next one.
        Log::Exception(
            InvalidOperationException(Format("The Elo after the match could not be reckoned, and stays {0}: {1}",
                                             static_cast<int>(currentElo_), error.what())));
        return currentElo_;
    }
}

// Clears what is drawn, not the match: `currentGame_` stays until `PrepareNewGame` replaces it.
// `isWaitingForPlayer_` is left false on purpose of the exit handler, which restores only
// `canCreateNewGame_`; `StartNewGame` sets both.
Task<> GameboardController::RestartGame()
{
    if (RefuseWithoutEngine("clear"))
        co_return;
    canCreateNewGame_ = false;
    isWaitingForPlayer_ = false;
    const ScopeExit done([this] { canCreateNewGame_ = true; });
    const BlockerToken block("RestartGame");
    ActionManager::Instance().RaiseAction(ActionIdEnum::ClosePopin);
    feedback_->ResetHighlightedCells();
    feedback_->ResetGridInfoTooltip();
    helps_->ResetWordGauge();
    Task<> empty = choreographer_->EmptyRack(false, 1);
    Task<> reset = boardBuilder_->ResetBoard(letterDestroyDuration_, {DefaultVortexCell.X, DefaultVortexCell.Y});
    gridAnimation_->VortexAnimation({DefaultVortexCell.X, DefaultVortexCell.Y});
    // Waits for the slowest of the three, so neither the vortex nor the letters are cut short.
    co_await WhenAll(std::move(empty), std::move(reset), Delay(Seconds(gridAnimation_->VortexDuration())));
    // Raised while the blocker is held and `canCreateNewGame_` is still false, so a handler called
    // here cannot yet see a new match as allowed.
    OnGameboardViewOutCompletedEvent.Raise();
}

bool GameboardController::RefuseWithoutEngine(std::string_view operation) const
{
    if (!engineFailed_)
        return false;
    // The saved match stays as it is, for the next launch to play.
    Log::Exception(InvalidOperationException(Format("Cannot {0} a match on a board whose engine failed", operation)));
    return true;
}

// Without a game or an engine the event is logged as an error and dropped, and the caller goes on
// to clear the match.
void GameboardController::SendAnalyticsEndGame(AnalyticsManager::EndGameStatus status)
{
    if (!currentGame_ || !service_) {
        Log::Exception(InvalidOperationException("Cannot send GameEnded event on null game"));
        return;
    }
    AnalyticsManager::Instance().GameEnded(static_cast<int>(currentGame_->Score(PlayerIndex::One).Points),
                                           static_cast<int>(currentGame_->Score(PlayerIndex::Two).Points), BandElo(),
                                           status);
}

void GameboardController::ResetDraggedLetter()
{
    if (Rack::LetterObject* dragged = rackBuilder_->CurrentDraggedLetter())
        dragged->DragHandler().EndDrag(true);
}

} // namespace Game::Runtime
