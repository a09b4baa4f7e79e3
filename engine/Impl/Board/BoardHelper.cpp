/*
 * Walks runs of letters on a board to read words or change owners, and counts the special cells
 * under a move. Each walk steps with `Position::Next`, which gives none past the edge, so the edge
 * ends a run just as an empty cell does. The points preview and the real move steal through the
 * same function.
 */
#include "engine/Impl/Board/BoardHelper.h"

#include "engine/Impl/Board/BoardConfig.h"

namespace Pelko::Impl::Engine::BoardHelper {
namespace {

int StealRun(Board& board, Position from, Direction direction, int step, CellOwner owner)
{
    int stolen = 0;
    for (auto at = from.Next(direction, step); board.HasLetter(at); at = at->Next(direction, step)) {
        Cell& cell = board[*at];
        // Compared before the cell is overwritten, as the new cell no longer tells the old owner.
        stolen += cell.Owner() != owner;
        cell = Cell(owner, cell.Letter());
    }
    return stolen;
}

int CountOn(CellType type, std::span<const PendingLetter> letters)
{
    const auto typeOf = [](PendingLetter letter) { return BoardConfig::TypeOf(letter.Position); };
    return static_cast<int>(std::ranges::count(letters, type, typeOf));
}

} // namespace

FullWord ReadFullWord(const Board& board, Position position, Direction direction)
{
    if (!board.HasLetter(position))
        return {};
    FullWord full{.End = position};
    for (std::optional at = position; board.HasLetter(at); at = at->Next(direction))
        full = {full.Word.Append(board[*at].Letter()), *at};
    for (auto at = position.Next(direction, -1); board.HasLetter(at); at = at->Next(direction, -1))
        full.Word = full.Word.Prepend(board[*at].Letter());
    return full;
}

int AddLettersAndGetStolenLetters(Board& board, std::span<const PendingLetter> letters, CellOwner owner)
{
    int stolen = 0;
    // A stolen letter belongs to `owner` by the time a later letter reaches it, so it counts once:
    // with a foreign letter at column 4 and letters laid at 3 and 5 of that row, the first steals
    // 1 and the second 0.
    for (const auto [position, letter] : letters) {
        board[position] = Cell(owner, letter);
        for (const Direction direction : {Direction::Horizontal, Direction::Vertical})
            stolen += StealRun(board, position, direction, -1, owner) + StealRun(board, position, direction, 1, owner);
    }
    return stolen;
}

bool AreLettersOnReset(std::span<const PendingLetter> letters)
{
    return CountOn(CellType::Reset, letters) > 0;
}

int GetBonusCount(std::span<const PendingLetter> letters)
{
    return CountOn(CellType::Bonus, letters);
}

} // namespace Pelko::Impl::Engine::BoardHelper
