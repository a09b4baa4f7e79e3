/*
 * Turns a drawn layout into a constant table of cell kinds, which `TypeOf` reads by a position's
 * index. This happens during compilation, so games share the table and nothing has to set it up.
 */
#pragma once

#include "engine/Impl/Board/Position.h"

#include <array>
#include <string_view>

namespace Pelko::Impl::Engine {

enum class CellType : std::uint8_t {
    Normal = 0,
    Start = 1,
    Bonus = 2, ///< A star.
    Reset = 3  ///< A vortex.
};

/// The kind of every cell, the same in all games.
namespace BoardConfig {

inline constexpr std::array<CellType, CellCount> Cells = [] {
    // A symbol's place here is its `CellType` value: `B` is at 2, which is `Bonus`. Reorder both
    // together.
    constexpr std::string_view Symbols = ".SBR";
    constexpr std::string_view Layout = "R...B...R"
                                        "...B.B..."
                                        "..B...B.."
                                        ".B.....B."
                                        "B...S...B"
                                        ".B.....B."
                                        "..B...B.."
                                        "...B.B..."
                                        "R...B...R";
    std::array<CellType, CellCount> cells{};
    for (int i = 0; i < CellCount; ++i)
        cells[i] = static_cast<CellType>(Symbols.find(Layout[i]));
    return cells;
}();

constexpr CellType TypeOf(Position position)
{
    return Cells[position.Index()];
}

inline constexpr Position Start{4, 4};
// Stops the build if the drawing and `Start` part ways; `S` is at index 4 * 9 + 4 = 40.
static_assert(TypeOf(Start) == CellType::Start);

} // namespace BoardConfig
} // namespace Pelko::Impl::Engine
