/*
 * Checks how filters are parsed and matched, and how the leaderboard client turns answers into
 * results. The filter tests need no server. The others put answers into Script, which are used up
 * in order, call the client and compare the result or the request bodies. Several of them show
 * that the client does work of its own on an answer: it filters, sorts and refuses.
 */
#include "ScriptedServer.h"

namespace {

using namespace Platform;
using namespace Tamrin::GameServices::Leaderboard;
using namespace Testing;
using namespace testing;

using LeaderboardClient = ScriptedServer;

TEST(Filters, AreFoundFromLeftToRight)
{
    // The scan takes a filter, goes on right behind it and skips what cannot start one. In
    // "a=b=c=d" it takes a=b, passes over the "=" and takes c=d; in "lang=fr-CA" the value ends at
    // the hyphen.
    for (const auto& [text, parsed] : std::initializer_list<std::pair<const char*, const char*>>{
             {",", "[]"},
             {"lang=fr;level!=3 a_1=b_2", "[lang=fr,level!=3,a_1=b_2]"},
             {"lang = fr", "[]"},
             {"lang=fr-CA", "[lang=fr]"},
             {"a=b=c", "[a=b]"},
             {"a=b=c=d", "[a=b,c=d]"},
             {"a==b a=!=b =c d=", "[]"}})
        EXPECT_EQ(FilterCollection(text).ToString(), parsed) << text;

    // A key of two million characters would expose a parser whose stack or backtracking grows with
    // the length of a run.
    const std::string run(2'000'000, 'k');
    EXPECT_EQ(FilterCollection(run + "=v").begin()->Key, run);
}

TEST(Filters, EachConditionNeedsAFactOfThePlayer)
{
    // "=" needs a fact with the same key and value, compared by case. "!=" needs a fact with the
    // same key and another value, so a missing key fails, and lang=en satisfies lang!=fr even
    // beside lang=fr. A player's own "!=" entry does not count as a fact.
    for (const auto& [season, player, matches] : std::initializer_list<std::tuple<const char*, const char*, bool>>{
             {"", "", true},
             {"lang=fr", "", false},
             {"lang=fr", "lang=FR", false},
             {"lang=fr,country=FR", "lang=fr", false},
             {"lang=fr,country=FR", "country=FR,lang=fr", true},
             {"lang!=fr", "lang=fr", false},
             {"lang!=fr", "country=FR", false},
             {"lang!=fr", "lang!=en", false},
             {"lang!=fr", "lang=fr,lang=en", true}})
        EXPECT_EQ(FilterCollection(season).Matches(FilterParser::Deserialize(player)), matches) << season << player;
}

TEST_F(LeaderboardClient, ReadsTheSeasonsThatAllowThePlayer)
{
    // Season 1 is dropped for its filter. In season 2 the period with ID 0 reads as none, as does
    // the reward -3, and the next periods are sorted by time to start, 100 before 300.
    const std::string answer = Ok(R"({"s":1,"cs":[{"sid":1,"f":"lang=de"},
        {"sid":2,"f":"lang=fr","srs":90,"set":86400,"lt":1,"cp":{"id":0},
         "np":[{"id":7,"tts":300,"rid":-3},{"id":8,"tts":100,"rid":7}]}]})");
    Script = {answer, answer};
    const auto ask = [this](std::vector<Filter> filters) {
        return App.Await(Clients().Leaderboard.GetActiveSeasonsAsync("g", LeaderboardType::Individual, filters));
    };

    EXPECT_EQ(Format("{0}", ask({{"lang", "fr"}})),
              "Status: Ok, CurrentSeasons: [{Id: 2, Filters: [lang=fr], RemainingTime: 00:01:30, "
              "StartDate: 1970-01-01 00:00:00, EndDate: 1970-01-02 00:00:00, LeaderboardConfigId: 0, "
              "LeaderboardType: Individual, LocalizationKey: , CurrentPeriod: Optional is Empty, NextPeriods: ["
              "{Id: 8, LocalizationKey: , TimeToStart: 00:01:40, Duration: 00:00:00, RewardId: 7}, "
              "{Id: 7, LocalizationKey: , TimeToStart: 00:05:00, Duration: 00:00:00, RewardId: }]}]");
    // Both seasons ask for a language, so a player without facts matches neither. The status then
    // changes to NoActiveSeason, although the server had reported seasons.
    EXPECT_THAT(ask({}), FieldsAre(GetActiveSeasonStatus::NoActiveSeason, IsEmpty()));
}

TEST_F(LeaderboardClient, AnAbsurdOrWronglyTypedValueFailsTheCall)
{
    // Out-of-range numbers must not wrap: 4294967296 is 2^32 and would become 0 if cut to 32 bits.
    // One bad value fails the whole call instead of dropping its season.
    for (const char* season : {R"({"srs":9223372036854775807})", R"({"set":-99999999999999})", R"({"sid":4294967296})",
                               R"({"sid":"1"})", R"({"sid":1.5})", R"({"cp":[]})", R"({"np":{}})", "null"}) {
        Script = {Ok(Format(R"({{"s":1,"cs":[{0}]}})", season))};
        EXPECT_THROW(App.Await(Clients().Leaderboard.GetActiveSeasonsAsync("g", LeaderboardType::Individual, {})),
                     FormatException)
            << season;
    }
}

// The seasons' answer is the deepest of ours: six levels, counting the envelope. A deeper one is refused before it
// costs its depth in memory and time.
TEST_F(LeaderboardClient, AnAnswerNestedDeeperThanAnyOfOursFailsTheCall)
{
    // The nesting sits in the member "x", beside a valid season. For a depth of 16 it holds 13
    // brackets, under the three outer levels.
    const auto answer = [](std::size_t depth) {
        const std::size_t inner = depth - 3; // The envelope, its result and the member's own array.
        return Ok(
            Format(R"({{"s":1,"cs":[{{"sid":1}}],"x":[{0}{1}]}})", std::string(inner, '['), std::string(inner, ']')));
    };
    const auto ask = [this] {
        return App.Await(Clients().Leaderboard.GetActiveSeasonsAsync("g", LeaderboardType::Individual, {}));
    };
    Script = {answer(16)};
    EXPECT_THAT(ask(), FieldsAre(GetActiveSeasonStatus::Ok, SizeIs(1)));
    // The first depth is one past the limit; the second, 16,777,216 levels, would overwhelm a
    // reader that recursed before it checked.
    for (const std::size_t depth : {17U, 16U << 20}) {
        Script = {answer(depth)};
        EXPECT_THROW(ask(), FormatException) << depth;
    }
}

TEST_F(LeaderboardClient, SortsTheRankings)
{
    const auto ids = [](const auto& scores) {
        std::string text;
        for (const auto& score : scores)
            text += score.UserId;
        return text;
    };
    LogIn();
    // In the group the higher score puts a first, and among equal scores the greater "lp" puts b
    // before c and d. In the period result rank 1 precedes the two entries of rank 2.
    Script = {
        Ok(R"({"gs":[{"uid":"c","s":1,"lp":1},{"uid":"d","s":1,"lp":1},{"uid":"b","s":1,"lp":2},{"uid":"a","s":2}]})"),
        Ok(R"({"sc":[{"uid":"b","rk":2},{"uid":"c","rk":2},{"uid":"a","rk":1}]})")};
    EXPECT_EQ(ids(App.Await(Clients().Leaderboard.GetCurrentGroupAsync("g", 1)).GroupScores), "abcd");
    EXPECT_EQ(ids(App.Await(Clients().Leaderboard.GetLastPeriodResultAsync("g", 1)).Scores), "abc");
}

TEST_F(LeaderboardClient, AsksForOneStatusAtATime)
{
    LogIn();
    // The first request is left hanging, and the one answer after it is for the last call, as the
    // cancelled one must not use it up.
    Script = {Stall, Ok()};
    CancellationSource impatient;
    const auto first = Clients().Leaderboard.GetUserStatusAsync("g", 3);
    const auto cancelled = Clients().Leaderboard.GetUserStatusAsync("g", 4, impatient.Token());
    auto last = Clients().Leaderboard.GetUserStatusAsync("g", std::nullopt);
    impatient.Cancel();
    App.RunFor(5s);
    EXPECT_TRUE(Is<OperationCanceledException>(cancelled.Error()));
    // After five seconds only the first request has gone out. The cancelled call ended while it
    // waited, so its season 4 never reaches the server.
    EXPECT_THAT(TakeBodies(), ElementsAre(R"({"gid":"g","sid":3})"));

    // The last call goes out once the first has timed out. Without a season its body has no "sid"
    // at all.
    App.Await(std::move(last));
    EXPECT_TRUE(Is<TimeoutException>(first.Error()));
    EXPECT_THAT(TakeBodies(), ElementsAre(R"({"gid":"g"})"));
}

} // namespace
