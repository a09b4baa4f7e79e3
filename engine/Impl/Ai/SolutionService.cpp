/*
 * Builds the configured selectors and uses them for computer moves, hints and the word gauge.
 * Moves and hints share one path: the finder lists what the selector's lexicon level allows, and
 * the selector's strategy picks from that list. The gauge rates moves of every level with the hint
 * weights, which also rate letters laid by hand, so both are on one scale. A level is an index
 * into the bands sorted by Elo, so their order must not change after construction.
 */
#include "engine/Impl/Ai/SolutionService.h"

namespace Pelko::Impl::Engine::Ai {

// `finder_` is declared before `hintSelector_` and so is built first. `CreateSelector` may store a
// reference to it in a selector, which also ties that selector to this very object.
SolutionService::SolutionService(const LexiconData& data, const GameRules& rules,
                                 const AiConfigurationSO& configuration)
    : finder_(data), hintSelector_(CreateSelector(rules, configuration.HintWeights, configuration.HintSelector))
{
    constexpr std::size_t MaxBands = 256;
    // A level is built from one byte, so indices 0 to 255 are all it can name. At least one band
    // is needed because the lookups clamp to the last one.
    if (configuration.AiSelectors.empty() || configuration.AiSelectors.size() > MaxBands)
        throw Platform::ArgumentException("The computer needs at least one band, and at most 256.");
    for (const AiConfigurationSO::Selector& band : configuration.AiSelectors)
        aiSelectors_.push_back(CreateSelector(rules, configuration.AiWeights, band));
    // `GetAiLevel` searches by bisection and needs this order. Bands of equal Elo may come out in
    // either order.
    std::ranges::sort(aiSelectors_, {}, &Selector::Elo);
}

SolutionService::Selector SolutionService::CreateSelector(const GameRules& rules,
                                                          const AiConfigurationSO::Weights& configuredWeights,
                                                          const AiConfigurationSO::Selector& configured) const
{
    const auto [bad, average, good] = configured.Percents;
    const auto [maxScoredSolutions, evaluationsPerSolution] = configured.Prospect;
    // Checks all five numbers whatever the kind, so even a random selector is refused for a
    // negative prospect size.
    if (std::min({bad, average, good, maxScoredSolutions, evaluationsPerSolution}) < 0)
        throw Platform::ArgumentException("A selector of the computer has a negative size or percentage.");

    const auto [points, stolen, bonus, reset] = configuredWeights;
    const auto weights = SolutionFeaturesWeights::Create(points, stolen, bonus, reset);
    const auto create = [&]() -> std::unique_ptr<ISolutionSelector> {
        using Kind = enum AiConfigurationSO::Selector::Kind;
        switch (configured.Kind) {
        case Kind::Random: return std::make_unique<RandomSolutionSelector>();
        case Kind::Average: return std::make_unique<AverageSolutionSelector>(weights, configured.Percents);
        case Kind::Best: return std::make_unique<BestSolutionSelector>(weights);
        case Kind::Prospect:
            // The opponent's replies are rated by the same weights as the computer's own moves.
            return std::make_unique<ProspectSolutionSelector>(rules, finder_, weights, weights, configured.Prospect);
        }
        throw Platform::ArgumentOutOfRangeException("kind");
    };
    return {create(), configured.Elo, configured.LexiconLevel, weights};
}

AiLevel SolutionService::GetAiLevel(Elo elo) const
{
    // Finds the first band strictly above `elo`, or the last if none is. With bands at 800, 1000
    // and 1200, an Elo of 900 gives level 1, 1000 gives level 2, and 1500 is clamped to level 2.
    const auto above = std::ranges::upper_bound(aiSelectors_, int{elo}, {}, &Selector::Elo);
    return AiLevel(static_cast<std::uint8_t>(std::min(above, aiSelectors_.end() - 1) - aiSelectors_.begin()));
}

const SolutionService::Selector& SolutionService::BandOf(AiLevel level) const
{
    // A level past the end gets the strongest band by Elo instead of reading outside the vector.
    return aiSelectors_[std::min<std::size_t>(level, aiSelectors_.size() - 1)];
}

std::optional<Solution> SolutionService::SelectSolution(const GameState& state, AiLevel level,
                                                        Platform::Random& random) const
{
    return Select(BandOf(level), state, random);
}

std::optional<Solution> SolutionService::SuggestSolution(const GameState& state, Platform::Random& random) const
{
    return Select(hintSelector_, state, random);
}

std::optional<Solution> SolutionService::Select(const Selector& selector, const GameState& state,
                                                Platform::Random& random) const
{
    // The selector sees only a span, so the list has to live until the choice is made. The result
    // is a move of its own and doesn't refer to the list.
    const SolutionList solutions = finder_.FindValidSolutions(state.Board, state.Rack, selector.LexiconLevel, random);
    return selector.SolutionSelector->SelectSolution(*solutions, state, random);
}

ScoresDistribution SolutionService::ComputeScoresDistribution(const GameState& state, Platform::Random& random) const
{
    auto ratings = ratings_.Rent();
    const SolutionRater rater(state);
    for (const Solution& solution : finder_.FindValidSolutions(state.Board, state.Rack, Lexicon::EveryLevel, random))
        ratings->push_back(rater.ComputeScore(solution, hintSelector_.Weights));
    std::ranges::sort(*ratings, IsRatedLower);
    // `unique` drops only neighbours, hence the sort before it. Ratings shared by many moves count
    // once, so they don't pull the cut points together.
    ratings->erase(std::ranges::unique(*ratings).begin(), ratings->end());
    return CutPoints(*ratings);
}

ScoresDistribution SolutionService::CutPoints(std::span<const double> ratings)
{
    // From two ratings up, the highest is never a cut point, so the best move always lies above
    // the last one. The general formula would break this for five ratings, where its last index is
    // 4.
    switch (ratings.size()) {
    case 0:
    case 1: return {};
    case 2: return {0, 0, 0, ratings[0]};
    case 3: return {ratings[0], ratings[0], ratings[1], ratings[1]};
    case 4: return {ratings[0], ratings[1], ratings[1], ratings[2]};
    case 5: return {ratings[0], ratings[1], ratings[2], ratings[3]};
    default:
        // Multiplies before dividing to spread the rounding: seven ratings give indices 1, 2, 4
        // and 5.
        const auto cut = [ratings](std::size_t fifths) { return ratings[fifths * ratings.size() / 5]; };
        return {cut(1), cut(2), cut(3), cut(4)};
    }
}

double SolutionService::ComputeScore(std::span<const PendingLetter> letters, const GameState& state) const
{
    return hintSelector_.Weights.ComputeScore(SolutionFeaturesHelper::ComputeFeatures(letters, state));
}

} // namespace Pelko::Impl::Engine::Ai
