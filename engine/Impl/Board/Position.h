#pragma once

#include "engine/Model/Values.h"

#include <optional>

namespace Pelko::Impl::Engine {

using Pelko::Engine::BoardSize;

inline constexpr int CellCount = BoardSize * BoardSize;

enum class Direction : std::uint8_t { Horizontal = 0, Vertical = 1 };

constexpr Direction Across(Direction direction)
{
    return direction == Direction::Horizontal ? Direction::Vertical : Direction::Horizontal;
}

/// A cell of the board: X is the column from the left, Y the row from the top.
struct Position {
    std::uint8_t X = 0;
    std::uint8_t Y = 0;

    static constexpr bool IsOnBoard(int x, int y) { return x >= 0 && x < BoardSize && y >= 0 && y < BoardSize; }

    static constexpr Position At(int x, int y) { return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)}; }

    /// Cell number `along` of row or column number `line`.
    static constexpr Position OnLine(Direction direction, int line, int along)
    {
        return direction == Direction::Horizontal ? At(along, line) : At(line, along);
    }

    /// Its place in anything that has an entry for each cell, row by row.
    constexpr int Index() const { return Y * BoardSize + X; }

    /// The coordinate that changes along a direction.
    constexpr int Along(Direction direction) const { return direction == Direction::Horizontal ? X : Y; }

    /// The cell `steps` further to the right or down, or back if negative; none past the edge.
    constexpr std::optional<Position> Next(Direction direction, int steps = 1) const
    {
        const int along = Along(direction) + steps;
        if (along < 0 || along >= BoardSize)
            return std::nullopt;
        return OnLine(direction, Along(Across(direction)), along);
    }

    bool operator==(const Position&) const = default;
};

} // namespace Pelko::Impl::Engine
