#pragma once

#include "engine/Impl/Ai/SolutionSelectors.h"

#include <memory>

namespace Pelko::Impl::Engine {

using Pelko::Engine::AiConfigurationSO;
using Pelko::Engine::AiLevel;
using Pelko::Engine::Elo;
using Pelko::Engine::ScoresDistribution;

namespace Ai {

/// The computer player, and the calculator of the helps. Any number of threads may share it.
class SolutionService {
public:
    /// The data and the rules outlive the service. A configuration that cannot work is an `ArgumentException`.
    SolutionService(const LexiconData& data, const GameRules& rules, const AiConfigurationSO& configuration);

    AiLevel GetAiLevel(Elo elo) const;
    Elo GetElo(AiLevel level) const { return BandOf(level).Elo; }

    /// None means that the computer passes.
    std::optional<Solution> SelectSolution(const GameState& state, AiLevel level, Platform::Random& random) const;
    std::optional<Solution> SuggestSolution(const GameState& state, Platform::Random& random) const;

    /// The word gauge's cut points among the ratings of all moves.
    ScoresDistribution ComputeScoresDistribution(const GameState& state, Platform::Random& random) const;

    /// The rating of letters laid by hand, on the scale of those cut points.
    double ComputeScore(std::span<const PendingLetter> letters, const GameState& state) const;

    /// The cut points among distinct ratings in ascending order.
    static ScoresDistribution CutPoints(std::span<const double> ratings);

private:
    struct Selector {
        std::unique_ptr<ISolutionSelector> SolutionSelector;
        int Elo = 0;
        std::uint8_t LexiconLevel = 0;
        SolutionFeaturesWeights Weights;
    };

    Selector CreateSelector(const GameRules& rules, const AiConfigurationSO::Weights& configuredWeights,
                            const AiConfigurationSO::Selector& configured) const;
    const Selector& BandOf(AiLevel level) const;
    std::optional<Solution> Select(const Selector& selector, const GameState& state, Platform::Random& random) const;

    SolutionFinder finder_;
    Utils::ArrayPool<double> ratings_;

    /// In ascending order of Elo; the index is the level.
    std::vector<Selector> aiSelectors_;
    Selector hintSelector_;
};

} // namespace Ai
} // namespace Pelko::Impl::Engine
