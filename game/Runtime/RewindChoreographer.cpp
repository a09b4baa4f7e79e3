/*
 * Undoes one move on screen through a chain of coroutines that starts in AnimateRewindGame. Once
 * pending letters are recalled, the game's event flags choose a vortex, rack reset or plain move
 * path. The plain path sorts the rack back, while the vortex path rebuilds board and rack from
 * pooled letters; both then compare two boards to turn owners and counters back. Letters laid by
 * the move stay on their cells until the last step flies them to the rack, so the order of steps
 * matters. The views, builders and counters it changes are reached through the controller.
 */
#include "game/Runtime/RewindChoreographer.h"

#include "game/Navigation/Managers/ActionManager.h"
#include "game/Runtime/GridAnimation.h"
#include "game/Runtime/MoveChoreographer.h"
#include "game/Runtime/PendingMoveFeedback.h"
#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Runtime/Rack/LetterDragHandler.h"
#include "game/Runtime/Rack/LetterObject.h"
#include "game/Runtime/Rack/RackLettersBuilder.h"
#include "game/Runtime/RewardedHelps.h"
#include "game/Runtime/TurnWidgets.h"
#include "game/Sounds/SoundManager.h"
#include "platform/core/Waits.h"
#include "platform/core/WhenAll.h"

// The games and moves that these animations take by reference are the controller's, which keeps them, input blocked,
// until the choreography ends, and ends it when it goes.
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)
namespace Game::Runtime {

using namespace Platform;
using namespace Pelko::Engine;
using Rack::LetterObject;

namespace {

constexpr double Factor = GameboardController::RewindFactor;
// Has to equal 7, because DeshuffleMap returns an array of this size as std::array<int, 7>. The
// 8-bit rack masks also need it to stay at 8 or below.
constexpr int Slots = Rack::RackLettersBuilder::MaxLetters;

// Does nothing when there is no sound manager, so the animations also run without sound.
void PlaySound(Sound sound)
{
    if (ISoundManager* manager = SoundManager::Instance())
        manager->Play(sound);
}

// Number of horizontal and vertical steps from the origin to the farthest corner of the 9 by 9
// board. For (4, 4) it is 4 + 4 = 8, for (0, 0) it is 16.
int MaxDistance(GameboardController::CellPosition origin)
{
    return std::max(origin.X, 8 - origin.X) + std::max(origin.Y, 8 - origin.Y);
}

} // namespace

// Letters from slots 0 and 3 give 1 | 8 = 9. Rack indices must lie in 0 to 7 to fit the byte.
std::uint8_t RewindChoreographer::PendingLettersMask(std::span<const PendingLetter> letters)
{
    std::uint8_t mask = 0;
    for (const PendingLetter letter : letters)
        mask = static_cast<std::uint8_t>(mask | (1u << letter.RackIndex()));
    return mask;
}

// Needs a game with a last played move, since that pointer is dereferenced on each path.
Task<> RewindChoreographer::AnimateRewindGame(const IGame& game)
{
    c_.feedback_->ResetTurnControls();
    c_.ResetDraggedLetter();
    c_.feedback_->ResetHighlightedCells();
    c_.feedback_->ResetGridInfoTooltip();
    c_.helps_->UpdateWordGauge(0);
    // Must finish before the rack is compared with its former state, because it puts the unplayed
    // letters lying on the board back into the rack.
    co_await AnimateBringBackLetters();
    ActionManager::Instance().RaiseAction(ActionIdEnum::ShowRewindEffect);

    // A board reset is tested first, so a pass that resets both board and rack takes the vortex
    // path. A pass without either reset falls through to the plain move path. Only a vortex that
    // follows a real move takes its origin from the letters laid.
    const GameEventFlags events = game.GameEvents();
    const bool passed = HasFlag(events, GameEventFlags::Passed);
    if (passed && HasFlag(events, GameEventFlags::BoardReset))
        co_await AnimateRewindVortex(game, GameboardController::DefaultVortexCell);
    else if (passed && HasFlag(events, GameEventFlags::RackReset))
        co_await AnimateRewindRackReset(game);
    else if (!passed && HasFlag(events, GameEventFlags::BoardReset))
        co_await AnimateRewindVortex(
            game, PendingMoveFeedback::GetVortexOrigin(game.LastPlayedMove()->PlayedLetters().Letters()));
    else
        co_await AnimateRewindMove(game);
    // Runs after each path, because each leaves the laid letters on their board cells. With no
    // laid letters it has no tasks to wait for.
    co_await AnimateRewindRack(*game.LastPlayedMove());
    ActionManager::Instance().RaiseAction(ActionIdEnum::ClosePopin);
}

Task<> RewindChoreographer::AnimateBringBackLetters()
{
    std::vector<PendingLetter> pending;
    if (!c_.feedback_->GetPendingLetters(pending, true) || pending.empty())
        co_return;
    PlaySound(Sound::BringBackLetters);
    // Sized for a full rack, of which only the first pending.size() entries are passed on. The
    // checked at() throws if there were ever more pending letters than slots.
    std::array<int, Slots> indices{};
    for (std::size_t i = 0; i < pending.size(); ++i)
        indices.at(i) = pending[i].RackIndex();
    c_.rackBuilder_->FillFirstEmpty(std::span(indices.data(), pending.size()));
    // This pause is not scaled by Factor, unlike most of the later ones.
    co_await Delay(Seconds(0.2));
}

// The rack is put in order first, which frees the slots that the laid letters later fly back to.
Task<> RewindChoreographer::AnimateRewindMove(const IGame& game)
{
    co_await AnimateDeshuffle(game);
    co_await AnimateRewindBoard(game.Board(), game.LastPlayedMove()->Board(), game.Score(PlayerIndex::One),
                                game.Score(PlayerIndex::Two), game.LastPlayedMove()->Score(PlayerIndex::One),
                                game.LastPlayedMove()->Score(PlayerIndex::Two));
}

// Matches the letters now in the rack to the rack before the move, without the slots that were
// played. If the rack was A B C and B was played, slots 0 and 2 are wanted; a rack now showing C A
// gives map[0] = 2 and map[1] = 0, and the remaining entries stay -1.
std::array<int, 7> RewindChoreographer::DeshuffleMap(const IRack& rack, std::span<const PendingLetter> played) const
{
    const std::uint8_t mask = PendingLettersMask(played);
    std::array<std::optional<char16_t>, Slots> wanted{};
    for (int k = 0; k < Slots; ++k)
        wanted[static_cast<std::size_t>(k)] = (mask >> k & 1) ? std::nullopt : rack[k];
    std::array<int, Slots> map{};
    map.fill(-1);
    for (int k = 0; k < Slots; ++k) {
        const LetterObject* view = c_.rackBuilder_->GetLetter(k);
        if (!view)
            continue;
        const char16_t c = view->Character();
        // A letter already in a fitting slot keeps it. An emptied optional never equals a
        // character, so played and taken slots can't match.
        if (wanted[static_cast<std::size_t>(k)] == c) {
            map[static_cast<std::size_t>(k)] = k;
            wanted[static_cast<std::size_t>(k)].reset();
            continue;
        }
        for (int m = 0; m < Slots; ++m)
            if (wanted[static_cast<std::size_t>(m)] == c) {
                map[static_cast<std::size_t>(k)] = m;
                // Clearing the slot gives equal letters different targets: with two E's, the
                // second can't be sent to the slot of the first.
                wanted[static_cast<std::size_t>(m)].reset();
                break;
            }
    }
    return map;
}

Task<> RewindChoreographer::AnimateDeshuffle(const IGame& game)
{
    const IPlayedMove& move = *game.LastPlayedMove();
    std::vector<LetterObject*> toDestroy;
    AnimateDeshuffle(DeshuffleMap(move.Rack(), move.PlayedLetters().Letters()), toDestroy);
    co_await c_.choreographer_->DestroyLettersWithDelay(toDestroy, 0.8 * Factor);
    const bool isPlayer = move.PlayerIndex() == PlayerIndex::One;
    // Recolours the rack for the player who made the move, from the last slot to the first. The
    // pause is taken only for filled slots, so gaps cost no time.
    for (int slot = Slots - 1; slot >= 0; --slot)
        if (LetterObject* view = c_.rackBuilder_->GetLetter(slot)) {
            view->SetRackOwner(isPlayer);
            co_await Delay(Seconds(0.1 * Factor));
        }
}

// Starts the moves without waiting for them and hands the letters without a target to the caller,
// which times their removal.
void RewindChoreographer::AnimateDeshuffle(const std::array<int, 7>& indices, std::vector<LetterObject*>& toDestroy)
{
    Rack::RackLettersBuilder& rack = *c_.rackBuilder_;
    for (int k = 0; k < Slots; ++k) {
        LetterObject* view = rack.GetLetter(k);
        if (!view)
            continue;
        const int t = indices[static_cast<std::size_t>(k)];
        bool destroy = t < 0;
        if (view->IsOnBoard()) {
            const auto [x, y] = view->PositionInBoard();
            // A view can belong to a rack slot and still lie on a board cell. The cell has to let
            // go of it before the position is reset to -1, which marks it as not on the board.
            if (x >= 0)
                c_.boardBuilder_->GetCell(x, y)->RemoveLetter();
            view->SetPositionInBoard(-1, -1);
            view->SetLetterOnRack(true);
            if (!destroy) {
                view->ExtractLetter(false);
                view->SetContainer(rack.GetContainer(t), false, 0.2 * Factor, 0.4 * Factor);
            }
        } else if (!destroy && t != k) {
            // The target is mapped into the coordinates of the view's parent so that both x values
            // can be compared. With slots 100 wide, a letter at 500 bound for 100 has dx = 400,
            // above the limit of 300, and passes 1; the same distance the other way passes -1, and
            // shorter moves pass 0.
            const double dx = view->x() - rack.GetContainer(t)->mapToItem(view->parentItem(), QPointF()).x();
            const double far = 3 * rack.GetContainer(t)->width();
            view->SetContainer(rack.GetContainer(t), true, 0.2 * Factor, 0.6 * Factor, true,
                               dx > far    ? 1
                               : dx < -far ? -1
                                           : 0);
        }
        if (destroy) {
            // The slot is emptied before the permutation, so the rack no longer holds a view that
            // is about to be destroyed.
            rack.ResetLetter(k);
            view->SetDestroy();
            toDestroy.push_back(view);
        }
    }
    // Comes after the loop, which looks views up by their old slots; permuting earlier would pair
    // them with the wrong entries of indices.
    rack.PermuteLetters(indices);
}

// Here prev is what the screen shows now, the later state, and next is the state to return to.
// RewindScore gives back a null callback when the score is unchanged. Otherwise it is called at
// once, so a loss of stars doesn't hold up the counter's queue.
Task<> RewindChoreographer::AnimateRewindBoard(const IBoard& prevBoard, const IBoard& nextBoard, Score prevPlayerScore,
                                               Score prevAiScore, Score nextPlayerScore, Score nextAiScore)
{
    if (ScoreAnimator::Release release = c_.playerScoreAnimator_->RewindScore(prevPlayerScore, nextPlayerScore))
        release();
    if (ScoreAnimator::Release release = c_.aiScoreAnimator_->RewindScore(prevAiScore, nextAiScore))
        release();
    co_await AnimateRewindBoard(prevBoard, nextBoard);
}

// Walks the cells from the bottom right to the top left and pauses only after a cell that changed.
Task<> RewindChoreographer::AnimateRewindBoard(const IBoard& prevBoard, const IBoard& nextBoard)
{
    bool changed = false;
    for (int y = 8; y >= 0; --y)
        for (int x = 8; x >= 0; --x) {
            LetterObject* view = c_.boardBuilder_->GetCell(x, y)->Letter();
            if (!view)
                continue;
            const std::optional<Cell> before = prevBoard.At(x, y);
            const std::optional<Cell> after = nextBoard.At(x, y);
            // The letter was laid by this move. It only takes on its rack look here and stays on
            // the cell, where AnimateRewindRack later finds it. A star cell takes its star back
            // from the counter of the letter's owner.
            if (before && !after) {
                view->SetLowScore();
                view->SetRack();
                if (GameboardHelper::IsStarCell(x, y)) {
                    PlaySound(Sound::Star);
                    ScoreAnimator* counter =
                        before->Owner == PlayerIndex::One ? c_.playerScoreAnimator_ : c_.aiScoreAnimator_;
                    (void)counter->TakeStar(view->WorldPosition(), Factor);
                }
            } else if (before && after && before->Owner != after->Owner) {
                // The letter was there before the move but changed hands, so it goes back to its
                // former owner.
                view->SetBoardOwner(after->Owner == PlayerIndex::One, false, false);
            } else {
                continue;
            }
            changed = true;
            co_await Delay(Seconds(0.1 * Factor));
        }
    if (changed)
        co_await Delay(Seconds(0.3 * Factor));
}

Task<> RewindChoreographer::AnimateRewindRack(const IPlayedMove& move)
{
    std::vector<PendingLetter> played(move.PlayedLetters().begin(), move.PlayedLetters().end());
    // Orders the letters by row, then by column: (5, 0) gives 5 and comes before (2, 1), which
    // gives 258.
    std::ranges::sort(played, {}, [](PendingLetter letter) { return letter.Y() * 256 + letter.X(); });
    std::vector<Task<>> tasks;
    for (std::size_t k = 0; k < played.size(); ++k) {
        const PendingLetter letter = played[k];
        Rack::CellContainer* boardCell = c_.boardBuilder_->GetCell(letter.X(), letter.Y());
        // Each flight lasts as long as the gap between two starts, so letter k + 1 sets off as
        // letter k lands. The view is read from the cell here, before the task empties that cell.
        tasks.push_back(RewindRackLetter(letter.RackIndex(), static_cast<double>(k) * 0.25 * Factor, boardCell,
                                         c_.rackBuilder_->GetContainer(letter.RackIndex()), boardCell->Letter()));
    }
    co_await WhenAll(std::move(tasks));
}

Task<> RewindChoreographer::RewindRackLetter(int index, double delay, Rack::CellContainer* boardCell,
                                             Rack::CellContainer* rackCell, QPointer<LetterObject> letter)
{
    co_await Delay(Seconds(delay));
    // The cell is emptied even if the letter has gone. The pointer is tested again after each
    // wait, because the view may be destroyed in the meantime.
    boardCell->RemoveLetter();
    if (!letter)
        co_return;
    letter->SetPositionInBoard(-1, -1);
    letter->SetLetterOnRack(true);
    letter->ExtractLetter(false);
    letter->SetContainer(rackCell, false, 0.25 * Factor);
    co_await Delay(Seconds(0.25 * Factor));
    if (!letter)
        co_return;
    // The rack takes the letter only after its flight, and dragging is enabled last, once slot and
    // state are set.
    c_.rackBuilder_->FillRack(letter, index);
    letter->SetIndexInRack(index);
    letter->SetRackState();
    letter->DragHandler().SetEnabled(true);
}

// Fills the rack from the last slot to the first, leaving out slots that were empty or whose bit
// is set in skipMask. Left-out slots still count in the delay: if slot 6 is skipped, slot 5 still
// waits for one interval.
Task<> RewindChoreographer::RestoreRack(const IRack& rack, std::uint8_t skipMask, bool isPlayer)
{
    std::vector<Task<>> tasks;
    for (int i = 0; i < Slots; ++i) {
        const int slot = Slots - 1 - i;
        const std::optional<char16_t> letter = (skipMask >> slot & 1) ? std::nullopt : rack[slot];
        if (!letter)
            continue;
        // Everything is passed as a parameter because parameters are copied into the coroutine's
        // frame. Captures would live in the temporary lambda, which is gone once this statement
        // ends, while the task still runs.
        tasks.push_back([](RewindChoreographer* self, int slot, double delay, char16_t c, bool isPlayer) -> Task<> {
            co_await Delay(Seconds(delay));
            self->c_.rackBuilder_->FillRack(self->c_.GetPooledLetter(), slot, c, isPlayer);
            co_await Delay(Seconds(self->c_.letterAppearDuration_ * Factor));
        }(this, slot, c_.delayBetweenLetterAnimation_ * i * Factor, *letter, isPlayer));
    }
    co_await WhenAll(std::move(tasks));
}

Task<> RewindChoreographer::AnimateRewindRackReset(const IGame& game)
{
    const IPlayedMove& move = *game.LastPlayedMove();
    // The current rack has to be gone before the old one appears in the same slots. Mask 0 leaves
    // out no filled slot.
    co_await c_.choreographer_->EmptyRack(true, Factor);
    co_await RestoreRack(move.Rack(), 0, move.PlayerIndex() == PlayerIndex::One);
}

Task<> RewindChoreographer::AnimateRewindVortex(const IGame& game, GameboardController::CellPosition vortexOrigin)
{
    const IPlayedMove& move = *game.LastPlayedMove();
    // Rebuilds the board as it stood with the move's letters laid but before the reset, which is
    // the state that the reverse vortex brings back.
    const std::unique_ptr<Pelko::Engine::IBoardHolder> landed =
        move.Board().PlaceLetters(move.PlayerIndex(), move.PlayedLetters().Letters(), move.Rack());
    const double step = c_.gridAnimation_->LetterAnimationDelay() * Factor;
    const double lead = step + c_.gridAnimation_->BumpDuration() * Factor;
    const int maxDistance = MaxDistance(vortexOrigin);

    std::vector<Task<>> tasks;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (const std::optional<Cell> cell = landed->Board().At(x, y)) {
                const int distance = std::abs(x - vortexOrigin.X) + std::abs(y - vortexOrigin.Y);
                // Far cells appear first and the origin last. With the origin at (4, 4) and a
                // largest distance of 8, the corner (0, 0) waits for lead alone and the origin for
                // lead + 8 * step.
                tasks.push_back(RewindVortexLetter(lead + step * (maxDistance - distance), cell->Letter, x, y,
                                                   cell->Owner == PlayerIndex::One));
            }
    c_.gridAnimation_->ReverseVortexAnimation({vortexOrigin.X, vortexOrigin.Y}, Factor);
    tasks.push_back(Delay(Seconds(c_.gridAnimation_->VortexDuration() * Factor + 0.5)));
    tasks.push_back(c_.choreographer_->EmptyRack(true, Factor));
    // Letters, vortex and emptying of the rack run together, and all must end before the counters,
    // rack and owners are rolled back.
    co_await WhenAll(std::move(tasks));

    const PlayerIndex mover = move.PlayerIndex();
    const PlayerIndex other = OpponentOf(mover);
    // The mover's counter also gets the stars of the letters just laid, because AnimateRewindBoard
    // takes them away again one by one. With a former bonus of 2 and one such star, it is set to 3
    // and then drops to 2.
    ScoreAnimator* moverCounter = mover == PlayerIndex::One ? c_.playerScoreAnimator_ : c_.aiScoreAnimator_;
    ScoreAnimator* otherCounter = mover == PlayerIndex::One ? c_.aiScoreAnimator_ : c_.playerScoreAnimator_;
    (void)otherCounter->ResetStars(static_cast<int>(move.Score(other).Bonus));
    (void)moverCounter->ResetStars(static_cast<int>(move.Score(mover).Bonus) +
                                   PendingMoveFeedback::GetPendingLettersStarsCount(move.PlayedLetters().Letters()));

    // Played slots are skipped, as their letters now lie on the board and return in the last step.
    // Filling them here would show those letters twice.
    co_await RestoreRack(move.Rack(), PendingLettersMask(move.PlayedLetters().Letters()), mover == PlayerIndex::One);
    co_await AnimateRewindBoard(landed->Board(), move.Board(), game.Score(PlayerIndex::One),
                                game.Score(PlayerIndex::Two), move.Score(PlayerIndex::One),
                                move.Score(PlayerIndex::Two));
}

Task<> RewindChoreographer::RewindVortexLetter(double delay, char16_t c, int x, int y, bool isPlayer)
{
    co_await Delay(Seconds(delay));
    // Taken from the pool only after the delay, so no view is claimed before its cell is due.
    LetterObject* letter = c_.GetPooledLetter();
    letter->InitInPool(c_.draggedLettersRoot_, c_.rackBuilder_, c_.boardBuilder_, c_.baseRackSize_);
    Rack::CellContainer* cell = c_.boardBuilder_->GetCell(x, y);
    letter->SetLetterBoard(cell, c, x, y, isPlayer);
    cell->AddLetter(letter);
}

} // namespace Game::Runtime
// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)
