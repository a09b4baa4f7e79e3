/*
 * Judges a move in two stages and prices it in a third. `ValidatePending` turns untrusted rack
 * slots into letters on cells, `Validate` holds these against the board and the lexicon, and
 * `ComputePoints` plays them on a copy to count the gain. The later stages rely on the earlier
 * ones: they check neither coordinates nor slots again. No stage changes the caller's board.
 */
#include "engine/Impl/Board/PendingLettersValidation.h"

#include "engine/Impl/Board/BoardConfig.h"
#include "engine/Impl/Board/BoardHelper.h"

#include <bitset>

namespace Pelko::Impl::Engine::PendingLettersValidation {
namespace {

using Letters = std::span<const PendingLetter>;

bool ContainsStartCell(Letters letters)
{
    return std::ranges::find(letters, BoardConfig::Start, &PendingLetter::Position) != letters.end();
}

// One neighbour with a letter, beside, above or below, is enough for the whole move; diagonal
// cells do not count.
bool IsAdjoiningBoardLetters(const Board& board, Letters letters)
{
    for (const PendingLetter letter : letters)
        for (const Direction direction : {Direction::Horizontal, Direction::Vertical})
            if (board.HasLetter(letter.Position.Next(direction, -1)) ||
                board.HasLetter(letter.Position.Next(direction)))
                return true;
    return false;
}

/// A single letter counts as vertical.
std::optional<Direction> FindDirection(Letters letters)
{
    // Letters run along a direction when they share the other coordinate. For (3,7) and (5,7) the
    // columns differ, so vertical fails, and the common row 7 makes it horizontal. `front()` needs
    // at least one letter.
    for (const Direction direction : {Direction::Vertical, Direction::Horizontal}) {
        const auto lineOf = [direction](PendingLetter letter) { return letter.Position.Along(Across(direction)); };
        if (std::ranges::count(letters, lineOf(letters.front()), lineOf) == std::ssize(letters))
            return direction;
    }
    return std::nullopt;
}

bool TestFreeCells(const Board& board, Letters letters)
{
    return std::ranges::none_of(letters, [&board](PendingLetter letter) { return board.HasLetter(letter.Position); });
}

/// `played` is the board with the letters on it.
bool TestNoEmptySpaces(const Board& played, Letters letters, Direction direction)
{
    const auto along = [direction](PendingLetter letter) { return letter.Position.Along(direction); };
    const auto [first, last] = std::ranges::minmax(letters, {}, along);
    // The run from the first letter must reach the last one. With letters at columns 3 and 5 and
    // nothing at 4, it ends at 3, which is less than 5.
    return BoardHelper::ReadFullWord(played, first.Position, direction).End.Along(direction) >= along(last);
}

std::optional<BoardHelper::FullWord> FindUnknownWord(const Board& played, Letters letters, const Lexicon& lexicon,
                                                     int label)
{
    for (const PendingLetter letter : letters) {
        for (const Direction direction : {Direction::Horizontal, Direction::Vertical}) {
            const auto full = BoardHelper::ReadFullWord(played, letter.Position, direction);
            // A run of length 1 is the laid letter alone, with no neighbour in that direction, and
            // makes no word.
            if (full.Word.Length() != 1 && !lexicon.Contains(full.Word, label))
                return full;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<PendingLetterList> ValidatePending(const Rack& rack, std::span<const PendingRackLetter> rackLetters)
{
    if (rackLetters.size() > RackSize)
        return std::nullopt;
    PendingLetterList letters;
    std::bitset<RackSize> usedSlots;
    for (const PendingRackLetter pending : rackLetters) {
        // The order matters: the slot number is checked before it indexes `rack` and `usedSlots`.
        if (!Position::IsOnBoard(pending.X(), pending.Y()) || pending.RackIndex() >= RackSize ||
            rack[pending.RackIndex()] == RichLetter::Null || usedSlots.test(pending.RackIndex()))
            return std::nullopt;
        usedSlots.set(pending.RackIndex());
        const Position position = Position::At(pending.X(), pending.Y());
        // A tile laid twice, or two on one cell, would be letters from nothing.
        if (std::ranges::find(letters, position, &PendingLetter::Position) != letters.end())
            return std::nullopt;
        letters.Add({position, rack[pending.RackIndex()].Letter()});
    }
    return letters;
}

Result Validate(const Board& board, Letters letters, const Lexicon& lexicon, int label)
{
    if (letters.empty())
        return {Status::NoLetter};
    if (board.IsEmpty()) {
        if (letters.size() < 2)
            return {Status::WordTooSmall};
        if (!ContainsStartCell(letters))
            return {Status::NoStartCell};
    } else if (!IsAdjoiningBoardLetters(board, letters)) {
        return {Status::NotAdjoining};
    }

    const auto direction = FindDirection(letters);
    if (!direction)
        return {Status::DifferentDirection};
    // Must come before the letters are laid below, which would overwrite what the cells hold.
    if (!TestFreeCells(board, letters))
        return {Status::CellNotFree};

    Board played = board;
    // The owner is of no account here, as reading words looks only at the letters.
    for (const auto [position, letter] : letters)
        played[position] = Cell(CellOwner::None, letter);
    if (!TestNoEmptySpaces(played, letters, *direction))
        return {Status::EmptySpace};
    if (const auto unknown = FindUnknownWord(played, letters, lexicon, label))
        return {Status::WordNotFound, unknown->Word, unknown->End};
    return {Status::Ok};
}

MovePoints ComputePoints(Board board, Letters letters, CellOwner owner, int bonusCount)
{
    const int stolen = BoardHelper::AddLettersAndGetStolenLetters(board, letters, owner);
    // Stars pay out only on a reset cell. Three letters that steal 2, with 4 stars held and 1 more
    // under the move, gain 3 + 2 + 5 = 10; off a reset cell they gain 5.
    const int cashed = BoardHelper::AreLettersOnReset(letters) ? bonusCount + BoardHelper::GetBonusCount(letters) : 0;
    return {.Gained = static_cast<int>(letters.size()) + stolen + cashed, .Stolen = stolen};
}

} // namespace Pelko::Impl::Engine::PendingLettersValidation
