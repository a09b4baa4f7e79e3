#include "game/Leaderboard/LeaderboardManager.h"

#include "game/Trophies/TrophyManager.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "tests/support/core/TestApplication.h"
#include "tests/support/network/LoopbackNetwork.h"
#include "tools/services/HttpServer.h"

namespace {

using namespace Game::Leaderboard;
using namespace Platform;
using namespace Testing;
using namespace testing;
using StandIn::Fault;
namespace Stats = Game::UserStatisticsHelper;

/// The stored trophies: the level of each by its period.
std::map<std::int64_t, int> Won()
{
    // Keyed by period, so the entries come out in period order, and a further trophy for a period
    // already present leaves the first entry as it is. The size therefore counts periods with a
    // trophy.
    std::map<std::int64_t, int> won;
    for (const Game::TrophyModel& trophy : Game::TrophyManager::Instance().Data().Trophies())
        won.emplace(trophy.PeriodId, trophy.Level);
    return won;
}

class Launches final : public TestApplication {
public:
    // A virtual call made while the base is being constructed would not reach this override, so
    // the first launch is announced here, once onLaunch_ is set.
    explicit Launches(std::function<void()> onLaunch) : onLaunch_(std::move(onLaunch)) { OnLaunched(); }

private:
    void OnLaunched() override
    {
        // Calling an empty std::function throws, hence the test.
        if (onLaunch_)
            onLaunch_();
    }
    std::function<void()> onLaunch_;
};

// GoogleTest builds a new fixture for each test, so the match count and the service's scores start
// afresh. The member order matters: App's launch callback already reads GamesStarted during
// construction, Services needs App's clock, and Server needs Services.
struct LeaderboardManagerTest : Test {
    LeaderboardManagerTest()
    {
        // Runs after App has launched once, so the service's addresses are in place only from here
        // on; tests call Initialize later than this.
        UseLoopbackNetwork(App.Web);
        App.Settings.Overlay(Server.SettingsJson());
    }

    void Launch() { Stats::SetGameStarted(GamesStarted); }

    // Asked for at each call, so no reference is kept across a relaunch.
    LeaderboardManager& Manager() { return LeaderboardManager::Instance(); }
    Status StatusNow() { return Manager().Info().Status; }

    // The assertion leaves only this function: after a timeout the test is marked as failed but
    // its next lines still run. Tests that must stop there assert on RunUntil directly.
    void ExpectStatus(Status status, Seconds limit = 120s)
    {
        ASSERT_TRUE(App.RunUntil([&] { return StatusNow() == status; }, limit))
            << "Waited for " << ToString(status) << ", and it stayed " << ToString(StatusNow());
    }

    /// A match from start to end.
    void PlayMatch(bool won)
    {
        // The count is read back after the match, so that the launch callback hands the current
        // number to the next launch instead of the one the test began with.
        Stats::AddStartGamePlayerStat();
        App.RunFor(1s);
        Stats::AddEndGamePlayerStat(Pelko::Engine::AiLevel(1), won);
        GamesStarted = Stats::GetRealGameStarted();
    }

    /// A player past the matches that a group needs wins one and joins a group; gives the player's id.
    std::string JoinAGroup()
    {
        // Both the field and the statistics are set, as the application has already launched with
        // 9. The winning match is needed to get from NotInGroup to InGroup, and it scores a point
        // itself, so tests that need a known total set the score afterwards.
        GamesStarted = 20;
        Stats::SetGameStarted(GamesStarted);
        Manager().Initialize("leaderboard.defaultName");
        ExpectStatus(Status::NotInGroup);
        PlayMatch(true);
        ExpectStatus(Status::InGroup);
        return Manager().UserId();
    }

    // One short of the tenth match: the first PlayMatch brings it to 10.
    int GamesStarted = 9;
    Launches App{[this] { Launch(); }};
    StandIn::Services Services{App.Clock, {.Period = 600s, .Break = 60s, .Rivals = 4}};
    StandIn::HttpServer Server{Services};
};

TEST_F(LeaderboardManagerTest, FromTheTenthMatchToATrophy)
{
    Manager().Initialize("leaderboard.defaultName");
    ExpectStatus(Status::WaitForMinLevel);
    EXPECT_THAT(Services.Requests("/Leaderboard"), IsEmpty()) << "nothing is asked before the tenth match";

    // The point is reported as added before the group is joined, and the total of 1 below shows
    // that it arrives with the joining.
    PlayMatch(true);
    EXPECT_TRUE(Manager().EndGameScoreAdded()) << "the tenth match is the first that scores";
    ExpectStatus(Status::InGroup);
    EXPECT_TRUE(Manager().CanShowLeaderboardHelp());
    EXPECT_TRUE(Manager().CanShowLeaderboardStarted());
    EXPECT_EQ(Services.TotalScore(Manager().UserId()), 1);

    PlayMatch(false);
    EXPECT_FALSE(Manager().EndGameScoreAdded());
    Services.SetScore(Manager().UserId(), 50);

    // Stops shortly before the 600 s period ends; the 30 s that follow reach past its end, to 620
    // s, and catch the short wait for the result.
    App.RunFor(590s);
    ASSERT_TRUE(App.RunUntil([&] { return StatusNow() == Status::WaitForResult; }, 30s));
    ExpectStatus(Status::HasResult);
    const ResultPeriodData result = Manager().Info().ResultPeriodData;
    EXPECT_EQ(result.SeasonId, 1);
    EXPECT_THAT(Won(), ElementsAre(Pair(result.PeriodId, Game::TrophyModel::Gold)));
    EXPECT_THAT(Services.Requests("/Leaderboard/SetResultDisplayed"), IsEmpty()) << "until the player has seen it";

    // A match between two periods scores nothing.
    PlayMatch(true);
    EXPECT_FALSE(Manager().EndGameScoreAdded());

    Manager().SetLastResultAcknowledge(true);
    ASSERT_TRUE(App.RunUntil([&] { return !Services.Requests("/Leaderboard/SetResultDisplayed").empty(); }, 10s));
    ExpectStatus(Status::None);
    // The break lasts 60 s, so 70 s is enough for the next period to open.
    ExpectStatus(Status::NotInGroup, 70s);
    EXPECT_THAT(Won(), SizeIs(1));
    EXPECT_THAT(App.Log.Errors(), IsEmpty());
}

TEST_F(LeaderboardManagerTest, OutagesAndARelaunchLoseNoPointAndCountNoneTwice)
{
    const std::string me = JoinAGroup();
    Services.SetScore(me, 40);

    // The known period stays known while the service is away: its points are queued and sent later.
    Services.Break("/", Fault::Unavailable);
    PlayMatch(true);
    EXPECT_TRUE(Manager().EndGameScoreAdded());
    Services.Heal();
    Services.Break("/", Fault::Garbage);
    PlayMatch(true);
    App.RunFor(1s);
    App.Relaunch(Exit::Killed);

    Services.Heal();
    LeaderboardManager::Instance().Initialize("leaderboard.defaultName");
    ExpectStatus(Status::InGroup);
    // 40 set on the service, plus one win during each of the two faults, makes 42. The further 120
    // s give a repeated delivery time to show up.
    ASSERT_TRUE(App.RunUntil([&] { return Services.TotalScore(me) == 42; }, 120s)) << Services.TotalScore(me);
    App.RunFor(120s);
    EXPECT_EQ(Services.TotalScore(me), 42) << "each point once";

    // 503s become maintenance, with waits that double; the result is not missed for it.
    Services.Break("/Leaderboard/GetUserStatus", Fault::Unavailable, 2);
    ExpectStatus(Status::ServerMaintenance, 700s);
    ExpectStatus(Status::NotInGroup, 400s);
    App.Relaunch();
    LeaderboardManager::Instance().Initialize("leaderboard.defaultName");
    ExpectStatus(Status::NotInGroup);
    App.RunFor(30s);
    EXPECT_THAT(Won(), SizeIs(1)) << "one trophy, whatever was asked again";
    // This test never acknowledges the result itself; the one request comes from the next period
    // starting.
    EXPECT_THAT(Services.Requests("/Leaderboard/SetResultDisplayed"), SizeIs(1));
}

TEST_F(LeaderboardManagerTest, AWinStillUnansweredWhenTheGameQuitsOrIsKilledScoresOnceAtTheNextLaunch)
{
    const std::string me = JoinAGroup();

    for (const Exit exit : {Exit::Orderly, Exit::Killed}) {
        const double before = Services.TotalScore(me);
        // Earlier posts stay in the list, so only growth beyond this number shows that the new win
        // has been sent.
        const std::size_t posted = Services.Requests("/Leaderboard/AddScore").size();
        Services.Break("/Leaderboard/AddScore", Fault::Stall);
        App.Web.WaitsForNetwork = false;
        PlayMatch(true);
        ASSERT_TRUE(App.RunUntil([&] { return Services.Requests("/Leaderboard/AddScore").size() > posted; }, 10s));
        // The relaunch comes while the post is still unanswered, so the game cannot know whether
        // the point counted. With a total of 1 before the first pass, exactly 2 is expected after
        // it.
        App.Relaunch(exit);

        Services.Heal();
        App.Web.WaitsForNetwork = true;
        LeaderboardManager::Instance().Initialize("leaderboard.defaultName");
        ExpectStatus(Status::InGroup);
        EXPECT_TRUE(App.RunUntil([&] { return Services.TotalScore(me) > before; }, 120s)) << "the point is lost";
        App.RunFor(120s);
        EXPECT_EQ(Services.TotalScore(me), before + 1) << "each point once";
    }
}

TEST_F(LeaderboardManagerTest, AWinWhileTheSeasonsAreFetchedWhenTheGameQuitsOrIsKilledScoresOnceAtTheNextLaunch)
{
    // Periods that outlast the ten minutes for which the seasons are kept.
    StandIn::Services services{App.Clock, {.Period = 7200s, .Rivals = 4}};
    const StandIn::HttpServer server{services};
    App.Settings.Overlay(server.SettingsJson());
    const std::string me = JoinAGroup();

    for (const Exit exit : {Exit::Orderly, Exit::Killed}) {
        SCOPED_TRACE(exit == Exit::Orderly ? "quit" : "killed");
        // 660 s is past the 600 s for which the seasons are kept, so the next win has to fetch
        // them again and meets the stall.
        App.RunFor(660s);
        const double before = services.TotalScore(me);
        const std::size_t fetched = services.Requests("/Config/GetActiveSeasons").size();
        services.Break("/Config/GetActiveSeasons", Fault::Stall);
        App.Web.WaitsForNetwork = false;
        PlayMatch(true);
        ASSERT_TRUE(App.RunUntil([&] { return services.Requests("/Config/GetActiveSeasons").size() > fetched; }, 10s));
        App.RunFor(1.5s);
        App.Relaunch(exit);

        services.Heal();
        App.Web.WaitsForNetwork = true;
        LeaderboardManager::Instance().Initialize("leaderboard.defaultName");
        ExpectStatus(Status::InGroup);
        EXPECT_TRUE(App.RunUntil([&] { return services.TotalScore(me) > before; }, 120s)) << "the point is lost";
        App.RunFor(120s);
        EXPECT_EQ(services.TotalScore(me), before + 1) << "each point once";
    }
}

TEST_F(LeaderboardManagerTest, AResultIsAcknowledgedOnlyOnceItsTrophyIsStored)
{
    Services.SetScore(JoinAGroup(), 50);

    Services.Break("/Config/GetSeason", Fault::Fail);
    App.RunFor(600s);
    ExpectStatus(Status::HasResult);
    Manager().SetLastResultAcknowledge(true);
    // Covers the 60 s break and a good part of the next period, so neither the player's
    // acknowledgement nor the new period may send the request while the trophy is missing.
    App.RunFor(200s);
    EXPECT_THAT(Won(), IsEmpty());
    EXPECT_THAT(Services.Requests("/Leaderboard/SetResultDisplayed"), IsEmpty());

    Services.Heal();
    ASSERT_TRUE(App.RunUntil([&] { return !Services.Requests("/Leaderboard/SetResultDisplayed").empty(); }, 700s));
    EXPECT_THAT(Won(), SizeIs(1));
}

TEST_F(LeaderboardManagerTest, ATrophyThatTheDiskRefusedIsNeitherShownNorAcknowledgedAndComesOnceAtTheNextTry)
{
    Services.SetScore(JoinAGroup(), 50);
    App.RunFor(590s);
    // A full disk, from before the result comes.
    App.Files.FailWhen(
        [](Testing::FileOperation operation, const Path&) { return operation == Testing::FileOperation::Rename; });
    ExpectStatus(Status::HasResult, 30s);
    Manager().SetLastResultAcknowledge(true);
    App.RunFor(200s); // into the next period, which would acknowledge the result as well
    EXPECT_THAT(Won(), IsEmpty());
    EXPECT_FALSE(Game::TrophyManager::Instance().HasNewTrophy()) << "no dot for a trophy that is not stored";
    EXPECT_THAT(Services.Requests("/Leaderboard/SetResultDisplayed"), IsEmpty());
    EXPECT_THAT(App.Log.Errors(), Contains(HasSubstr("was not stored; its result stays pending")));

    // Killed while the disk still refuses, so the trophy can only come from the next launch.
    App.Relaunch(Exit::Killed);
    App.Files.Heal();
    LeaderboardManager::Instance().Initialize("leaderboard.defaultName");
    ASSERT_TRUE(App.RunUntil([&] { return !Services.Requests("/Leaderboard/SetResultDisplayed").empty(); }, 120s));
    EXPECT_THAT(Won(), SizeIs(1));
    EXPECT_TRUE(Game::TrophyManager::Instance().HasNewTrophy());
    // Another launch makes the count rest on what was read from disk, not on what was in memory.
    App.Relaunch(Exit::Killed);
    EXPECT_THAT(Won(), SizeIs(1)) << "on disk, once";
}

TEST_F(LeaderboardManagerTest, AnAcknowledgementCoversOnlyTheResultThatWasShown)
{
    Services.SetScore(JoinAGroup(), 50);
    ExpectStatus(Status::HasResult, 620s);
    const std::int64_t first = Manager().Info().ResultPeriodData.PeriodId;

    // The player has seen it, but the service is away until the next period runs, which acknowledges it.
    Services.Break("/Leaderboard/GetUserStatus", Fault::Unavailable);
    Manager().SetLastResultAcknowledge(true);
    ExpectStatus(Status::ServerMaintenance);
    Services.Heal();
    ExpectStatus(Status::NotInGroup, 120s);
    ASSERT_TRUE(App.RunUntil([&] { return !Services.Requests("/Leaderboard/SetResultDisplayed").empty(); }, 10s));

    PlayMatch(true);
    ExpectStatus(Status::InGroup);
    Services.SetScore(Manager().UserId(), 50);
    ExpectStatus(Status::HasResult, 620s);
    EXPECT_NE(Manager().Info().ResultPeriodData.PeriodId, first);
    // 30 s stays inside the 60 s break. A longer run would reach the next period, which
    // acknowledges a result by itself. The single request counted below belongs to the first
    // period.
    App.RunFor(30s);
    EXPECT_EQ(StatusNow(), Status::HasResult) << "the later result waits to be shown";
    EXPECT_THAT(Services.Requests("/Leaderboard/SetResultDisplayed"), SizeIs(1));
}

TEST_F(LeaderboardManagerTest, StaysOffWithoutAddresses)
{
    App.Settings.Overlay(R"({"userServiceUrl": "", "leaderboardServiceUrl": ""})");
    // Well past the tenth match, so a low match count cannot be what keeps the manager quiet.
    GamesStarted = 20;
    Stats::SetGameStarted(GamesStarted);
    Manager().Initialize("leaderboard.defaultName");
    PlayMatch(true);
    App.RunFor(10s);
    EXPECT_EQ(StatusNow(), Status::Unknown);
    EXPECT_FALSE(Manager().IsEnabled());
    EXPECT_THAT(App.Web.Requests, IsEmpty());
    EXPECT_THAT(App.Log.Lines(), IsEmpty());
}

// Needs no application, as the function is static. An id shorter than sixteen units is used whole;
// of the twenty in the last case, "0123" falls away and "456789abcdefghij" remains.
TEST(LeaderboardDefaultName, NumberFromTheLastSixteenUnitsOfTheId)
{
    EXPECT_EQ(LeaderboardManager::GetUserDefaultNumber(""), 1);
    EXPECT_EQ(LeaderboardManager::GetUserDefaultNumber("abc"), 6177);
    EXPECT_EQ(LeaderboardManager::GetUserDefaultNumber("0123456789abcdefghij"), 2105);
}

} // namespace
