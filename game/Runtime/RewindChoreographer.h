#pragma once

#include "game/Runtime/GameboardController.h"
#include "game/Runtime/Rack/CellContainer.h"
#include "game/Runtime/ScoreAnimator.h"

namespace Game::Runtime {

/// Plays the last step of a game backwards until the screen shows the game before it: the pending letters come
/// back, the rack takes its former order, the step's letters return to the rack, stolen letters to their owners, the
/// counters roll back, and a vortex runs in reverse. Every time is the forward one times `RewindFactor`.
class RewindChoreographer {
public:
    using IGame = Pelko::Engine::IGame;
    using IBoard = Pelko::Engine::IBoard;
    using PendingLetter = Pelko::Engine::PendingLetter;
    using Score = Pelko::Engine::Score;

    explicit RewindChoreographer(GameboardController& controller) : c_(controller) {}

    /// `game` must stay alive until the task ends.
    Platform::Task<> AnimateRewindGame(const IGame& game);

    /// Bit k is set when a letter came from slot k.
    static std::uint8_t PendingLettersMask(std::span<const PendingLetter> letters);
    /// Entry k is the slot to which the letter now in slot k goes back, or -1 when it has none.
    std::array<int, 7> DeshuffleMap(const Pelko::Engine::IRack& rack, std::span<const PendingLetter> played) const;

private:
    Platform::Task<> AnimateBringBackLetters();
    Platform::Task<> AnimateRewindMove(const IGame& game);
    Platform::Task<> AnimateDeshuffle(const IGame& game);
    void AnimateDeshuffle(const std::array<int, 7>& indices, std::vector<Rack::LetterObject*>& toDestroy);
    Platform::Task<> AnimateRewindBoard(const IBoard& prevBoard, const IBoard& nextBoard, Score prevPlayerScore,
                                        Score prevAiScore, Score nextPlayerScore, Score nextAiScore);
    Platform::Task<> AnimateRewindBoard(const IBoard& prevBoard, const IBoard& nextBoard);
    Platform::Task<> AnimateRewindRack(const Pelko::Engine::IPlayedMove& move);
    Platform::Task<> RewindRackLetter(int index, double delay, Rack::CellContainer* boardCell,
                                      Rack::CellContainer* rackCell, QPointer<Rack::LetterObject> letter);
    Platform::Task<> AnimateRewindRackReset(const IGame& game);
    Platform::Task<> AnimateRewindVortex(const IGame& game, GameboardController::CellPosition vortexOrigin);
    Platform::Task<> RewindVortexLetter(double delay, char16_t c, int x, int y, bool isPlayer);
    Platform::Task<> RestoreRack(const Pelko::Engine::IRack& rack, std::uint8_t skipMask, bool isPlayer);

    GameboardController& c_;
};

} // namespace Game::Runtime
