/*
 * Picks one move from a list, at random, by rating, by a share of the ranking, or by looking one
 * reply ahead. The rating selectors score moves with a `SolutionRater` built from the current
 * state. Two of them sort pooled pairs of rating and index through `Rank`, then use the index to
 * get back to the move. The result for a seed depends on how many random numbers are drawn and in
 * which order, so an added or moved draw changes the moves played.
 */
#include "engine/Impl/Ai/SolutionSelectors.h"

#include "engine/Impl/Utils/Shuffle.h"

#include <limits>

namespace Pelko::Impl::Engine::Ai {
namespace {

using Solutions = std::span<const Solution>;

// `lowest()` is the most negative double. `min()` would be the smallest positive normal one, and a
// rating of zero or less could never beat it.
constexpr double LowestRating = std::numeric_limits<double>::lowest();
constexpr double HighestRating = std::numeric_limits<double>::max();

/// Equal ratings keep the order of the list, so that a seed gives the same move with any library's sort.
bool RanksLower(RatedSolution a, RatedSolution b)
{
    // Neither rating being lower counts as equal, and then the larger index ranks higher. Of two
    // equal top moves at indices 1 and 4, the one at 4 ends up at the back, where the best is
    // taken.
    return IsRatedLower(a.Rating, b.Rating) || (!IsRatedLower(b.Rating, a.Rating) && a.Index < b.Index);
}

/// The moves from the worst to the best.
auto Rank(const Utils::ArrayPool<RatedSolution>& pool, Solutions solutions, const SolutionFeaturesWeights& weights,
          const GameState& state)
{
    auto ranking = pool.Rent();
    const SolutionRater rater(state);
    // The index goes along because sorting breaks the link between a rating's place and its move
    // in `solutions`.
    for (std::size_t i = 0; i < solutions.size(); ++i)
        ranking->push_back({rater.ComputeScore(solutions[i], weights), i});
    std::ranges::sort(*ranking, RanksLower);
    return ranking;
}

/// The choice among fewer than two moves.
std::optional<Solution> OnlyOne(Solutions solutions)
{
    return solutions.empty() ? std::nullopt : std::optional(solutions.front());
}

} // namespace

std::optional<Solution> RandomSolutionSelector::SelectSolution(Solutions solutions, const GameState&,
                                                               Platform::Random& random) const
{
    // A single move is returned without a draw, so it leaves the random sequence untouched.
    return solutions.size() < 2 ? OnlyOne(solutions) : solutions[random.Next(static_cast<int>(solutions.size()))];
}

std::optional<Solution> BestSolutionSelector::SelectSolution(Solutions solutions, const GameState& state,
                                                             Platform::Random& random) const
{
    if (solutions.size() < 2)
        return OnlyOne(solutions);

    std::optional<Solution> chosen;
    double best = LowestRating;
    const SolutionRater rater(state);
    for (const Solution& solution : solutions) {
        const double rating = rater.ComputeScore(solution, weights_);
        // The coin is tossed only on a tie. Among three equal best moves the third wins with 1/2
        // and the first two with 1/4 each, so later moves are favoured.
        if (rating > best || (rating == best && random.Next(2) == 0)) {
            chosen = solution;
            best = rating;
        }
    }
    return chosen;
}

std::optional<Solution> AverageSolutionSelector::SelectSolution(Solutions solutions, const GameState& state,
                                                                Platform::Random& random) const
{
    if (solutions.size() < 2)
        return OnlyOne(solutions);

    // Two moves have no thirds, so each stands for three of six.
    const int size = static_cast<int>(solutions.size());
    // With size 6 a third is 2, and indices 0 to 5 divided by 3 give 0, 0, 0, 1, 1, 1. The bad
    // third thus gives the worse move, the good third the better one, and the middle third either.
    // Size 2 itself would make a third of zero moves.
    const int index = size == 2 ? ComputeIndex(6, random) / 3 : ComputeIndex(size, random);
    const auto ranking = Rank(rankings_, solutions, weights_, state);
    return solutions[(*ranking)[index].Index];
}

int AverageSolutionSelector::ComputeIndex(int size, Platform::Random& random) const
{
    // Rounds down. Ten moves give thirds 0-2, 3-5 and 6-8, and index 9 is reached only by the
    // fall-through. With percentages 20, 50 and 20, a draw of 75 becomes 55, then 5, and lands in
    // 6-8; a draw of 95 passes all three and returns 9.
    const int third = size / 3;
    int draw = random.Next(100);
    int first = 0;
    for (const int percent : {percents_.Bad, percents_.Average, percents_.Good}) {
        if (draw < percent)
            return first + random.Next(third);
        draw -= percent;
        first += third;
    }
    return size - 1;
}

std::optional<Solution> ProspectSolutionSelector::SelectSolution(Solutions solutions, const GameState& state,
                                                                 Platform::Random& random) const
{
    if (solutions.empty())
        return std::nullopt;

    auto ranking = Rank(rankings_, solutions, weights_, state);
    // The best moves are at the back, so the tail is examined. With a limit of zero the tail is
    // empty and the plain ranking decides.
    const auto examined = std::span(*ranking).last(std::min<std::size_t>(solutions.size(), sizes_.MaxScoredSolutions));
    // The new value is a ratio, on another scale than the ratings outside the tail. That is why
    // only the tail is sorted again below.
    for (RatedSolution& rated : examined)
        rated.Rating = EvaluateSolution(solutions[rated.Index], rated.Rating, state, random);
    std::ranges::sort(examined, RanksLower);
    return solutions[ranking->back().Index];
}

double ProspectSolutionSelector::EvaluateSolution(const Solution& solution, double rating, const GameState& state,
                                                  Platform::Random& random) const
{
    const PendingRackLetters letters = SolutionHelper::GetPendingRackLetters(solution, state.Board, state.Rack);
    // Works on a new state and leaves `state` alone. `value()` throws if there is no resulting
    // state.
    GameState next = rules_.Play(state, letters, random).State.value();
    if (HasFlag(next.GameEvents, GameEventFlags::Won))
        return HighestRating;

    // The reply to the true refill counts as much as those to all the other refills together.
    double replies = ComputeMaxScore(next, random);
    for (int i = 0; i < sizes_.EvaluationsPerSolution; ++i) {
        RandomizeGameState(next, random);
        // Each reply is divided before it is added, so the sum of these terms is their average.
        // With a true reply of 20 and others of 10, 20, 30 and 20, `replies` is 20 + 20 = 40.
        replies += ComputeMaxScore(next, random) / sizes_.EvaluationsPerSolution;
    }
    // Equals the rating divided by the mean of the two halves: a rating of 30 against 40 gives 60
    // / 40 = 1.5.
    return (rating + rating) / replies;
}

double ProspectSolutionSelector::ComputeMaxScore(const GameState& state, Platform::Random& random) const
{
    double best = LowestRating;
    const SolutionRater rater(state);
    for (const Solution& reply : finder_.FindValidSolutions(state.Board, state.Rack, Lexicon::EveryLevel, random))
        best = std::max(best, rater.ComputeScore(reply, opponentWeights_));
    return best;
}

void ProspectSolutionSelector::RandomizeGameState(GameState& state, Platform::Random& random) const
{
    // Shuffles a copy, so the state's own bag stays the same for every round. The slots are
    // emptied first because the true refill or an earlier round has filled them.
    LetterBag bag = state.LetterBag;
    Utils::Shuffle(bag, random);
    for (const PendingRackLetter letter : state.LastPlayedMove->Letters)
        state.Rack[letter.RackIndex()] = RichLetter::Null;
    rules_.FillRack(bag, state.Rack, random);
}

} // namespace Pelko::Impl::Engine::Ai
