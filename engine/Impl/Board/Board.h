/*
 * Holds the letters on the board and who owns them, one byte per cell, addressed by `Position`.
 * `HasLetter` looks at the letter and `IsEmpty` at the owner, so a letter laid without an owner
 * leaves the board empty in the eyes of `SolutionFinder`, which chooses its search by that answer.
 */
#pragma once

#include "engine/Impl/Board/Position.h"
#include "engine/Impl/Letters/Letter.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace Pelko::Impl::Engine {

using Pelko::Engine::PlayerIndex;

enum class CellOwner : std::uint8_t { None = 0, PlayerOne = 1, PlayerTwo = 2 };

constexpr CellOwner OwnerFor(PlayerIndex player)
{
    // Any value other than `One` counts as the second player.
    return player == PlayerIndex::One ? CellOwner::PlayerOne : CellOwner::PlayerTwo;
}

/// What lies on a cell. Bits 0-4: the letter; 5-6: its owner. The default is an empty cell.
class Cell {
public:
    constexpr Cell() = default;
    explicit constexpr Cell(std::uint8_t bits) : bits_(bits) {}
    // `PlayerTwo` with letter index 3 gives 2 << 5 | 3 = 67.
    constexpr Cell(CellOwner owner, Engine::Letter letter)
        : bits_((static_cast<unsigned>(owner) & 3) << 5 | letter.Index())
    {}

    constexpr CellOwner Owner() const { return static_cast<CellOwner>(bits_ >> 5 & 3); }
    // Passes the owner bits too, so it relies on `Letter` keeping only the low five.
    constexpr Engine::Letter Letter() const { return Engine::Letter(bits_); }
    constexpr bool HasLetter() const { return Letter() != Engine::Letter::Null; }
    constexpr std::uint8_t Bits() const { return bits_; }

    bool operator==(const Cell&) const = default;

private:
    std::uint8_t bits_ = 0;
};

struct Board {
    std::array<Cell, CellCount> Cells{};

    constexpr Cell& operator[](Position position) { return Cells[position.Index()]; }
    constexpr Cell operator[](Position position) const { return Cells[position.Index()]; }

    /// False off the board.
    constexpr bool HasLetter(std::optional<Position> position) const
    {
        // The position is tested first, so an empty one is never dereferenced.
        return position && (*this)[*position].HasLetter();
    }

    constexpr bool IsEmpty() const
    {
        return std::ranges::all_of(Cells, [](Cell cell) { return cell.Owner() == CellOwner::None; });
    }
};

} // namespace Pelko::Impl::Engine
