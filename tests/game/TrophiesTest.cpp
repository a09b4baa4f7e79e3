/*
 * Checks how won trophies are kept in the preferences: their binary form inside Base64 text, the
 * loading of damaged text, the rewards that are taken and the count of trophies already seen. The
 * helpers build the expected text byte by byte, apart from the manager, so a change of the stored
 * form fails here even if the manager can still read what it writes itself.
 */
#include "game/Trophies/TrophyManager.h"
#include "libs/gameservices/leaderboard/Seasons.h"
#include "platform/core/Encoding.h"
#include "tests/support/core/TestApplication.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace Testing;
using namespace std::chrono;

TrophyManager::Period PeriodOf(std::int64_t id, year_month_day start)
{
    return {.Id = id, .StartDate = sys_days(start)};
}

std::string Stored()
{
    return Platform::Prefs().GetString("Trophies");
}

using Platform::Bytes;

// One trophy takes 17 bytes: 8 for the start date in ticks, 8 for the period id and 1 for the
// level. The order of the writes is the order in the stored form.
Bytes StoredEntry(std::int64_t ticks, std::int64_t periodId, std::uint8_t level)
{
    Platform::BinaryWriter writer;
    writer.Write<std::int64_t>(ticks);
    writer.Write<std::int64_t>(periodId);
    writer.Write<std::uint8_t>(level);
    return Bytes(writer.Written().begin(), writer.Written().end());
}

Bytes operator+(Bytes first, const Bytes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The count is written as given and need not agree with the entries, which is how some of the
// damaged texts below are made.
std::string StoredList(std::int32_t count, const Bytes& entries)
{
    Platform::BinaryWriter writer;
    writer.Write<std::int32_t>(count);
    return Platform::ToBase64(Bytes(writer.Written().begin(), writer.Written().end()) + entries);
}

TEST(Trophies, AreKeptLatestPeriodFirstInTheStoredForm)
{
    TestApplication app;
    TrophyManager& trophies = TrophyManager::Instance();
    trophies.Gain(PeriodOf(42, 2026y / 3 / 1), "1");
    // Reward "1" is stored as level 0. The ticks are units of 100 nanoseconds from 1 January of
    // the year 1: 739,675 days of 864,000,000,000 ticks.
    EXPECT_EQ(Stored(), StoredList(1, StoredEntry(639'079'200'000'000'000, 42, 0)));
    // 4 bytes of count and one entry of 17 make 21.
    EXPECT_EQ(Platform::FromBase64(Stored()).size(), 21U);

    trophies.Gain(PeriodOf(7, 2026y / 1 / 1), "3");
    trophies.Gain(PeriodOf(9, 2026y / 2 / 1), "2");
    trophies.Gain(PeriodOf(10, 2026y / 2 / 1), "2");
    const std::string stored = Stored();
    // Period 9 already has its trophy, so a second gain changes nothing, though the date and the
    // reward differ.
    trophies.Gain(PeriodOf(9, 2027y / 1 / 1), "1");
    EXPECT_EQ(Stored(), stored);

    std::vector<std::pair<std::int64_t, int>> order;
    for (const TrophyModel& trophy : trophies.Data().Trophies())
        order.emplace_back(trophy.PeriodId, trophy.Level);
    // Periods 9 and 10 start on the same day and stay in the order in which they were gained.
    EXPECT_THAT(order, testing::ElementsAre(testing::Pair(42, 0), testing::Pair(9, 1), testing::Pair(10, 1),
                                            testing::Pair(7, 2)));

    app.Relaunch(Exit::Killed);
    EXPECT_EQ(TrophyManager::Instance().Data().Trophies().size(), 4U);
    EXPECT_EQ(TrophyManager::Instance().Data().Trophies().front().Date, sys_days(2026y / 3 / 1));
}

TEST(Trophies, LoadWhatCanBeReadAndLogTheRest)
{
    const Bytes good = StoredEntry(639'079'200'000'000'000, 1, 0);
    // A count of 3 with two entries loads both and logs once, and ticks of -5 cost their own entry
    // but not the good one after it. A count of zero or less is an empty list without a log line.
    // "AAA=" decodes to 2 bytes, too few for the 4 of the count.
    const struct {
        std::string Text;
        std::size_t Loaded;
        int LogLines;
    } cases[] = {
        {StoredList(3, good + StoredEntry(639'079'200'000'000'000, 2, 1)), 2, 1},
        {StoredList(2'000'000'000, good), 1, 1},
        {StoredList(-1, good), 0, 0},
        {StoredList(0, {}), 0, 0},
        {StoredList(2, StoredEntry(-5, 3, 0) + good), 1, 1},
        {"not Base64!", 0, 1},
        {"AAA=", 0, 1},
    };
    for (const auto& stored : cases) {
        TestApplication app;
        Platform::Prefs().SetString("Trophies", stored.Text);
        app.Log.Clear();
        EXPECT_EQ(TrophyManager::Instance().Data().Trophies().size(), stored.Loaded) << stored.Text;
        EXPECT_EQ(app.Log.Errors().size(), stored.LogLines) << stored.Text;
    }
}

TEST(Trophies, TakeOnlyTheThreeRewards)
{
    TestApplication app;
    TrophyManager& trophies = TrophyManager::Instance();
    for (const std::string reward : {"", "4", "word", "0"})
        trophies.Gain(PeriodOf(1, 2026y / 1 / 1), reward);
    EXPECT_FALSE(trophies.HasTrophy());
    EXPECT_FALSE(Platform::Prefs().HasKey("Trophies"));
    EXPECT_EQ(app.Log.Count("Unknown reward: "), 3);
    EXPECT_EQ(app.Log.Count("Unknown reward: word"), 1);
}

TEST(Trophies, AreNewUntilTheScreenShowsThem)
{
    TestApplication app;
    TrophyManager& trophies = TrophyManager::Instance();
    EXPECT_FALSE(trophies.GetUnseenTrophy().HasValue);
    trophies.Gain(PeriodOf(1, 2026y / 1 / 1), "2");
    trophies.SeeTrophies();
    trophies.Gain(PeriodOf(2, 2026y / 2 / 1), "1");
    EXPECT_TRUE(trophies.HasNewTrophy());
    EXPECT_EQ(trophies.GetUnseenTrophy().PeriodId, 2);
    // A gain leaves the seen count at 1; the second trophy is new because there are now two
    // against it.
    EXPECT_EQ(Platform::Prefs().GetInt("TrophySeenCount"), 1);

    trophies.SeeTrophies();
    EXPECT_EQ(Platform::Prefs().GetInt("TrophySeenCount"), 2);
    EXPECT_FALSE(trophies.HasNewTrophy());
    EXPECT_FALSE(trophies.GetUnseenTrophy().HasValue);
    EXPECT_TRUE(trophies.HasTrophy());
}

} // namespace
} // namespace Game
