#pragma once

#include "game/Runtime/GameboardController.h"
#include "game/Runtime/ScoreAnimator.h"

namespace Game::Runtime {

/// How a resolved move plays on the board: the computer's letters flying in, both counters, the letters lighting up
/// one after another, the stars flying to the counter, the celebration of a big steal, the turn passing with the rack
/// refilling in the new colour, the vortex, and the star and vortex tutorials: each opens once the board is at rest,
/// but for the star tutorial of a move that reaches a vortex, which opens before the vortex that it tells of. Also the
/// rack's own animations.
///
/// The game has been replaced before a sequence starts: these change views only, except the shuffle and the
/// bring-back, which reorder the rack.
class MoveChoreographer {
public:
    using PendingLetter = Pelko::Engine::PendingLetter;
    using PlayerIndex = Pelko::Engine::PlayerIndex;
    using Score = Pelko::Engine::Score;
    using Letters = std::vector<Rack::LetterObject*>;

    struct PlayResult {
        ScoreAnimator::Release LaunchPlayerStarConversion;
        ScoreAnimator::Release LaunchAiStarConversion;
        bool HadStolenLetter = false;
    };

    explicit MoveChoreographer(GameboardController& controller) : c_(controller) {}

    Platform::Task<PlayResult> ManagePlayPendingLettersAnimation(Score previousPlayerScore, Score previousAiScore,
                                                                 int pendingLettersStarsCount, bool isBoardReset,
                                                                 std::vector<PendingLetter> pendingLetters,
                                                                 Letters changedLetters, PlayerIndex playingPlayer);
    /// Lets both counters convert their stars, and with `showStarTutorial` the move's star lesson opens. Before a
    /// vortex, which it tells of, it opens now, over the board as the move left it. Without one it is owed to
    /// `ManageVortexAnimationOnPlay`, which opens it once the board has come to rest and has been judged: over a board
    /// drawn apart from the game, a lesson would hold the wrong picture for as long as it is read.
    Platform::Task<> ManageTutorialBeforeStarsConversionAnimation(bool showStarTutorial, bool isBoardReset,
                                                                  PlayResult releases, OperationToken token,
                                                                  PlayerIndex playingPlayer);
    /// The turn passes, the rack refills and a board reset whirls away; once the board is at rest and has been
    /// judged, the star lesson that the move owes opens, or after a vortex the vortex lesson.
    Platform::Task<> ManageVortexAnimationOnPlay(bool isVictory, bool isBoardReset,
                                                 std::vector<PendingLetter> pendingLetters,
                                                 ScoreAnimator* otherPlayerScoreAnimator, OperationToken token);
    Platform::Task<> FakeDragLetterOnBoard(std::vector<PendingLetter> pendingLetters, bool fancy);

    /// The views of the letters whose owner differs between the two boards.
    void GetChangedLetters(const Pelko::Engine::IBoard& previous, const Pelko::Engine::IBoard& next,
                           Letters& changed) const;
    void GetChangedLetters(const Pelko::Engine::IBoard& previous, const Pelko::Engine::IRack& rack, PlayerIndex mover,
                           std::span<const PendingLetter> pendingLetters, Letters& changed) const;

    Platform::Task<> EmptyRack(bool reverse, double speedFactor);
    /// Fills from `rack`, or from the current game's.
    Platform::Task<> FillRack(bool switchPlayer, const Pelko::Engine::IRack* rack = nullptr);
    Platform::Task<> DestroyLettersWithDelay(Letters letters, double delay);
    void ShuffleRack(Pelko::Engine::IMutableRack& rack);
    Platform::Task<> ShuffleOrBringBackLetters();
    /// Brings pending letters back behind the input blocker, if there are any.
    Platform::Task<> BringBackLetters();
    void BringBackLetters(std::span<const PendingLetter> pendingLetters);

private:
    Platform::Task<> AnimatePlayPendingLetters(bool isPlayer,
                                               std::vector<std::pair<bool, Rack::LetterObject*>> updatedLetters,
                                               bool isBigScore);
    Platform::Task<> FillRackLetter(int index, double delay, QPointer<Rack::LetterObject> letter, bool slotEmpty,
                                    bool sameCharacter, bool isPlayer, char16_t c);
    Platform::Task<> DestroyAfter(QPointer<Rack::LetterObject> letter, double delay);
    Platform::Task<> OpenStarLesson(OperationToken token);

    GameboardController& c_;
    /// The star lesson that the move being played owes until the board is at rest, or `None`.
    PopupEntityId starLesson_ = PopupEntityId::None;
};

} // namespace Game::Runtime
