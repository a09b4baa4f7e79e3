#pragma once

#include "engine/Impl/Board/Board.h"
#include "engine/Impl/Lexicon/LexiconData.h"

namespace Pelko::Impl::Engine::Ai {

/// A row or a column, as a move along it sees the board. Its cells are numbered 0 to 8, and in a set of cells bit i
/// stands for cell i.
struct Line {
    /// Its letters in five-bit fields, cell 0 lowest.
    std::uint64_t Letters = 0;

    /// The same with cell 8 lowest, which is the order of a solution's letters.
    std::uint64_t ReversedLetters = 0;
    unsigned Occupied = 0;

    /// The empty cells with a letter next to them across the line.
    unsigned Crossed = 0;

    /// For each empty cell, the letters that make no unknown word across the line. The cell past the edge takes none.
    std::array<LetterMask, BoardSize + 1> CrossSets{};

    static constexpr std::uint64_t ReversedField(Letter letter, int cell)
    {
        return std::uint64_t{letter.Index()} << Letter::BitCount * (BoardSize - 1 - cell);
    }

    constexpr bool IsOccupied(int cell) const { return (Occupied >> cell & 1) != 0; }
    constexpr Letter LetterAt(int cell) const
    {
        return Letter(static_cast<unsigned>(Letters >> Letter::BitCount * cell));
    }

    /// The letters of the cells from `first` up to `limit`.
    constexpr CodedWord WordAt(int first, int limit) const
    {
        return CodedWord::FromFields(Letters >> Letter::BitCount * first, limit - first);
    }

    /// The first cell of the run of letters that ends just before `cell`; `cell` itself if there is none.
    constexpr int RunStartBefore(int cell) const { return std::bit_width(~Occupied & ((1U << cell) - 1)); }

    /// The first cell after `cell` that holds no letter.
    constexpr int RunLimitAfter(int cell) const { return cell + 1 + std::countr_one(Occupied >> (cell + 1)); }

    /// The cells that walks start from: the last of each run of letters, and the crossed cells that touch no run.
    constexpr unsigned Anchors() const
    {
        return (Occupied & ~(Occupied >> 1)) | (Crossed & ~(Occupied >> 1) & ~(Occupied << 1));
    }

    /// The first cell that a word may use, whose anchor is the empty cell `start` or ends the run that begins there.
    /// The word may neither cover an earlier anchor nor touch an earlier run, so no move is found twice.
    constexpr int LeftLimit(int start) const
    {
        const unsigned besideRun = IsOccupied(start) ? 1U << start >> 1 : 0;
        const unsigned barred = (Crossed & ~besideRun) | Occupied << 1;
        return std::bit_width(barred & ((1U << start) - 1));
    }
};

/// The rows and columns of a board, with their cross sets.
class BoardLines {
public:
    /// The cross sets hold only `candidates`, and only letters whose word has a level of at most `label`.
    BoardLines(const LexiconData& data, const Board& board, LetterMask candidates, std::uint8_t label);

    const Line& Get(Direction direction, int index) const { return lines_[static_cast<int>(direction)][index]; }

private:
    std::array<std::array<Line, BoardSize>, 2> lines_;
};

} // namespace Pelko::Impl::Engine::Ai
