/*
 * Checks how moves are rated and how the selectors and the solution service choose among them, on
 * positions whose results can be counted by hand. A move is a Solution that names its last cell
 * and holds its letters from last to first, and the helpers build moves in that form. Features are
 * counted for a move, then weighed into one rating; under ByLetters a longer word rates higher.
 * Where the choice is random, Choices repeats it with a fixed seed and the tests compare the
 * shares.
 */
#include "EngineTesting.h"
#include "engine/Impl/Ai/SolutionService.h"
#include "engine/Impl/Board/PendingLettersValidation.h"
#include "tools/bench/Positions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Testing {
namespace {

using namespace Ai;

/// A word of `length` A's across row `row`, from column 1: it touches no border, no vortex and no other word.
Solution Word(int row, int length)
{
    // The position of a move is its last cell, so a word from column 1 ends in the column equal to
    // its length: Word(3, 2) covers (1, 3) and (2, 3).
    std::vector<Letter> letters(length, Charsets::CharsetEN.ToLetter(u'A'));
    return {Position::At(length, row), Direction::Horizontal, CodedWord::Encode(letters)};
}

/// Rates a move by its letters alone.
constexpr auto ByLetters = SolutionFeaturesWeights::Create(1, 0, 0, 0);

/// How often each move of the list is chosen in 4,000 selections.
std::vector<int> Choices(const ISolutionSelector& selector, const std::vector<Solution>& moves)
{
    // The fixed seed gives the same counts on each run. A chosen move is located by equality, so
    // the list must hold no two equal moves: the later one would keep a count of 0.
    const GameState state = MakeState({}, "");
    Platform::Random random(17);
    std::vector<int> counts(moves.size());
    for (int i = 0; i < 4000; ++i)
        ++counts[std::ranges::find(moves, selector.SelectSolution(moves, state, random).value()) - moves.begin()];
    return counts;
}

TEST(SelectorsTest, RateAMoveByWhatItDoes)
{
    struct Case {
        const char* Name;
        Solution Move;
        SolutionFeatures Expected;
    };
    // Player one holds 3 stars and 20 points; the board holds player two's ZA at (1, 0) and (2, 0).
    GameState state = MakeState(MakeBoard({".za......", ".........", ".........", ".........", ".........", ".........",
                                           ".........", ".........", "........."}),
                                "");
    // A score is points, then stars. From 20 points the cases fall on both sides of a win: ATE
    // brings 3 and stops at 23, while ON brings 2 letters and the 3 stars and wins with 25.
    state.Scores = {{20, 3}, {0, 0}};
    const auto across = [](int x, int y, std::string_view word) {
        return Solution{Position::At(x, y), Direction::Horizontal, Encode(Language::English, word).Reverse()};
    };
    const auto down = [](int x, int y, std::string_view word) {
        return Solution{Position::At(x, y), Direction::Vertical, Encode(Language::English, word).Reverse()};
    };
    // AZAPS covers (0, 0) to (4, 0): 3 letters laid, 2 taken over, 3 stars held and 1 star covered
    // make 9 points. ATE covers 2 stars, which stay out of its points as it touches no vortex. For
    // ON, the O counts for the first column and the N for the first column and the last row, so
    // Edges is 2 + 1.
    const std::vector<Case> cases{
        {"a vortex cashes held and covered stars",
         across(4, 0, "AZAPS"),
         {.Points = 3 + 2 + 3 + 1, .Stolen = 2, .Bonus = 1, .Reset = true, .Win = true, .Edges = 3, .PrefixEdges = 3}},
        {"a plain move", across(5, 5, "AT"), {.Points = 2}},
        {"stars are held", down(1, 5, "ATE"), {.Points = 3, .Bonus = 2}},
        {"the corner of the first column and the last row counts on both borders",
         down(0, 8, "ON"),
         {.Points = 2 + 3, .Reset = true, .Win = true, .Edges = 3, .PrefixEdges = 2, .SuffixEdges = 1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        EXPECT_EQ(SolutionFeaturesHelper::ComputeFeatures(test.Move, state), test.Expected);
        EXPECT_EQ(SolutionRater(state).ComputeFeatures(test.Move), test.Expected);
    }
    // The four weights apply to points, stolen letters, bonus and reset in this order: 9 * 1, 2 *
    // 1, 1 * 0.5 and 7. The win adds its 100000 on top, and the edges add nothing.
    EXPECT_EQ(SolutionFeaturesWeights::Create(1, 1, 0.5, 7).ComputeScore(cases[0].Expected), 9 + 2 + 0.5 + 7 + 100000);
}

TEST(SelectorsTest, TheRaterAgreesWithTheRulesOnEveryMoveOfTheBenchmark)
{
    const LexiconData& data = PackagedLexicon(Language::English);
    const SolutionFinder finder(data);
    Platform::Random random(5);
    const auto positions =
        Pelko::Tools::Bench::ParsePositions(Platform::DiskFileSystem().ReadText(PELKO_BENCH_POSITIONS));
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Letters of both players, in stripes, so that moves steal across and along their words.
        GameState state = MakeState(positions[i].Board, "");
        state.Rack = positions[i].Rack;
        for (int index = 0; index < CellCount; ++index)
            if (const Cell cell = state.Board.Cells[index]; cell.HasLetter())
                state.Board.Cells[index] =
                    Cell(index % 3 == 0 ? CellOwner::PlayerOne : CellOwner::PlayerTwo, cell.Letter());
        // The player alternates, points run from 0 to 24 and stars from 0 to 3. At i = 27 it is
        // player two with 2 points and 3 stars.
        state.CurrentPlayerIndex = i % 2 == 0 ? PlayerIndex::One : PlayerIndex::Two;
        state.Scores[state.CurrentPlayerIndex] = {static_cast<std::uint8_t>(i % 25), static_cast<std::uint8_t>(i % 4)};

        const SolutionRater rater(state);
        for (const Solution& move : finder.FindValidSolutions(state.Board, state.Rack, Lexicon::EveryLevel, random)) {
            // The move is turned into rack slots and cells, as a player would lay them, and
            // validated. A refused move stops the test before the empty result is dereferenced.
            const auto letters = PendingLettersValidation::ValidatePending(
                state.Rack, SolutionHelper::GetPendingRackLetters(move, state.Board, state.Rack));
            ASSERT_TRUE(letters);
            ASSERT_EQ(rater.ComputeFeatures(move), SolutionFeaturesHelper::ComputeFeatures(*letters, state))
                << "position " << i + 1 << ", the move ending at " << int{move.Position.X} << ','
                << int{move.Position.Y};
        }
    }
}

TEST(SelectorsTest, TakeASingleMoveWithoutDrawing)
{
    const std::vector<Solution> one{Word(3, 2)};
    const GameState state = MakeState({}, "");
    const RandomSolutionSelector random;
    const BestSolutionSelector best(ByLetters);
    const AverageSolutionSelector average(ByLetters, {30, 30, 30});
    for (const ISolutionSelector* selector :
         std::initializer_list<const ISolutionSelector*>{&random, &best, &average}) {
        // Each selector gets a fresh generator with seed 1. Had the selection drawn from it, its
        // next bits would no longer match the first bits of another generator with that seed.
        Platform::Random generator(1);
        EXPECT_EQ(selector->SelectSolution(one, state, generator), one.front());
        EXPECT_EQ(generator.NextBits(), Platform::Random(1).NextBits()) << "no draw";
        EXPECT_FALSE(selector->SelectSolution({}, state, generator));
    }
}

TEST(SelectorsTest, TheBestSelectorBreaksTiesByCoinFlips)
{
    const BestSolutionSelector best(ByLetters);
    const auto two = Choices(best, {Word(1, 2), Word(2, 3), Word(3, 3)});
    EXPECT_EQ(two[0], 0);
    EXPECT_NEAR(two[2] / 4000.0, 0.5, 0.04);

    // The moves are compared in list order, with a flip at each tie. The first must survive two
    // flips, 1/2 * 1/2 = 0.25; the second must win one and survive one, also 0.25; the last needs
    // one, 0.5. The order of the list therefore matters.
    const auto three = Choices(best, {Word(1, 3), Word(2, 3), Word(3, 3)});
    EXPECT_NEAR(three[0] / 4000.0, 0.25, 0.04);
    EXPECT_NEAR(three[1] / 4000.0, 0.25, 0.04);
    EXPECT_NEAR(three[2] / 4000.0, 0.5, 0.04);
}

TEST(SelectorsTest, TheAverageSelectorDrawsFromThirds)
{
    // Ratings in no order; the worst third is the two of length 1 and the one of length 2.
    const std::vector<Solution> nine{Word(1, 5), Word(2, 2), Word(3, 7), Word(4, 3), Word(5, 6),
                                     Word(6, 4), Word(7, 8), Word(1, 1), Word(2, 1)};
    const std::vector<int> lengthOf{5, 2, 7, 3, 6, 4, 8, 1, 1};

    // The worst third is drawn from evenly, about 1,333 times for each of its three moves. The two
    // words of length 1 lie in different rows, so that Choices can tell them apart.
    const auto worst = Choices(AverageSolutionSelector(ByLetters, {100, 0, 0}), nine);
    for (std::size_t i = 0; i < nine.size(); ++i) {
        if (lengthOf[i] <= 2)
            EXPECT_NEAR(worst[i] / 4000.0, 1.0 / 3, 0.04) << i;
        else
            EXPECT_EQ(worst[i], 0) << i;
    }
    const auto rest = Choices(AverageSolutionSelector(ByLetters, {0, 0, 0}), nine);
    EXPECT_EQ(rest[6], 4000) << "what the percentages leave goes to the best";

    // Two moves do not divide into three parts, so the thirds overlap: the worst is the 2-letter
    // word, the middle holds both, and the best is the 3-letter word.
    const std::vector<Solution> two{Word(1, 3), Word(2, 2)};
    EXPECT_EQ(Choices(AverageSolutionSelector(ByLetters, {100, 0, 0}), two)[1], 4000);
    const auto middle = Choices(AverageSolutionSelector(ByLetters, {0, 100, 0}), two);
    EXPECT_NEAR(middle[0] / 4000.0, 0.5, 0.04);
    EXPECT_EQ(Choices(AverageSolutionSelector(ByLetters, {0, 0, 100}), two)[0], 4000);
}

TEST(SelectorsTest, SelectorsCopeWithHugeListsAndRatingsThatAreNotANumber)
{
    std::vector<Solution> many;
    for (int i = 0; i < 10'000; ++i)
        many.push_back(Word(1 + i % 7, 1 + i % 8));
    const GameState state = MakeState({}, "");
    Platform::Random random(1);
    EXPECT_TRUE(AverageSolutionSelector(ByLetters, {10, 20, 30}).SelectSolution(many, state, random));
    EXPECT_EQ(BestSolutionSelector(ByLetters).SelectSolution(many, state, random)->Letters.Length(), 8);

    const auto notANumber = SolutionFeaturesWeights::Create(std::numeric_limits<double>::quiet_NaN(), 0, 0, 0);
    EXPECT_TRUE(AverageSolutionSelector(notANumber, {10, 20, 30}).SelectSolution(many, state, random));
    // A plain < is false both ways when one side is NaN, which breaks the ordering that a sort
    // relies on. Here NaN ranks below a number, even below -1e300.
    EXPECT_TRUE(IsRatedLower(std::nan(""), -1e300));
    EXPECT_FALSE(IsRatedLower(-1e300, std::nan("")));

    std::vector<double> ratings(9000);
    std::iota(ratings.begin(), ratings.end(), 0.0);
    EXPECT_EQ(SolutionService::CutPoints(ratings), (ScoresDistribution{1800, 3600, 5400, 7200}));
}

// CAT lays 1 letter and takes 2, a rating of 3; CATT lays 2 and takes 2, a rating of 4. By that
// alone CATT would be chosen, so the choice of CAT shows that the reply was weighed.
TEST(SelectorsTest, TheLookAheadAvoidsAMoveThatLeavesTheOpponentAGoodReply)
{
    // CATT takes the last two letters, and leaves no reply; CAT leaves the T, which makes CATT.
    const LexiconData data = MakeLexicon(Language::English, {"AT", "CAT", "CATT"});
    const Pelko::Engine::RackConfigurationSO limits;
    const GameRules rules(Language::English, PackagedLetterSet(Language::English), data.Lexicon, limits);
    const SolutionFinder finder(data);
    GameState state =
        MakeState(MakeBoard({".........", ".........", ".........", ".........", "....at..."}), "CT_____");
    const auto across = [](int x, std::string_view word) {
        return Solution{Position::At(x, 4), Direction::Horizontal, Encode(Language::English, word).Reverse()};
    };
    const std::vector<Solution> moves{across(5, "CAT"), across(6, "CATT")};

    Platform::Random random(2);
    const ProspectSolutionSelector lookingAhead(rules, finder, ByLetters, ByLetters, {10, 0});
    EXPECT_EQ(lookingAhead.SelectSolution(moves, state, random), moves[0]) << "CATT leaves the opponent nothing, "
                                                                              "which its value takes for the worst";
    // This selector differs from the one above in one number, 0 against 10, and that alone turns
    // the choice to CATT.
    const ProspectSolutionSelector notLooking(rules, finder, ByLetters, ByLetters, {0, 0});
    EXPECT_EQ(notLooking.SelectSolution(moves, state, random), moves[1]);

    // A move that wins is taken whatever the reply.
    state.Scores.One.Points = 21;
    // CATT now reaches 21 + 4 = 25 points, while CAT would stop at 24.
    EXPECT_EQ(lookingAhead.SelectSolution(moves, state, random), moves[1]);
}

// The lists are ascending and without repeats. From six ratings on, cut k is the rating at index n
// * k / 5, rounded down: for the seven ratings 0 to 6 that gives 1.4, 2.8, 4.2 and 5.6, so 1, 2, 4
// and 5.
TEST(SelectorsTest, CutsTheWordGaugeAtTheFifthsOfTheDistinctRatings)
{
    const auto cuts = [](std::vector<double> ratings) { return SolutionService::CutPoints(ratings); };
    EXPECT_EQ(cuts({}), (ScoresDistribution{0, 0, 0, 0}));
    EXPECT_EQ(cuts({4}), (ScoresDistribution{0, 0, 0, 0}));
    // With two ratings the lower one becomes the last cut and the other cuts are 0, so that the
    // higher rating lies above all four. With three or four ratings some cuts repeat.
    EXPECT_EQ(cuts({4, 9}), (ScoresDistribution{0, 0, 0, 4}));
    EXPECT_EQ(cuts({1, 2, 3}), (ScoresDistribution{1, 1, 2, 2}));
    EXPECT_EQ(cuts({1, 2, 3, 4}), (ScoresDistribution{1, 2, 2, 3}));
    EXPECT_EQ(cuts({1, 2, 3, 4, 5}), (ScoresDistribution{1, 2, 3, 4}));
    EXPECT_EQ(cuts({3, 5, 8, 10, 12, 15}), (ScoresDistribution{5, 8, 10, 12}));
    EXPECT_EQ(cuts({0, 1, 2, 3, 4, 5, 6}), (ScoresDistribution{1, 2, 4, 5}));
    EXPECT_EQ(cuts({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), (ScoresDistribution{2, 4, 6, 8}));
}

TEST(SelectorsTest, TheServiceGaugesAllWordsAndPlaysOnlyThoseOfItsBand)
{
    auto service = MakeService({"AT", "TA/4", "CAT/4"});
    Platform::Random random(3);

    // Only AT is everyday: the everyday bands play it, and the gauge counts all three words.
    GameState state = MakeState({}, "CAT____", "EEEEEEE");
    for (int level = 0; level < 2; ++level) {
        const GameState next = service->PlaySync(state, AiLevel(level), random);
        EXPECT_EQ(next.GameEvents, GameEventFlags::WordPlayed);
        // CAT would lay 3 letters, so a move of 2 shows that the level kept it out.
        EXPECT_EQ(next.LastPlayedMove->Letters.Count(), 2);
    }
    const ScoresDistribution cuts = service->ComputeScoresDistributionSync(state, random);
    EXPECT_EQ(cuts, (ScoresDistribution{0, 0, 0, 2})) << "two distinct ratings: 2 for AT and TA, 3 for CAT";

    // No move: the computer passes and there is no suggestion.
    GameState stuck = MakeState({}, "XQZ____", "EEEEEEE");
    EXPECT_EQ(service->PlaySync(stuck, AiLevel(6), random).GameEvents, GameEventFlags::Passed);
    EXPECT_EQ(service->SuggestSync(stuck, random).Count(), 0);
    EXPECT_EQ(service->ComputeScoresDistributionSync(stuck, random), ScoresDistribution{});
}

} // namespace
} // namespace Testing
