#pragma once

#include "engine/Impl/Ai/SolutionFeatures.h"
#include "engine/Impl/Ai/SolutionFinder.h"
#include "engine/Impl/Game/GameRules.h"

namespace Pelko::Impl::Engine::Ai {

/// A style of play. A selector keeps nothing between calls, and any number of threads may share it.
class ISolutionSelector {
public:
    virtual ~ISolutionSelector() = default;

    /// One of the moves of the state's current player; none if there are none.
    virtual std::optional<Solution> SelectSolution(std::span<const Solution> solutions, const GameState& state,
                                                   Platform::Random& random) const = 0;
};

/// A move, by its place in a list, and its rating.
struct RatedSolution {
    double Rating;
    std::size_t Index;
};

class RandomSolutionSelector final : public ISolutionSelector {
public:
    std::optional<Solution> SelectSolution(std::span<const Solution> solutions, const GameState& state,
                                           Platform::Random& random) const override;
};

/// The best-rated move. A later move of equal rating replaces it on the toss of a coin.
class BestSolutionSelector final : public ISolutionSelector {
public:
    explicit BestSolutionSelector(const SolutionFeaturesWeights& weights) : weights_(weights) {}

    std::optional<Solution> SelectSolution(std::span<const Solution> solutions, const GameState& state,
                                           Platform::Random& random) const override;

private:
    SolutionFeaturesWeights weights_;
};

/// A move of the worst, the middle or the best third, each with its percentage; else the best of all.
class AverageSolutionSelector final : public ISolutionSelector {
public:
    using Percents = struct Pelko::Engine::AiConfigurationSO::Selector::Percents;

    AverageSolutionSelector(const SolutionFeaturesWeights& weights, Percents percents)
        : weights_(weights), percents_(percents)
    {}

    std::optional<Solution> SelectSolution(std::span<const Solution> solutions, const GameState& state,
                                           Platform::Random& random) const override;

private:
    int ComputeIndex(int size, Platform::Random& random) const;

    SolutionFeaturesWeights weights_;
    Percents percents_;
    Utils::ArrayPool<RatedSolution> rankings_;
};

/// Plays the best-rated moves forward, and takes the one whose rating is highest against that of the best reply.
class ProspectSolutionSelector final : public ISolutionSelector {
public:
    using Sizes = struct Pelko::Engine::AiConfigurationSO::Selector::Prospect;

    /// The rules and the finder outlive the selector.
    ProspectSolutionSelector(const GameRules& rules, const SolutionFinder& finder,
                             const SolutionFeaturesWeights& weights, const SolutionFeaturesWeights& opponentWeights,
                             Sizes sizes)
        : rules_(rules), finder_(finder), weights_(weights), opponentWeights_(opponentWeights), sizes_(sizes)
    {}

    std::optional<Solution> SelectSolution(std::span<const Solution> solutions, const GameState& state,
                                           Platform::Random& random) const override;

private:
    double EvaluateSolution(const Solution& solution, double rating, const GameState& state,
                            Platform::Random& random) const;

    /// The rating of the current player's best move.
    double ComputeMaxScore(const GameState& state, Platform::Random& random) const;

    /// Draws other letters for the slots that the last move emptied.
    void RandomizeGameState(GameState& state, Platform::Random& random) const;

    const GameRules& rules_;
    const SolutionFinder& finder_;
    SolutionFeaturesWeights weights_;
    SolutionFeaturesWeights opponentWeights_;
    Sizes sizes_;
    Utils::ArrayPool<RatedSolution> rankings_;
};

} // namespace Pelko::Impl::Engine::Ai
