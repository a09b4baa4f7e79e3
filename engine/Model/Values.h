#pragma once

#include <cstdint>
#include <string>

namespace Pelko::Engine::inline Model {

/// The board is this many cells wide and high.
inline constexpr int BoardSize = 9;
inline constexpr int RackSize = 7;
inline constexpr int WinningPoints = 25;

enum class PlayerIndex : std::uint8_t {
    One = 0, ///< The human player.
    Two = 1  ///< The computer.
};

constexpr PlayerIndex OpponentOf(PlayerIndex player)
{
    return player == PlayerIndex::One ? PlayerIndex::Two : PlayerIndex::One;
}

constexpr const char* ToString(PlayerIndex player)
{
    return player == PlayerIndex::One ? "One" : "Two";
}

/// What happened in the step that led to a game.
enum class GameEventFlags : std::uint8_t {
    None = 0,
    WordPlayed = 1,
    Passed = 2,
    Won = 4,
    RackReset = 8,
    BoardReset = 16,
    TutorialGame = 32 ///< Only ever read from a saved game.
};

constexpr GameEventFlags operator|(GameEventFlags a, GameEventFlags b)
{
    return static_cast<GameEventFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

constexpr bool HasFlag(GameEventFlags flags, GameEventFlags flag)
{
    return (flags | flag) == flags;
}

/// An occupied cell of the board.
struct Cell {
    PlayerIndex Owner = PlayerIndex::One;
    char16_t Letter = 0;

    bool operator==(const Cell&) const = default;
};

struct Score {
    std::uint32_t Points = 0;

    /// The stars collected and not yet cashed on a vortex cell.
    std::uint32_t Bonus = 0;

    bool operator==(const Score&) const = default;
    std::string ToString() const;
};

/// The ratings that part the five bands of the word gauge, in ascending order.
struct ScoresDistribution {
    double Quintile1 = 0;
    double Quintile2 = 0;
    double Quintile3 = 0;
    double Quintile4 = 0;

    bool operator==(const ScoresDistribution&) const = default;
};

/// A rating. It converts to and from `int`.
class Elo {
public:
    constexpr Elo(std::int32_t value = 0) : value_(value) {}
    constexpr operator std::int32_t() const { return value_; }

private:
    std::int32_t value_;
};

/// The index of a band of the computer. It converts to a number, but is made by name: a bare number is an `Elo`.
class AiLevel {
public:
    constexpr AiLevel() = default;
    explicit constexpr AiLevel(std::uint8_t value) : value_(value) {}
    constexpr operator std::uint8_t() const { return value_; }

private:
    std::uint8_t value_ = 0;
};

} // namespace Pelko::Engine::inline Model
