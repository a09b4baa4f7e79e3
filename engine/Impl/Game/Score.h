#pragma once

#include <algorithm>
#include <cstdint>

namespace Pelko::Impl::Engine {

struct Score {
    std::uint8_t Points = 0;

    /// The stars held.
    std::uint8_t Bonus = 0;

    bool operator==(const Score&) const = default;
};

/// The scores after a move that laid `laid` letters, `bonus` of them on stars, and stole `stolen`. A move on a vortex
/// is one "with reset": the mover cashes all stars and the opponent loses theirs.
namespace ScoreHelper {

constexpr Score PlayerScore(Score score, int laid, int stolen, int bonus)
{
    return {static_cast<std::uint8_t>(score.Points + laid + stolen), static_cast<std::uint8_t>(score.Bonus + bonus)};
}

constexpr Score PlayerScoreWithReset(Score score, int laid, int stolen, int bonus)
{
    return {static_cast<std::uint8_t>(score.Points + score.Bonus + laid + stolen + bonus), 0};
}

constexpr Score OpponentScore(Score score, int stolen)
{
    return {static_cast<std::uint8_t>(std::max(score.Points - stolen, 0)), score.Bonus};
}

constexpr Score OpponentScoreWithReset(Score score, int stolen)
{
    return {OpponentScore(score, stolen).Points, 0};
}

} // namespace ScoreHelper
} // namespace Pelko::Impl::Engine
