/*
 * Runs the board screen's match: start-up, engine creation, loading and saving, the pool of letter
 * tiles, and recovery when a turn fails or the screen no longer shows what the game holds. OnStart
 * spawns RunStartup, which creates the engine and hands over to Startup; that resumes the saved
 * match through LoadGame or starts a new one. The current game decides what is drawn: LoadBoard
 * lays pooled letters for it, and Redraw takes them back and builds the board again. During
 * Startup the computer's turns go through RecoverFrom, which redraws and retries on failure.
 * Blocker tokens hold input back for the scope they live in.
 */
#include "game/Runtime/GameboardController.h"

#include "engine/EngineServiceFactory.h"
#include "game/Ads/AdsManager.h"
#include "game/Language/LanguageManager.h"
#include "game/Navigation/Managers/ActionManager.h"
#include "game/Navigation/Managers/ManagerAsyncHelpers.h"
#include "game/Navigation/Managers/NavigationManager.h"
#include "game/Runtime/BlockerToken.h"
#include "game/Runtime/BoardTexts.h"
#include "game/Runtime/DrawnBoard.h"
#include "game/Runtime/GridAnimation.h"
#include "game/Runtime/MoveChoreographer.h"
#include "game/Runtime/PendingMoveFeedback.h"
#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Runtime/Rack/LetterObject.h"
#include "game/Runtime/Rack/RackLettersBuilder.h"
#include "game/Runtime/RewardedHelps.h"
#include "game/Runtime/RewindChoreographer.h"
#include "game/Runtime/ScoreAnimator.h"
#include "game/Runtime/TurnWidgets.h"
#include "game/UserData/ExperimentHelper.h"
#include "game/UserData/UserDataHelper.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Waits.h"
#include "platform/core/WhenAll.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Tween.h"

namespace Game::Runtime {

using namespace Platform;
using namespace Pelko::Engine;

GameVisualInformation GameVisualInformation::FromGame(const IGame& game)
{
    // Board and rack are kept as pointers, not copies, so the result must not be used once the
    // game is replaced or destroyed.
    return {game.Score(PlayerIndex::One), game.Score(PlayerIndex::Two), &game.Board(), &game.Rack()};
}

GameVisualInformation GameVisualInformation::FromLastGame(const IPlayedMove& move)
{
    // Gives the scores, board and rack recorded with the move instead of the game's current ones,
    // so that a replay can start from them. The pointers lead into the move, which must outlive
    // the result.
    return {move.Score(PlayerIndex::One), move.Score(PlayerIndex::Two), &move.Board(), &move.Rack()};
}

GameboardController* GameboardController::Instance()
{
    return FindInstance<GameboardController>();
}

// The helpers receive a controller that is still being built, so their constructors can keep the
// reference but must not rely on its later state. The instance is published last, when all four
// exist.
GameboardController::GameboardController()
    : feedback_(std::make_unique<PendingMoveFeedback>(*this)),
      choreographer_(std::make_unique<MoveChoreographer>(*this)),
      helps_(std::make_unique<RewardedHelps>(*this)),
      rewind_(std::make_unique<RewindChoreographer>(*this))
{
    PublishInstance();
}

// Defined here, where the helper types are complete, because unique_ptr needs the full type to
// delete them.
GameboardController::~GameboardController() = default;

void GameboardController::OnCreate()
{
    pooledLetters_.reserve(InitialPoolCapacity);
    for (int i = 0; i < InitialPoolCapacity; ++i)
        AddLetterToPool();
}

void GameboardController::OnStart()
{
    Spawn(RunStartup());
}

void GameboardController::OnDestroy()
{
    // Drops the game directly and not through SetCurrentGame, so no change signal goes out while
    // the screen is being torn down.
    currentGame_.reset();
}

bool GameboardController::IsDragging() const
{
    return rackBuilder_->CurrentDraggedLetter() != nullptr;
}

AiLevel GameboardController::GetAiLevel() const
{
    // Until the engine service exists the level reads as 0. This makes the call usable during
    // start-up, before CreateEngineService has finished.
    return service_ ? service_->GetAiLevel(currentElo_) : AiLevel(0);
}

Elo GameboardController::BandElo() const
{
    // Maps the current Elo to its level and back, which gives the Elo that stands for the whole
    // band. Unlike GetAiLevel it has no fallback, so the service must already exist.
    return service_->GetElo(service_->GetAiLevel(currentElo_));
}

// The letter pool.

void GameboardController::AddLetterToPool()
{
    auto* letter = qobject_cast<Rack::LetterObject*>(Stage::Instance().Instantiate("BoardLetter", letterPoolParent_));
    if (!letter)
        throw InvalidOperationException("The template BoardLetter is no LetterObject");
    // The visual parent is set apart from the QObject parent given to Instantiate: the first
    // decides where the letter is drawn, the second who owns it.
    letter->setParentItem(draggedLettersRoot_);
    letter->SetActive(false);
    // The number is the pool's size before this letter joins it, so the first is Letter_0 and
    // names stay unique as the pool grows.
    letter->setObjectName(QString("Letter_%1").arg(pooledLetters_.size()));
    letter->InitInPool(draggedLettersRoot_, rackBuilder_, boardBuilder_, baseRackSize_);
    pooledLetters_.emplace_back(letter);
}

Rack::LetterObject* GameboardController::GetPooledLetter()
{
    // Being inactive is what marks a letter as free; there is no separate free list. The QPointer
    // test skips letters that have been destroyed elsewhere, whose entries stay in the pool as
    // null.
    for (const QPointer<Rack::LetterObject>& letter : pooledLetters_)
        if (letter && !letter->IsActive()) {
            letter->SetActive(true);
            letter->Reset();
            return letter;
        }
    // Every letter is in use, so the pool grows by one. The caller may therefore ask for more
    // letters than InitialPoolCapacity, and the new one is already initialised.
    AddLetterToPool();
    Rack::LetterObject* letter = pooledLetters_.back();
    letter->SetActive(true);
    return letter;
}

void GameboardController::FreeLetterToPool(Rack::LetterObject* letter)
{
    if (!letter)
        return;
    // Tweens stop before the letter becomes free, or one still running could move it after it has
    // been handed out again. The container is not told here: a caller whose cell still holds the
    // letter must remove it first, as Redraw does.
    StopTweens(letter);
    letter->SetActive(false);
}

// Start-up.

Task<> GameboardController::RunStartup()
{
    isWaitingForPlayer_ = false;
    {
        // Nothing may be pressed until the engine exists. What it needs may fail to load, as the words may: the
        // player then sees the plain message rather than a board that never fills.
        const BlockerToken block("CreateEngineService");
        try {
            // The bands are known before the engine is: a computer Elo missing at start is drawn in the first one.
            engineConfiguration_ = EngineConfiguration::Load();
            helps_->SetRewardedButtonsState();
            UpdateAiLevel();
            UpdateAvatarPlayer();
            LoadAvatarAi();
            gameViewIn_->EvaluateFirstFrame();
            co_await CreateEngineService();
        } catch (const OperationCanceledException&) {
            // A cancellation means that the screen is going away, not that the engine failed, so
            // it passes on without the failure message. The other handlers here follow the same
            // rule.
            throw;
        } catch (const std::exception& error) {
            // The engine logs a failed copy of its data itself.
            if (!dynamic_cast<const EngineServiceFactory::DataCopyException*>(&error))
                Log::Exception(error);
            ShowEngineFailure();
            co_return;
        }
    }
    // The blocker of the engine's creation has ended with its scope by now; LoadGame takes its
    // own. A failed creation has already returned, so neither the match nor the polling of the
    // rewarded buttons starts without an engine.
    co_await Startup(true, true);
    Spawn(helps_->PollRewardedButtonsState(DestroyToken()));
}

Task<> GameboardController::CreateEngineService()
{
    const Language language = LanguageManager::Instance().PelkoLanguage();
    bool found = false;
    for (auto entry = engineConfiguration_.Languages.rbegin(); entry != engineConfiguration_.Languages.rend(); ++entry)
        if (entry->Language == language) {
            // The list is walked from its end without stopping, so the earliest match wins: if
            // entries 1 and 3 both fit, 3 is copied first and then overwritten by 1.
            currentEngineData_ = *entry;
            tutorialId_.clear();
            found = true;
        }
    if (!found) {
        Log::Exception(InvalidOperationException(
            Format("{0}.{1} was called while field of type {2} and name {3} has value {4} which is undefined behaviour "
                   "when no match is found in array of name {5}",
                   "GameboardController", "CreateEngineService", "Language", "PelkoLanguage", ToString(language),
                   "engineData")));
        // A language without data plays in English rather than with no engine at all.
        currentEngineData_ = engineConfiguration_.DataOf(Language::English);
        tutorialId_.clear();
    }

    // The configuration keeps its defaults outside the two test groups of this experiment. Between
    // those groups only the first number differs.
    EloConfiguration elo;
    if (ExperimentHelper::GetExperiment() == ExperimentHelper::Experiments::KFactor) {
        if (ExperimentHelper::GetGroup() == ExperimentHelper::ExperimentGroup::Test)
            elo = {260, 2300};
        else if (ExperimentHelper::GetGroup() == ExperimentHelper::ExperimentGroup::Test2)
            elo = {65, 2300};
    }
    // The service is assigned once creation has completed; if it throws, the member keeps its
    // former value and RunStartup shows the failure.
    service_ = co_await EngineServiceFactory::CreateEngine(currentEngineData_, engineConfiguration_.Rack,
                                                           engineConfiguration_.Ai, elo);
}

Task<> GameboardController::Startup(bool isViewIn, bool replayAiTurn)
{
    if (!UserDataHelper::HasGameInProgress()) {
        co_await StartNewGame(isViewIn);
        co_return;
    }
    auto [result, visual] = co_await LoadGame(isViewIn, replayAiTurn);
    switch (result) {
    case LoadGameResultEnum::Failed:
        // The save is cleared before the new match starts, so a state that could not be loaded is
        // not tried again at the next launch.
        ClearSavedGameState();
        co_await StartNewGame(isViewIn);
        co_return;
    case LoadGameResultEnum::PlayerTurn: MarkAdvertisingReady(); break;
    case LoadGameResultEnum::AiTurn: {
        MarkAdvertisingReady();
        // A match saved before the computer's opening move: its opening pass is told as a new match tells it, in the
        // first match as in any other.
        const bool isOpening = currentGame_->LastPlayedMove() == nullptr;
        // A failing turn is redrawn and retried inside RecoverFrom instead of ending Startup.
        // Recovery may give up or leave no game, which is why both are tested again before the
        // events are read.
        co_await RecoverFrom(PlayAITurn(false));
        if (isOpening && !engineFailed_ && currentGame_ &&
            HasFlag(currentGame_->GameEvents(), GameEventFlags::Passed)) {
            ActionManager::Instance().RaiseAction(ActionIdEnum::OpenYourTurnAfterAI);
            if (NavigationManager* navigation = NavigationManager::Instance())
                co_await navigation->WaitForNoPopin();
        }
        break;
    }
    case LoadGameResultEnum::AiTurnReplay:
        MarkAdvertisingReady();
        // LoadGame has laid the position recorded with the last move, not the current one, and the
        // replay goes on from that same position.
        co_await RecoverFrom(ReplayAITurn(visual));
        break;
    default: throw ArgumentOutOfRangeException("loadGameResultEnum");
    }
    if (!engineFailed_)
        co_await helps_->LayStoredSuggestion();
    isWaitingForPlayer_ = true;
    canCreateNewGame_ = true;
    if (AdsManager* ads = AdsManager::Instance())
        ads->ActivateBanner();
}

void GameboardController::ShowEngineFailure()
{
    isWaitingForPlayer_ = false;
    SetThinking(false);
    // Nobody is to move any more: the help line would tell of a turn.
    widgets_->SetHelpText({});
    // The signal goes out on the first failure only; calling again is harmless. The saved match is
    // left untouched.
    if (!engineFailed_) {
        engineFailed_ = true;
        Q_EMIT engineFailedChanged();
    }
}

void GameboardController::MarkAdvertisingReady()
{
    if (AdsManager* ads = AdsManager::Instance())
        ads->IsReadyToInitialize = true;
}

Task<std::pair<LoadGameResultEnum, GameVisualInformation>> GameboardController::LoadGame(bool isViewIn,
                                                                                         bool replayAiTurn)
{
    LoadGameResultEnum result = LoadGameResultEnum::Failed;
    GameVisualInformation visual;
    // Any error in this block except a cancellation ends as Failed with no current game, and
    // Startup then clears the save and begins a new match.
    try {
        // The old game is dropped before the saved text is parsed, so a parse that throws cannot
        // leave the former match in place.
        SetCurrentGame(nullptr);
        SetCurrentGame(IGame::FromBase64(UserDataHelper::GetGameState()));
        if (HasFlag(currentGame_->GameEvents(), GameEventFlags::TutorialGame)) {
            UserStatisticsHelper::SetGameStarted(0);
            SetCurrentGame(nullptr);
            co_return std::pair{LoadGameResultEnum::Failed, GameVisualInformation{}};
        }
        // A saved match is compared with the engine's language, which may differ from the device's. A match that is
        // already won is never saved, and none could go on from it.
        if (currentGame_->Language() != currentEngineData_.Language ||
            HasFlag(currentGame_->GameEvents(), GameEventFlags::Won)) {
            SetCurrentGame(nullptr);
            co_return std::pair{LoadGameResultEnum::Failed, GameVisualInformation{}};
        }
        if (currentGame_->PlayerIndex() == PlayerIndex::Two)
            result = LoadGameResultEnum::AiTurn;
        else {
            result = currentGame_->LastPlayedMove() && replayAiTurn ? LoadGameResultEnum::AiTurnReplay
                                                                    : LoadGameResultEnum::PlayerTurn;
            co_await helps_->ComputeWordGaugeIfNeeded();
        }
        // The side to move follows what is drawn: for a replay it is the side that made the last
        // move, although the game itself already waits for the player.
        if (result == LoadGameResultEnum::AiTurnReplay) {
            visual = GameVisualInformation::FromLastGame(*currentGame_->LastPlayedMove());
            SetPlayerIndex(currentGame_->LastPlayedMove()->PlayerIndex());
        } else {
            visual = GameVisualInformation::FromGame(*currentGame_);
            SetPlayerIndex(currentGame_->PlayerIndex());
        }
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Log::Exception(InvalidOperationException("GameboardController.LoadGame: " + std::string(error.what())));
        SetCurrentGame(nullptr);
        co_return std::pair{LoadGameResultEnum::Failed, GameVisualInformation{}};
    }

    // Taken after the early returns, this token holds input back while scores, board and rack are
    // laid, until the view-in has ended.
    const BlockerToken block("LoadGame");
    playerScoreAnimator_->InitializeScore(static_cast<int>(visual.PlayerScore.Points));
    playerScoreAnimator_->InitializeStarCounts(static_cast<int>(visual.PlayerScore.Bonus));
    aiScoreAnimator_->InitializeScore(static_cast<int>(visual.AiScore.Points));
    aiScoreAnimator_->InitializeStarCounts(static_cast<int>(visual.AiScore.Bonus));
    feedback_->UpdateStartOfTurnFeedback();
    widgets_->SetBringBack(false);
    for (int frame = 0; frame < 5; ++frame)
        co_await Yield();
    LoadBoard(*visual.Board);
    isWaitingForPlayer_ = false;
    co_await ViewIn(isViewIn, visual.Rack);
    co_return std::pair{result, visual};
}

void GameboardController::LoadBoard(const IBoard& board)
{
    // Lays a letter for each occupied cell and clears nothing, so a board that already holds
    // letters must be emptied first, as in Redraw.
    for (int y = 0; y < boardBuilder_->BoardHeight(); ++y)
        for (int x = 0; x < boardBuilder_->BoardWidth(); ++x) {
            const std::optional<Cell> cell = board.At(x, y);
            if (!cell)
                continue;
            Rack::LetterObject* letter = GetPooledLetter();
            letter->InitInPool(draggedLettersRoot_, rackBuilder_, boardBuilder_, baseRackSize_);
            Rack::CellContainer* container = boardBuilder_->GetCell(x, y);
            letter->SetLetterBoard(container, cell->Letter, x, y, cell->Owner == PlayerIndex::One);
            container->AddLetter(letter);
        }
}

void GameboardController::SaveGameState(bool withRewind)
{
    if (!currentGame_)
        return;
    // The previous save moves to a rewind slot before it is overwritten below. With a save after
    // each move, the state before the player's move goes to A, as the computer is then to move,
    // and the state before the computer's reply goes to B. At turn 0 there is nothing to go back
    // to.
    if (withRewind && currentGame_->Turn() >= 1 && UserDataHelper::HasGameInProgress()) {
        if (currentGame_->PlayerIndex() == PlayerIndex::Two)
            UserDataHelper::SetRewindGameStateA(UserDataHelper::GetGameState());
        else
            UserDataHelper::SetRewindGameStateB(UserDataHelper::GetGameState());
        helps_->SetRewindButtonState();
    }
    UserDataHelper::SetGameState(currentGame_->AsBase64());
    helps_->KeepSuggestionWith(*currentGame_, withRewind);
}

void GameboardController::ClearSavedGameState()
{
    UserDataHelper::ClearGameState();
    // The rewind states and the suggestion belong to the match being cleared and must go with it.
    // The button is refreshed last, so that it reads the emptied slots.
    UserDataHelper::ClearRewindGameState();
    UserDataHelper::ClearSuggestedWord();
    helps_->SetRewindButtonState();
}

void GameboardController::SetCurrentGame(std::unique_ptr<IGame> game)
{
    // The old game is destroyed before the new one takes its place, so pointers to its board, rack
    // or moves end here. The serial rises on every call, null included: a successful LoadGame
    // raises it by 2.
    currentGame_.reset();
    currentGame_ = std::move(game);
    ++currentGameSerial_;
    Q_EMIT currentGameChanged();
}

Task<> GameboardController::ViewIn(bool isViewIn, const IRack* rack)
{
    if (isViewIn)
        co_await WhenAll(choreographer_->FillRack(false, rack), PlayView(GameboardViewStateEnum::ViewIn));
    else
        co_await choreographer_->FillRack(false, rack);
}

Task<> GameboardController::PlayView(GameboardViewStateEnum animatedViewState)
{
    Playables::PlayableAssetData* timeline = nullptr;
    if (animatedViewState == GameboardViewStateEnum::ViewIn)
        timeline = gameViewIn_;
    else if (animatedViewState == GameboardViewStateEnum::ViewOut)
        timeline = property("viewOut").value<Playables::PlayableAssetData*>();
    else
        throw ArgumentOutOfRangeException("animatedViewState");
    // The token lives in the coroutine's frame, so input stays blocked across the wait below and
    // is released however the wait ends.
    const BlockerToken block(timeline->objectName().isEmpty() ? "GameViewIn" : timeline->objectName().toStdString());
    gridAnimation_->ShowAnimation();
    co_await timeline->PlayThenWhenPausedAsync(DestroyToken());
}

void GameboardController::SetPlayerIndex(PlayerIndex index)
{
    if (playerIndex_ != index) {
        playerIndex_ = index;
        Q_EMIT turnChanged();
    }
}

void GameboardController::SetThinking(bool thinking)
{
    if (isThinking_ != thinking) {
        isThinking_ = thinking;
        widgets_->SetAiSpinner(thinking);
        Q_EMIT thinkingChanged();
    }
}

Task<> GameboardController::Recover(std::exception_ptr error)
{
    // The work that failed before this call counts as the first attempt. If ComputerTurnAttempts
    // were 3, the turn would be played again after failures 1 and 2, and the third would show the
    // engine failure.
    for (int attempt = 1;; ++attempt) {
        Log::Exception(error);
        if (!currentGame_)
            co_return;
        co_await Redraw();
        // Tested before the side to move, because a game that is won must not be given another
        // computer turn.
        if (HasFlag(currentGame_->GameEvents(), GameEventFlags::Won)) {
            // The match is over all the same: its result leads to the next one.
            if (isMatchEnding_)
                co_await FinishMatch();
            co_return;
        }
        // The failed work may have completed its move in the game before it threw. If the player
        // is now to move, the redraw alone is enough.
        if (currentGame_->PlayerIndex() != PlayerIndex::Two)
            co_return;
        if (attempt == ComputerTurnAttempts) {
            // The saved match waits for the next launch, which may have the engine that this one lacks.
            ShowEngineFailure();
            co_return;
        }
        // Cleared so that a turn that succeeds can be told from one that throws. The handler just
        // stores the exception, since C++ does not allow co_await inside a catch block and the
        // next round has to await.
        error = nullptr;
        try {
            co_await PlayAITurn(false);
        } catch (const OperationCanceledException&) {
            throw;
        } catch (...) {
            error = std::current_exception();
        }
        if (!error)
            co_return;
    }
}

Task<> GameboardController::RecoverFrom(Task<> work)
{
    // The failure is carried out of the handler for the same reason: Recover has to be awaited,
    // which a catch block does not permit.
    std::exception_ptr failure;
    try {
        co_await std::move(work);
    } catch (const OperationCanceledException&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        co_await Recover(failure);
}

std::optional<std::string> GameboardController::DescribeDrawnApartFromGame(bool withRack) const
{
    if (!currentGame_)
        return "there is no game";
    // The whole pool is passed on, with free letters and null entries too. The comparison skips
    // what is null or not painted, and so also finds a tile that is painted where none should be.
    const std::vector<const Rack::LetterObject*> tiles(pooledLetters_.begin(), pooledLetters_.end());
    return DrawnBoard::DescribeApartFromGame(*currentGame_, *boardBuilder_, *rackBuilder_, tiles, withRack);
}

Task<> GameboardController::RedrawIfDrawnApartFromGame(bool withRack)
{
    if (!currentGame_)
        co_return;
    // The board is at rest once its letters have landed; a tween that never ends is judged as it stands.
    for (int wait = 0; wait < 20; ++wait) {
        // Twenty waits of 0.1 seconds allow about 2 seconds for letters to land; a board already
        // at rest passes at the first test without delay.
        const bool moving = std::ranges::any_of(pooledLetters_, [](const QPointer<Rack::LetterObject>& letter) {
            return letter && letter->IsActive() && letter->IsMoving();
        });
        if (!moving)
            break;
        co_await Delay(Seconds(0.1));
    }
    if (const std::optional<std::string> difference = DescribeDrawnApartFromGame(withRack)) {
        Log::Error("{0}: {1}; it is drawn again", DrawnApartFromGameMessage, *difference);
        co_await Redraw();
    }
}

Task<> GameboardController::Redraw()
{
    // The game stays the truth.
    const BlockerToken block("Recover");
    // Needs a current game. A letter under the finger is let go first, so that the drag does not
    // hold on to a tile that is about to return to the pool.
    rackBuilder_->ResetDraggedLetter();
    feedback_->ResetHighlightedCells();
    feedback_->ResetGridInfoTooltip();
    for (const QPointer<Rack::LetterObject>& letter : pooledLetters_)
        if (letter && letter->IsActive()) {
            // The cell lets go of the letter before the letter is freed, or it would go on holding
            // a tile that LoadBoard may hand to another cell.
            if (letter->Container())
                letter->Container()->RemoveLetter();
            FreeLetterToPool(letter);
        }
    for (int slot = 0; slot < Rack::RackLettersBuilder::MaxLetters; ++slot)
        rackBuilder_->ResetLetter(slot);
    // Slots and cells are emptied as a whole as well, which covers a reference that the walk over
    // the active letters did not reach.
    for (Rack::CellContainer* cell : boardBuilder_->Cells())
        cell->RemoveLetter();
    const Score player = currentGame_->Score(PlayerIndex::One);
    const Score ai = currentGame_->Score(PlayerIndex::Two);
    playerScoreAnimator_->InitializeScore(static_cast<int>(player.Points));
    playerScoreAnimator_->InitializeStarCounts(static_cast<int>(player.Bonus));
    aiScoreAnimator_->InitializeScore(static_cast<int>(ai.Points));
    aiScoreAnimator_->InitializeStarCounts(static_cast<int>(ai.Bonus));
    // Runs after everything has been returned to the pool, so the board is laid with the same
    // tiles and the pool need not grow.
    LoadBoard(currentGame_->Board());
    SetPlayerIndex(currentGame_->PlayerIndex());
    feedback_->UpdateStartOfTurnFeedback();
    co_await choreographer_->FillRack(true);
}
} // namespace Game::Runtime
