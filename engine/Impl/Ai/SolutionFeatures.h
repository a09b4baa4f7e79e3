#pragma once

#include "engine/Impl/Ai/Solution.h"
#include "engine/Impl/Game/GameState.h"

namespace Pelko::Impl::Engine::Ai {

/// What a move does for the player to move.
struct SolutionFeatures {
    /// All that it adds to the mover's points: letters laid and stolen, and the stars that a vortex cashes.
    std::uint8_t Points = 0;
    std::uint8_t Stolen = 0;

    /// The stars that it covers.
    std::uint8_t Bonus = 0;
    bool Reset = false;
    bool Win = false;

    /// The letters laid on the border: in all, in the first row or column, and in the last.
    std::uint8_t Edges = 0;
    std::uint8_t PrefixEdges = 0;
    std::uint8_t SuffixEdges = 0;

    bool operator==(const SolutionFeatures&) const = default;
};

struct SolutionFeaturesWeights {
    double Points = 0;
    double Stolen = 0;
    double Bonus = 0;
    double Reset = 0;
    double Win = 0;
    double Edges = 0;
    double PrefixEdges = 0;
    double SuffixEdges = 0;

    /// With these, a win outweighs all else and the border counts for nothing.
    static constexpr SolutionFeaturesWeights Create(double points, double stolen, double bonus, double reset)
    {
        return {points, stolen, bonus, reset, 100000};
    }

    /// The rating of a move.
    double ComputeScore(SolutionFeatures features) const;
};

namespace SolutionFeaturesHelper {

SolutionFeatures ComputeFeatures(const Solution& solution, const GameState& state);
SolutionFeatures ComputeFeatures(std::span<const PendingLetter> letters, const GameState& state);

inline double ComputeScore(const Solution& solution, const SolutionFeaturesWeights& weights, const GameState& state)
{
    return weights.ComputeScore(ComputeFeatures(solution, state));
}

} // namespace SolutionFeaturesHelper

/// Rates the moves of one state, as `SolutionFeaturesHelper` does, for a fraction of the cost: it reads the board once,
/// and a move is then one look-up and one addition a letter. The look-ahead rates millions of replies a move.
class SolutionRater {
public:
    explicit SolutionRater(const GameState& state);

    SolutionFeatures ComputeFeatures(const Solution& solution) const;
    double ComputeScore(const Solution& solution, const SolutionFeaturesWeights& weights) const
    {
        return weights.ComputeScore(ComputeFeatures(solution));
    }

private:
    /// For each direction of play and each cell, what a word through it gets from it, as counters of one byte:
    /// see `SolutionFeatures.cpp`.
    std::array<std::array<std::uint64_t, CellCount>, 2> cells_{};
    Score moverScore_;
};

/// The ascending order of ratings, in which not-a-number is the lowest.
constexpr bool IsRatedLower(double a, double b)
{
    return a < b || (a != a && b == b);
}

} // namespace Pelko::Impl::Engine::Ai
