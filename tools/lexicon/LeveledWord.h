#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Pelko::LexiconBuilder {

/// A word fills at most one line of the board.
inline constexpr std::size_t ShortestWord = 2;
inline constexpr std::size_t LongestWord = 9;

/// A player may play any word; the computer keeps to the levels up to that of its band.
namespace Levels {
inline constexpr std::uint8_t Everyday = 1;
inline constexpr std::uint8_t Familiar = 2;
inline constexpr std::uint8_t Uncommon = 3;
inline constexpr std::uint8_t Obscure = 4;
/// Known to one indiscriminate source: accepted from a player, but not fit for the computer.
inline constexpr std::uint8_t Unconfirmed = 5;
inline constexpr std::uint8_t Offensive = 255;
} // namespace Levels

struct LeveledWord {
    /// In UTF-8, made of the capitals of the language's charset.
    std::string Word;
    std::uint8_t Level = Levels::Everyday;

    auto operator<=>(const LeveledWord&) const = default;
};

} // namespace Pelko::LexiconBuilder
