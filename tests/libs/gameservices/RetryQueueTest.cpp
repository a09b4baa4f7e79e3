/*
 * Checks that scores outlive failed sends, cancellations and the end of the game, and are then
 * sent as sums without being counted twice. Most tests script the server's answers, add scores and
 * let SentAfterRelaunch end the game, log in and collect what the retries send. TakeBodies hands
 * over the requests since its last call, so tests also use it to discard those they do not care
 * about. Records belong to the user who was logged in when they were added.
 */
#include "ScriptedServer.h"
#include "libs/gameservices/leaderboard/LeaderboardService.h"

namespace {

using namespace Platform;
using namespace Tamrin::GameServices::Leaderboard;
using namespace Testing;
using namespace testing;

struct ScoreQueue : ScriptedServer {
    static auto Add(std::vector<int> seasonIds, double score, CancellationToken token = {})
    {
        return Clients().Leaderboard.AddScoreAsync("g", std::move(seasonIds), score, std::move(token));
    }

    // Scores are written with one decimal, so 3 appears as 3.0 in the body.
    static std::string Sent(int seasonId, double score)
    {
        return Format(R"({{"gid":"g","sid":{0},"s":{1:F1}}})", seasonId, score);
    }

    /// What the next launch sends to a server that accepts everything.
    std::vector<std::string> SentAfterRelaunch(const std::string& userId = "me", Exit exit = Exit::Killed)
    {
        App.Relaunch(exit);
        // This replaces whatever the test left in its script, so no leftover stall or drop can hit
        // the retries.
        Script.assign(10, Ok());
        LogIn(userId);
        App.RunFor(61s);
        return TakeBodies();
    }
};

TEST_F(ScoreQueue, RefusesWhatCouldNeverBeSent)
{
    EXPECT_THROW(App.Await(Add({1}, 1)), Tamrin::GameServices::User::UserNotAuthenticatedException);
    LogIn();
    EXPECT_THROW(App.Await(Add({1}, -1)), ArgumentOutOfRangeException);
    EXPECT_THROW(App.Await(Add({1}, std::nan(""))), ArgumentOutOfRangeException);
    EXPECT_THROW(App.Await(Add({}, 1)), ArgumentOutOfRangeException);
    // None of the four refused calls may leave a record, or it would be sent here.
    EXPECT_THAT(SentAfterRelaunch(), IsEmpty());
}

TEST_F(ScoreQueue, KeepsTheSeasonsThatWereNotReachedForTheirOwnUser)
{
    LogIn();
    // Season 1 is accepted, season 2 loses its connection and season 3 is not tried. The next call
    // fails as well, because the script is used up.
    Script = {Ok(), Drop};
    EXPECT_THROW(App.Await(Add({1, 2, 3}, 1)), WebRequestException);
    EXPECT_THROW(App.Await(Add({2}, 2)), WebRequestException);

    EXPECT_THAT(SentAfterRelaunch("somebody else"), IsEmpty());
    // Season 2 gets 1 + 2 = 3 in one request and season 3 its single point. The login of another
    // user in between neither sent nor removed them.
    EXPECT_THAT(SentAfterRelaunch(), ElementsAre(Sent(2, 3), Sent(3, 1)));
    EXPECT_THAT(SentAfterRelaunch(), IsEmpty());
}

TEST_F(ScoreQueue, SeasonsWithoutAnAnswerWhenTheGameEndsAreSentAtTheNextLaunch)
{
    for (const Exit exit : {Exit::Orderly, Exit::Killed}) {
        LogIn();
        // Season 1 is answered, season 2 hangs and season 3 waits behind it, so the last two are
        // still owed when the game ends.
        Script = {Ok(), Stall};
        const auto sending = Add({1, 2, 3}, 1);
        App.RunFor(1s);
        TakeBodies();
        EXPECT_THAT(SentAfterRelaunch("me", exit), ElementsAre(Sent(2, 1), Sent(3, 1)));
    }
}

TEST_F(ScoreQueue, ACancelledSendMayNotHaveArrivedAndAWaitingOneWouldLoseItsScore)
{
    LogIn();
    Script = {Ok(), Stall};
    CancellationSource source;
    const auto sending = Add({1, 2, 3}, 1, source.Token());
    const auto waiting = Add({4}, 1, source.Token());
    App.RunFor(1s);
    // One source cancels both calls. Season 2 has its request out, while 3 and 4 have not been
    // sent; all three must remain queued, and only season 1 is settled.
    source.Cancel();
    App.RunFor(1s);
    EXPECT_THAT(SentAfterRelaunch(), ElementsAre(Sent(2, 1), Sent(3, 1), Sent(4, 1)));
}

TEST_F(ScoreQueue, AScoreQueuedBeforeItsSeasonsCameCountsOnceInEachOfThem)
{
    struct Case {
        const char* Name;
        std::vector<int> Known;
        std::vector<int> Came;
    };
    // The seasons that came replace those known at queueing. In the second case the score goes to
    // 2 and 3, and nothing is sent to 1.
    const std::vector<Case> cases{
        {"the same seasons", {1, 2}, {1, 2}},
        {"seasons that changed", {1, 2}, {2, 3}},
        {"no season known yet", {}, {1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        LogIn();
        auto queued = Clients().Leaderboard.QueueScore("g", test.Known, 1);
        auto& service = dynamic_cast<LeaderboardService&>(Clients().Leaderboard);
        App.Await(service.RetryFailedAddScores());
        EXPECT_THAT(TakeBodies(), IsEmpty()) << "a cycle while the seasons are asked for leaves the score alone";

        // The first request gets no answer, so every season that came is still owed at the next
        // launch.
        Script = {Stall};
        const auto sending = Clients().Leaderboard.AddScoreAsync(std::move(queued), test.Came);
        App.RunFor(1s);
        TakeBodies();
        std::vector<std::string> expected;
        for (const int seasonId : test.Came)
            expected.push_back(Sent(seasonId, 1));
        EXPECT_THAT(SentAfterRelaunch(), UnorderedElementsAreArray(expected));
        EXPECT_THAT(SentAfterRelaunch(), IsEmpty());
    }
}

TEST_F(ScoreQueue, AScoreQueuedBeforeAnySeasonWasKnownWaitsForTheSeasonsOfTheNextScore)
{
    LogIn();
    // Each round leaves one point without a season, which makes two points waiting after the loop.
    for (const Exit exit : {Exit::Orderly, Exit::Killed}) {
        // The seasons never came: it is left to the retries, which have nowhere to send it.
        Clients().Leaderboard.QueueScore("g", {}, 1);
        EXPECT_THAT(SentAfterRelaunch("me", exit), IsEmpty());
    }
    Script.assign(2, Ok());
    auto& leaderboard = Clients().Leaderboard;
    // The new score of 3 goes out at once to seasons 4 and 5. The two waiting points then take
    // over the same seasons and follow as a sum of 2 for each.
    App.Await(leaderboard.AddScoreAsync(leaderboard.QueueScore("g", {}, 3), {4, 5}));
    EXPECT_THAT(TakeBodies(), ElementsAre(Sent(4, 3), Sent(5, 3)));
    EXPECT_THAT(SentAfterRelaunch(), ElementsAre(Sent(4, 2), Sent(5, 2))) << "each waiting point, in each season";
}

TEST_F(ScoreQueue, ACycleDropsWhatIsRefusedAndKeepsWhatFailed)
{
    LogIn();
    EXPECT_THROW(App.Await(Add({1, 2, 3}, 1)), WebRequestException);
    TakeBodies();

    // Season 1 is refused by its answer and dropped for good, season 2 loses its connection and
    // stays, and season 3 is accepted. The next cycle therefore sends season 2 alone.
    Script = {R"({"s":4})", Drop, Ok(), Ok()};
    App.RunFor(31s);
    EXPECT_THAT(TakeBodies(), ElementsAre(Sent(1, 1), Sent(2, 1), Sent(3, 1)));
    App.RunFor(60s);
    EXPECT_THAT(TakeBodies(), ElementsAre(Sent(2, 1)));
}

TEST_F(ScoreQueue, ACancelledCycleStopsAndHoldsBackOtherSendsUntilThen)
{
    LogIn();
    EXPECT_THROW(App.Await(Add({1, 2}, 1)), WebRequestException);
    TakeBodies();

    Script = {Stall, Ok()};
    CancellationSource source;
    auto& service = dynamic_cast<LeaderboardService&>(Clients().Leaderboard);
    const auto cycle = service.RetryFailedAddScores(source.Token());
    // A second cycle does not queue up behind the running one; it ends at once.
    EXPECT_TRUE(service.RetryFailedAddScores().IsDone());
    // This send has to wait for the cycle, so only the request for season 1 is seen until the
    // cancellation.
    auto sending = Add({9}, 0);
    App.RunFor(1s);
    EXPECT_THAT(TakeBodies(), ElementsAre(Sent(1, 1)));

    source.Cancel();
    App.Await(std::move(sending));
    EXPECT_THAT(TakeBodies(), ElementsAre(Sent(9, 0)));
    EXPECT_THAT(SentAfterRelaunch(), ElementsAre(Sent(1, 1), Sent(2, 1))) << "the cancelled send may not have arrived";
}

TEST_F(ScoreQueue, ASendThatWaitsForACycleIsQueuedFromTheStart)
{
    LogIn();
    EXPECT_THROW(App.Await(Add({1}, 1)), WebRequestException);
    // The stall keeps the retry cycle busy, so the send for season 9 is still waiting when the
    // game is killed. It is sent later only because it was recorded before its turn came.
    Script = {Stall};
    App.RunFor(31s);
    const auto waiting = Add({9}, 0);
    App.RunFor(1s);
    TakeBodies();
    EXPECT_THAT(SentAfterRelaunch(), ElementsAre(Sent(1, 1), Sent(9, 0)));
}

TEST_F(ScoreQueue, ACycleLeavesTheRecordsOfASendUnderWayToIt)
{
    LogIn();
    Tamrin::Common::Cache::Cache<AddScoreInfo> cache({.Size = 10, .ItemLifetime = 1h, .PersistenceEnabled = false},
                                                     Clients().Io);
    Tamrin::GameServices::RetryQueue<AddScoreInfo> queue(cache, Clients().Authentication);
    std::vector<double> sent;
    // The coroutine reaches sent through the closure, so send has to stay alive until the tasks it
    // started are done.
    const auto send = [&sent](const AddScoreInfo& sum) -> Task<> {
        sent.push_back(sum.Score);
        co_return;
    };

    // While held exists, Resend passes over its record. Both records share game, season and user
    // and would otherwise go out together as 3; instead 2 is sent first, and 1 after the reset.
    auto held = queue.AddSending({{"1", "g", 1, "me", 1}});
    queue.Add({{"2", "g", 1, "me", 2}});
    App.Await(queue.Resend(send, {}));
    EXPECT_THAT(sent, ElementsAre(2));
    held.reset();
    App.Await(queue.Resend(send, {}));
    EXPECT_THAT(sent, ElementsAre(2, 1));
}

TEST_F(ScoreQueue, AGroupThatArrivedIsNotSentAgainIfTheGameDiesDuringTheNext)
{
    LogIn();
    EXPECT_THROW(App.Await(Add({1, 2}, 1)), WebRequestException);
    // Season 1 is answered and season 2 hangs. The record of season 1 must leave the disk before
    // the next request, or the kill would bring it back.
    Script = {Ok(), Stall};
    App.RunFor(31s);
    EXPECT_THAT(SentAfterRelaunch(), ElementsAre(Sent(2, 1)));
}

TEST_F(ScoreQueue, TeamScoresAreSummedByTeamAndSeason)
{
    // Records 1 and 3 share team t and season 5 and add up to 3.0; record 2 has the same season
    // but another team and stays apart.
    StoreTeamScores({R"({"id":"1","gid":"g","tid":"t","sid":5,"uid":"me","s":1})",
                     R"({"id":"2","gid":"g","tid":"u","sid":5,"uid":"me","s":4})",
                     R"({"id":"3","gid":"g","tid":"t","sid":5,"uid":"me","s":2})"});
    EXPECT_THAT(SentAfterRelaunch(),
                ElementsAre(R"({"gid":"g","sid":5,"tid":"t","s":3.0})", R"({"gid":"g","sid":5,"tid":"u","s":4.0})"));
    EXPECT_THAT(SentAfterRelaunch(), IsEmpty());
}

} // namespace
