#pragma once

#include "engine/EngineConfiguration.h"
#include "engine/IEngineService.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Badges/BadgesList.h"
#include "game/Navigation/Enums/PopupEntityId.h"
#include "game/Navigation/Structs/OperationToken.h"
#include "game/Navigation/ViewExposer.h"
#include "game/Runtime/Structs/CurrentGameElo.h"
#include "game/Runtime/TutorialStep.h"

#include <QPointer>

namespace Game::Runtime {

namespace Rack {
class BoardLettersBuilder;
class LetterObject;
class RackLettersBuilder;
} // namespace Rack

class GridAnimation;
class MoveChoreographer;
class PendingMoveFeedback;
class RewardedHelps;
class RewindChoreographer;
class ScoreAnimator;
class TurnWidgets;

/// What the screen shows of one game snapshot. The default has zero scores, and no board or rack.
struct GameVisualInformation {
    Pelko::Engine::Score PlayerScore;
    Pelko::Engine::Score AiScore;
    const Pelko::Engine::IBoard* Board = nullptr;
    const Pelko::Engine::IRack* Rack = nullptr;

    static GameVisualInformation FromGame(const Pelko::Engine::IGame& game);

    /// The state before the move that led to the game.
    static GameVisualInformation FromLastGame(const Pelko::Engine::IPlayedMove& move);
};

enum class LoadGameResultEnum { Failed = 0, PlayerTurn = 1, AiTurn = 2, AiTurnReplay = 3 };

/// The board screen: one match against the computer, from its start or its saved state to its end.
///
/// It owns the engine and the current game, and is the engine's only client. The popups, popins, buttons and the
/// action bus call the operations below; the choreography, the feedback of a pending move, the helps and the rewind
/// belong to collaborators that it owns. Everything runs on the main thread, in the scope of this behaviour: work that
/// a closing popup starts here survives the popup.
class GameboardController : public ViewExposer {
    Q_OBJECT
    Q_MOC_INCLUDE("game/Runtime/GridAnimation.h")
    Q_MOC_INCLUDE("game/Runtime/Rack/BoardLettersBuilder.h")
    Q_MOC_INCLUDE("game/Runtime/Rack/RackLettersBuilder.h")
    Q_MOC_INCLUDE("game/Runtime/ScoreAnimator.h")
    Q_MOC_INCLUDE("game/Runtime/TurnWidgets.h")
    Q_PROPERTY(Playables::PlayableAssetData* gameViewIn MEMBER gameViewIn_ REQUIRED)
    Q_PROPERTY(Game::Runtime::Rack::RackLettersBuilder* rackBuilder MEMBER rackBuilder_ REQUIRED)
    Q_PROPERTY(Game::Runtime::Rack::BoardLettersBuilder* boardBuilder MEMBER boardBuilder_ REQUIRED)
    Q_PROPERTY(Game::Runtime::ScoreAnimator* playerScoreAnimator MEMBER playerScoreAnimator_ REQUIRED)
    Q_PROPERTY(Game::Runtime::ScoreAnimator* aiScoreAnimator MEMBER aiScoreAnimator_ REQUIRED)
    Q_PROPERTY(Game::Runtime::GridAnimation* gridAnimation MEMBER gridAnimation_ REQUIRED)
    Q_PROPERTY(Game::Runtime::TurnWidgets* widgets MEMBER widgets_ REQUIRED)
    Q_PROPERTY(QQuickItem* letterPoolParent MEMBER letterPoolParent_ REQUIRED)
    Q_PROPERTY(QQuickItem* draggedLettersRoot MEMBER draggedLettersRoot_ REQUIRED)
    Q_PROPERTY(QQuickItem* gameInteraction MEMBER gameInteraction_ REQUIRED)
    /// Half the size of a lifted letter.
    Q_PROPERTY(QSizeF baseRackSize MEMBER baseRackSize_)
    Q_PROPERTY(double letterAppearDuration MEMBER letterAppearDuration_)
    Q_PROPERTY(double delayBetweenLetterAnimation MEMBER delayBetweenLetterAnimation_)
    Q_PROPERTY(double letterDestroyDuration MEMBER letterDestroyDuration_)
    Q_PROPERTY(double letterRackToBoardDuration MEMBER letterRackToBoardDuration_)
    Q_PROPERTY(double fancyLetterRackToBoardDuration MEMBER fancyLetterRackToBoardDuration_)
    Q_PROPERTY(double letterShuffleDuration MEMBER letterShuffleDuration_)
    Q_PROPERTY(double delayBeforeAiTurn MEMBER delayBeforeAiTurn_)
    Q_PROPERTY(double starDelayFraction MEMBER starDelayFraction_)
    Q_PROPERTY(double delayBeforeVortex MEMBER delayBeforeVortex_)
    /// The screen's own state, for the scene to show.
    Q_PROPERTY(bool isPlayerTurn READ IsPlayerTurn NOTIFY turnChanged)
    Q_PROPERTY(bool isThinking READ IsThinking NOTIFY thinkingChanged)
    Q_PROPERTY(bool engineFailed READ EngineFailed NOTIFY engineFailedChanged)
    /// The engine was made, and then failed to play the computer's move.
    Q_PROPERTY(bool turnFailed READ TurnFailed NOTIFY engineFailedChanged)
    Q_PROPERTY(bool hasGame READ HasGame NOTIFY currentGameChanged)

public:
    using Elo = Pelko::Engine::Elo;
    using AiLevel = Pelko::Engine::AiLevel;
    using IGame = Pelko::Engine::IGame;
    using PendingLetter = Pelko::Engine::PendingLetter;
    using PlayerIndex = Pelko::Engine::PlayerIndex;

    static constexpr int InitialPoolCapacity = 64;
    static constexpr int ComputerTurnAttempts = 3;
    static constexpr int BigScoreMinimumValue = 3;
    static constexpr double RewindFactor = 0.66;
    static constexpr float TooltipOffset = 18;
    static constexpr const char* SuggestRewardedKey = "SuggestWord";
    static constexpr const char* WordGaugeRewardedKey = "WordGauge";
    static constexpr const char* RewindRewardedKey = "Rewind";
    struct CellPosition {
        int X = 0;
        int Y = 0;
        bool operator==(const CellPosition&) const = default;
    };
    static constexpr CellPosition DefaultVortexCell{4, 4};

    /// The controller of the loaded board scene, or null once it is gone.
    static GameboardController* Instance();
    static bool HasInstance() { return Instance() != nullptr; }

    GameboardController();
    ~GameboardController() override;

    // What popups, popins, input and buttons read.

    /// The current game, or null before the first match is ready.
    const IGame* CurrentGame() const { return currentGame_.get(); }
    bool HasGame() const { return currentGame_ != nullptr; }
    bool IsWaitingForPlayer() const { return isWaitingForPlayer_ && !engineFailed_; }
    bool IsDragging() const;
    /// False while a match operation runs, from the winning move of either side until its result has gone, and for good
    /// once the engine has failed: the saved match then waits for the next launch.
    bool CanCreateNewGame() const { return canCreateNewGame_ && !engineFailed_ && !isMatchEnding_; }
    int StolenLettersCount() const { return stolenLettersCount_; }
    /// The engine's band for the current Elo; level 0 before the engine exists.
    AiLevel GetAiLevel() const;
    Elo CurrentElo() const { return currentElo_; }
    const Structs::CurrentGameElo& CurrentGameElo() const { return currentGameElo_; }
    /// The ladder's move of the match that has ended, stored with its result; nothing before a match has ended.
    const std::optional<LadderMove>& EndedMatchLadderMove() const { return ladderMove_; }
    const Pelko::Engine::AiConfigurationSO& AiConfiguration() const { return engineConfiguration_.Ai; }
    const Pelko::Engine::EngineDataSO& CurrentEngineData() const { return currentEngineData_; }
    /// The engine, once it is made.
    Pelko::Engine::IEngineService* Service() const { return service_.get(); }
    bool IsPlayerTurn() const { return playerIndex_ == PlayerIndex::One; }
    bool IsThinking() const { return isThinking_; }
    /// The engine could not be made, or could not play: the board shows the plain message, and nothing on it plays.
    bool EngineFailed() const { return engineFailed_; }
    bool TurnFailed() const { return engineFailed_ && service_ != nullptr; }

    // The match, for the popups and the action bus. The tasks run in this behaviour's scope: await them through
    // `Own`, or start them with `Spawn`.

    /// Sets up and opens a match. `isViewIn` plays the board's entrance as well.
    Platform::Task<> StartNewGame(bool isViewIn);

    /// Clears the board and the rack for a new match.
    Platform::Task<> RestartGame();

    /// Abandons the match. With `cancelDefeat`, a rewarded advertisement cancelled the defeat: no loss is counted.
    void CancelGame(bool cancelDefeat);

    void TutorialStepCompleted(TutorialStepEnum step);

    /// Opens a tutorial popup while an animation holds the input blocker under `token`, and lifts the blocker while
    /// the popup is open.
    Platform::Task<> OpenTutorial(PopupEntityId popup, OperationToken token);

    /// The play button: plays the pending letters, or passes on a second tap.
    void PlayOrPass();
    void CancelPass();
    void SuggestWord();
    void SuggestWordDisabled();
    void ActivateWordGauge();
    void RewindLastMove();
    Platform::Task<> ShuffleOrBringBackLetters();
    void UpdateAvatarPlayer();
    void ChangeAvatarAi();

    /// Ends a drag in progress without dropping the letter.
    void ResetDraggedLetter();

    /// Sets the player's Elo; only for trying the bands by hand.
    void SetDebugElo(int elo);

    /// A short id of the engine data's tutorial.
    std::string GetTutorialId();

    /// How the log tells of a board that does not draw the game.
    static constexpr std::string_view DrawnApartFromGameMessage = "The board no longer showed the game";

    /// What the screen paints that the current game does not hold, or nothing: `DrawnBoard::DescribeApartFromGame`
    /// over the tiles of the pool.
    std::optional<std::string> DescribeDrawnApartFromGame(bool withRack = true) const;

    // What the letter views call back.

    /// A letter landed on, or left, the board.
    void ValidateBoardLetters();
    void SwapRackLetters(int a, int b);
    void SaveGameState(bool withRewind);

    Rack::LetterObject* GetPooledLetter();
    void FreeLetterToPool(Rack::LetterObject* letter);

    /// Raised at the end of `RestartGame`.
    Platform::Event<> OnGameboardViewOutCompletedEvent;

Q_SIGNALS:
    void turnChanged();
    void thinkingChanged();
    void engineFailedChanged();
    void currentGameChanged();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    friend class MoveChoreographer;
    friend class PendingMoveFeedback;
    friend class RewardedHelps;
    friend class RewindChoreographer;

    // Start-up and the saved match.
    Platform::Task<> RunStartup();
    Platform::Task<> CreateEngineService();
    Platform::Task<> Startup(bool isViewIn, bool replayAiTurn);
    Platform::Task<std::pair<LoadGameResultEnum, GameVisualInformation>> LoadGame(bool isViewIn, bool replayAiTurn);
    void LoadBoard(const Pelko::Engine::IBoard& board);
    void ClearSavedGameState();
    void SetCurrentGame(std::unique_ptr<IGame> game);
    void AddLetterToPool();
    Platform::Task<> ViewIn(bool isViewIn, const Pelko::Engine::IRack* rack = nullptr);
    Platform::Task<> PlayView(GameboardViewStateEnum animatedViewState);
    /// After an error: the screen shows the current game again, and the side to move goes on. The computer's turn is
    /// tried again, `ComputerTurnAttempts` times in all; then the board stops as when the engine cannot be made.
    Platform::Task<> Recover(std::exception_ptr error);
    /// Awaits `work`, and recovers from its error.
    Platform::Task<> RecoverFrom(Platform::Task<> work);
    /// The screen drawn again from the current game.
    Platform::Task<> Redraw();
    /// When the board has come to rest after a move, a screen that does not draw the game says so in the log and is
    /// drawn again.
    Platform::Task<> RedrawIfDrawnApartFromGame(bool withRack = true);

    // A new match.
    void PrepareNewGame();
    void UpdateAiLevel();
    void SetRandomElo(AiLevel level);
    void LoadAvatarAi();
    void MarkAdvertisingReady();

    // The computer's turn and the end of a match.
    Platform::Task<> PlayAITurn(bool isFirstTurn);
    Platform::Task<> PlayAITurn(bool isFirstTurn, GameVisualInformation before, bool isReplay);
    Platform::Task<> ReplayAITurn(GameVisualInformation before);
    /// Records the end in its order, in one frame with the clearing of the saved match: they are saved together.
    void RecordEndOfMatch(bool isWin, AiLevel level);
    /// Counts the match in the statistics and moves the Elo, in the same frame as the caller ends the saved match, so
    /// that they are saved together.
    void CountEndOfMatch(bool isWin, AiLevel level);
    /// The player's Elo after the match; the current one when the engine cannot reckon it.
    Elo EloAfterMatch(AiLevel level, bool isWin) const;
    Platform::Task<> FinishMatch();
    /// The result leads to the next match. One that could not be shown would leave the finished board for good.
    Platform::Task<> StartNextMatchIfResultFailed();
    void SendAnalyticsEndGame(AnalyticsManager::EndGameStatus status);
    Elo BandElo() const;
    /// Whether the engine has failed, in which case `operation` of a match is logged and not done.
    bool RefuseWithoutEngine(std::string_view operation) const;
    /// Stops the board for good, as when the engine cannot be made: the plain message, and no control that plays.
    void ShowEngineFailure();

    // The player's move.
    Platform::Task<> PlayOrPassAsync();
    Platform::Task<> PlayPendingLetters(std::vector<PendingLetter> pendingLetters, OperationToken token);
    Platform::Task<> Pass();
    void SetPlayerIndex(PlayerIndex index);
    void SetThinking(bool thinking);

    // Settings.
    Playables::PlayableAssetData* gameViewIn_ = nullptr;
    Rack::RackLettersBuilder* rackBuilder_ = nullptr;
    Rack::BoardLettersBuilder* boardBuilder_ = nullptr;
    ScoreAnimator* playerScoreAnimator_ = nullptr;
    ScoreAnimator* aiScoreAnimator_ = nullptr;
    GridAnimation* gridAnimation_ = nullptr;
    TurnWidgets* widgets_ = nullptr;
    QQuickItem* letterPoolParent_ = nullptr;
    QQuickItem* draggedLettersRoot_ = nullptr;
    QQuickItem* gameInteraction_ = nullptr;
    QSizeF baseRackSize_{68, 68};
    double letterAppearDuration_ = 0.12;
    double delayBetweenLetterAnimation_ = 0.06;
    double letterDestroyDuration_ = 0.25;
    double letterRackToBoardDuration_ = 0.2;
    double fancyLetterRackToBoardDuration_ = 0.2;
    double letterShuffleDuration_ = 0.5;
    double delayBeforeAiTurn_ = 0.5;
    double starDelayFraction_ = 0.5;
    double delayBeforeVortex_ = 1.0;

    // State.
    Pelko::Engine::EngineConfiguration engineConfiguration_;
    Pelko::Engine::EngineDataSO currentEngineData_;
    std::unique_ptr<Pelko::Engine::IEngineService> service_;
    std::unique_ptr<IGame> currentGame_;
    /// Grows with every game made current, so that work begun for one game can tell that it has been replaced.
    int currentGameSerial_ = 0;
    PlayerIndex playerIndex_ = PlayerIndex::One;
    Elo currentElo_{150};
    Structs::CurrentGameElo currentGameElo_;
    std::optional<LadderMove> ladderMove_;
    bool isWaitingForPlayer_ = false;
    // Nothing may start a match before the first one exists.
    bool canCreateNewGame_ = false;
    bool isThinking_ = false;
    bool engineFailed_ = false;
    bool isPassArmed_ = false;
    /// A move has won the match, whose result has not gone yet: the ended match is counted, and "+" would count it
    /// again.
    bool isMatchEnding_ = false;
    int stolenLettersCount_ = 0;
    std::string tutorialId_;
    std::vector<QPointer<Rack::LetterObject>> pooledLetters_;
    std::unique_ptr<PendingMoveFeedback> feedback_;
    std::unique_ptr<MoveChoreographer> choreographer_;
    std::unique_ptr<RewardedHelps> helps_;
    std::unique_ptr<RewindChoreographer> rewind_;
};

} // namespace Game::Runtime

namespace Game {
using Runtime::GameboardController;
}
