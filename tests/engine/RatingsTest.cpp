/*
 * Checks how ratings move after a game and how they choose the computer's level. The first test
 * gives EloHelper bare numbers, while the others go through GameService: one looks up levels in
 * the seven packaged bands, and the last builds a service from a copy of the packaged settings
 * with one part spoiled. Working on copies leaves the shared configuration as it was.
 */
#include "EngineTesting.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Pelko::Engine::AiConfigurationSO;
using Pelko::Engine::AiLevel;

TEST(RatingsTest, UpdatesByTheClassicRuleRoundingHalvesToEven)
{
    struct Case {
        double K, D;
        int Player, Opponent;
        bool Won;
        int Expected;
    };
    // With equal ratings the expected result is one half, so a K of 65 moves a player by 32.5:
    // 1032.5 goes to 1032 and 967.5 to 968, both even. Losing 130 from 100 stops at 0. With K and
    // D both zero the rating must stay as it is, although D then gives nothing to divide by.
    for (const Case& test : std::vector<Case>{
             {260, 2300, 1000, 1000, true, 1130},
             {260, 2300, 1000, 1000, false, 870},
             {65, 2300, 1000, 1000, true, 1032},
             {65, 2300, 1000, 1000, false, 968},
             {260, 2300, 100, 1500, false, 49},
             {260, 2300, 100, 100, false, 0},
             {0, 0, 700, 900, true, 700},
             {0, 0, 900, 700, false, 900},
             {0, 0, 800, 800, true, 800},
             {0, 0, 800, 800, false, 800},
         }) {
        const EloHelper helper{test.K, test.D};
        EXPECT_EQ(helper.ComputeElo(test.Player, test.Opponent, test.Won), test.Expected)
            << test.K << ' ' << test.D << ' ' << test.Player << ' ' << test.Opponent << ' ' << test.Won;
    }
}

TEST(RatingsTest, FindsTheBandOfARating)
{
    const auto service = MakeService({"AT"});
    const auto& bands = PackagedConfiguration().Ai.AiSelectors;
    ASSERT_EQ(bands.size(), 7U) << "seven bands";
    std::vector<int> elos;
    for (const auto& band : bands)
        elos.push_back(band.Elo);
    // The levels expected below are band indices, which only make sense if the ratings rise.
    ASSERT_TRUE(std::ranges::is_sorted(elos));

    EXPECT_EQ(service->GetAiLevel(elos[0] - 1), 0);
    EXPECT_EQ(service->GetAiLevel(elos[0]), 1) << "a band's own rating belongs to the next";
    EXPECT_EQ(service->GetAiLevel(150), 1) << "a new player meets level 1";
    EXPECT_EQ(service->GetAiLevel(elos[3]), 4);
    // Reaching a band's rating moves on to the next index, but the seventh band has no next, so
    // the level stays at 6.
    EXPECT_EQ(service->GetAiLevel(elos.back()), 6);
    EXPECT_EQ(service->GetAiLevel(1'000'000), 6);

    EXPECT_EQ(service->GetElo(AiLevel(2)), elos[2]);
    EXPECT_EQ(service->GetElo(AiLevel(200)), elos.back()) << "past the last band is the last";
}

TEST(RatingsTest, RefusesAComputerThatCannotPlay)
{
    const auto& packaged = PackagedConfiguration();
    const auto create = [&](AiConfigurationSO ai) {
        return GameService(Language::English, PackagedLetterSet(Language::English),
                           MakeLexicon(Language::English, {"AT"}), packaged.Rack, ai, {});
    };
    AiConfigurationSO noBands = packaged.Ai;
    noBands.AiSelectors.clear();
    EXPECT_THROW(create(noBands), Platform::ArgumentException);

    AiConfigurationSO negative = packaged.Ai;
    negative.AiSelectors.back().Prospect.MaxScoredSolutions = -1;
    EXPECT_THROW(create(negative), Platform::ArgumentException);

    AiConfigurationSO negativePercent = packaged.Ai;
    negativePercent.HintSelector.Percents.Bad = -5;
    EXPECT_THROW(create(negativePercent), Platform::ArgumentException);

    AiConfigurationSO unknownKind = packaged.Ai;
    // The word enum is needed because the member Kind hides the type of the same name.
    unknownKind.AiSelectors.front().Kind = static_cast<enum AiConfigurationSO::Selector::Kind>(4);
    EXPECT_THROW(create(unknownKind), Platform::ArgumentException);
}

} // namespace
} // namespace Testing
