/*
 * Packs a board into rows and columns and works out which letters each empty cell accepts across a
 * line. The constructor first puts every letter into its row and its column, and only then
 * computes the cross sets, since these are read from finished lines.
 */
#include "engine/Impl/Ai/BoardLines.h"

namespace Pelko::Impl::Engine::Ai {
namespace {

constexpr unsigned AllCells = (1U << BoardSize) - 1;

void Put(Line& line, int cell, Letter letter)
{
    line.Letters |= std::uint64_t{letter.Index()} << Letter::BitCount * cell;
    line.ReversedLetters |= Line::ReversedField(letter, cell);
    line.Occupied |= 1U << cell;
}

/// The letters that make a word in an empty cell, with the runs before and after it on `line`.
LetterMask CrossSet(const LexiconData& data, const Line& line, int cell, LetterMask candidates, std::uint8_t label)
{
    const int first = line.RunStartBefore(cell);
    const int limit = line.RunLimitAfter(cell);
    LetterMask letters = data.Gaddag.CrossSet(line.WordAt(first, cell), line.WordAt(cell + 1, limit), candidates);
    if (label == Lexicon::EveryLevel)
        return letters;

    // The graph knows no levels.
    const std::uint64_t withGap = line.WordAt(first, limit).Bits();
    for (LetterMask rest = letters; rest != 0; rest &= rest - 1) {
        const Letter letter = Letter::FirstOf(rest);
        // The empty cell's field is zero, so the letter can be put in with OR. With letters in
        // cells 2, 3 and 5 and a gap at 4, `first` is 2 and the letter goes in at bit 5 * (4 - 2)
        // = 10.
        const CodedWord word(withGap | std::uint64_t{letter.Index()} << Letter::BitCount * (cell - first));
        if (!data.Lexicon.Contains(word, label))
            letters ^= letter.Bit();
    }
    return letters;
}

} // namespace

BoardLines::BoardLines(const LexiconData& data, const Board& board, LetterMask candidates, std::uint8_t label)
{
    auto& [rows, columns] = lines_;
    for (int y = 0; y < BoardSize; ++y) {
        // A cell with no letter beside it across the line keeps all the candidates. The extra
        // entry past the edge is not filled and stays zero.
        std::fill_n(rows[y].CrossSets.begin(), BoardSize, candidates);
        std::fill_n(columns[y].CrossSets.begin(), BoardSize, candidates);
        for (int x = 0; x < BoardSize; ++x) {
            if (const Cell cell = board.Cells[y * BoardSize + x]; cell.HasLetter()) {
                Put(rows[y], x, cell.Letter());
                Put(columns[x], y, cell.Letter());
            }
        }
    }

    // A run along a row limits the moves down the columns beside it, and the other way round. So
    // each pass reads one set of lines and writes to the other.
    for (const auto& [lines, crossing] : {std::tie(rows, columns), std::tie(columns, rows)}) {
        for (int index = 0; index < BoardSize; ++index) {
            const Line& line = lines[index];
            // The left shift can set bit 9, which `AllCells` clears: with letters in cells 7 and
            // 8, only cell 6 is left.
            const unsigned besideRuns = (line.Occupied << 1 | line.Occupied >> 1) & ~line.Occupied & AllCells;
            for (unsigned rest = besideRuns; rest != 0; rest &= rest - 1) {
                const int cell = std::countr_zero(rest);
                crossing[cell].Crossed |= 1U << index;
                crossing[cell].CrossSets[index] = CrossSet(data, line, cell, candidates, label);
            }
        }
    }
}

} // namespace Pelko::Impl::Engine::Ai
