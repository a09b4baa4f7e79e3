/*
 * Runs the user and leaderboard clients over HTTP on a loopback network against a server that
 * answers from StandIn::Services. The fixture takes the settings from that server, and most calls
 * go through Call, which logs each result so that the destructor can search the log for tokens.
 * The services share the application's clock, so advancing it starts seasons and ends periods for
 * client and server alike. Tests that need a running season have to call StartSeasons first.
 */
#include "libs/common/http/HttpExceptions.h"
#include "tests/support/core/TestApplication.h"
#include "tests/support/gameservices/ServiceClients.h"
#include "tests/support/network/LoopbackNetwork.h"
#include "tools/services/HttpServer.h"

namespace {

using namespace Platform;
using namespace Tamrin::Common::Net::Http;
using namespace Tamrin::GameServices::Leaderboard;
using namespace Tamrin::GameServices::User;
using namespace Testing;
using namespace testing;
using StandIn::Fault;

struct OverHttp : Test {
    OverHttp()
    {
        UseLoopbackNetwork(App.Web);
        // The server already exists here, because members are built before the constructor's body
        // runs.
        App.Settings.Overlay(Server.SettingsJson());
    }

    /// The stand-in's tokens begin with these words, and the providers' in these tests with "secret".
    ~OverHttp() override { EXPECT_THAT(App.Log.Lines(), Each(Not(ContainsRegex("token-|quick-|secret")))); }

    /// Awaits a call and logs its result, as a careless caller might.
    template <typename T>
    T Call(Task<T> task)
    {
        T result = App.Await(std::move(task));
        // The destructor's check depends on this line: a token that the text form fails to mask
        // ends up in the log and fails the test.
        Log::Info("{0}", result);
        return result;
    }

    static ServiceClients Clients() { return {}; }
    std::string LogIn() { return Call(Clients().Authentication.LoginAsync("g", "device")).UserId; }
    void StartSeasons() { App.Clock.Advance(100s); }

    TestApplication App;
    // Tests count on these numbers: seasons 1 and 2 exist and 9 does not, the first start is 100
    // seconds away, and four rivals plus the player make a group of five.
    StandIn::Services Services{App.Clock, {.SeasonCount = 2, .StartDelay = 100s, .Rivals = 4}};
    StandIn::HttpServer Server{Services};
};

TEST_F(OverHttp, EveryCallOfTheUserService)
{
    const ServiceClients clients;
    EXPECT_EQ(Call(clients.Users.GetServerStatusAsync("g")).Version->ToString(), "2.0.0");
    const std::string me = LogIn();

    // A refused token is an ordinary answer with its own status, not an exception.
    EXPECT_EQ(Call(clients.Authentication.GoogleLoginAsync("g", "invalid secret")).Status, LoginStatus::InvalidToken);
    // The ID is still that of the device login, so Google was linked to the existing user and no
    // second one was made.
    EXPECT_THAT(Call(clients.Authentication.GoogleLoginAsync("g", "secret")),
                FieldsAre(me, StartsWith("token-"), LoginStatus::Ok, LinkTypes::Google));
    const auto apple = Call(clients.Authentication.AppleLoginAsync("g", "secret"));
    // Only the text form is masked; the object keeps the real quick token, which the next call
    // uses to log in.
    EXPECT_EQ(Format("{0}", apple),
              "UserId: " + me + ", UserToken: ***, QuickToken: ***, Status: Ok, LinkTypes: Google, Apple");
    EXPECT_EQ(Call(clients.Authentication.AppleQuickLoginAsync("g", "id", apple.QuickToken)).Status, LoginStatus::Ok);

    EXPECT_EQ(ToString(Call(clients.Users.SetUserNameAsync("g", "A")).Status), "Error, ShortnameIsTooShort");
    // The accent and the quotes have to survive escaping on the way out and back.
    EXPECT_EQ(Call(clients.Users.SetUserNameAsync("g", "Zoé \"Z\"")).Status, ProfileUpdateStatus::Success);
    EXPECT_THAT(Call(clients.Users.GetUserInfoAsync("g", me)).User.Value(), FieldsAre(me, "Zoé \"Z\"", "", false));
    EXPECT_EQ(Call(clients.Users.SetUserPictureAsync("g", "7")).Status, ProfileUpdateStatus::Success);
    // An unknown user is left out of the answer, which still brings the known one.
    EXPECT_THAT(Call(clients.Users.GetUsersInfoAsync("g", {"nobody", me})).Users,
                ElementsAre(Field(&UserInfo::Picture, "7")));
    EXPECT_THAT(App.Log.Errors(), IsEmpty());
}

TEST_F(OverHttp, EveryCallOfTheLeaderboardService)
{
    auto& service = Clients().Leaderboard;
    EXPECT_TRUE(Call(service.GetServerStatusAsync("g")).Version);
    // The clock has not moved yet, so the whole start delay remains.
    EXPECT_EQ(Call(service.GetNextSeasonsAsync("g", LeaderboardType::Individual, {})).NextSeasons.at(0).TimeToStart,
              100s);
    StartSeasons();

    const auto season = Call(service.GetActiveSeasonsAsync("g", LeaderboardType::Individual, {})).CurrentSeasons.at(1);
    const CurrentPeriod period = season.CurrentPeriod.Value();
    EXPECT_EQ(season.Id, 2);
    // The clock stands exactly at the start, so the full 600 seconds remain. The next period
    // begins in 660, which leaves a gap of 60 seconds between the two.
    EXPECT_EQ(period.RemainingTime, 600s);
    EXPECT_EQ(period.EndDate - period.StartDate, 600s);
    EXPECT_THAT(season.NextPeriods.at(0), FieldsAre(Gt(period.Id), "period", 660s, 600s, Optional(1)));
    EXPECT_THAT(Call(service.GetSeasonAsync("g", 2)).Periods.at(0),
                FieldsAre(period.Id, period.StartDate, period.EndDate, period.RewardId, "period", true));
    EXPECT_THAT(Call(service.GetRewardConfigurationAsync("g", *period.RewardId)).RewardItems.at(2), FieldsAre(3, "3"));

    const std::string me = LogIn();
    // Each season gets its own outcome: the unknown season 9 neither fails the call nor stops the
    // score for season 2.
    EXPECT_THAT(App.Await(service.AddScoreAsync("g", {2, 9}, 50)),
                ElementsAre(Pair(2, FieldsAre(SetScoreStatus::NewGroup, 50)),
                            Pair(9, FieldsAre(SetScoreStatus::SeasonNotFound, 0))));
    EXPECT_THAT(Call(service.GetUserStatusAsync("g", 2)),
                FieldsAre(UserStatus::AlreadyInGroupThisPeriod, 50, IsEmpty(), IsEmpty()));
    EXPECT_THAT(Call(service.GetCurrentGroupAsync("g", 2)).GroupScores.at(0), FieldsAre(me, 50, Gt(0)));

    // This takes the clock to the end of the period, which turns its scores into a result that can
    // be fetched.
    App.Clock.Advance(600s);
    EXPECT_THAT(Call(service.GetUserStatusAsync("g", std::nullopt)),
                FieldsAre(UserStatus::PreviousPeriodResultAvailable, 0, ElementsAre(2),
                          ElementsAre(FieldsAre(2, period.Id, 1, 1))));
    EXPECT_THAT(
        Call(service.GetLastPeriodResultAsync("g", 2)),
        FieldsAre(PeriodResultStatus::Ok, 2, period.Id, 1, AllOf(SizeIs(5), Contains(FieldsAre(me, 1, 50, "1")))));
    // The first call marks the result as displayed; the second changes nothing and says so.
    EXPECT_EQ(Call(service.SetResultDisplayedAsync("g", 2)).Status, PeriodResultMarkStatus::Ok);
    EXPECT_EQ(Call(service.SetResultDisplayedAsync("g", 2)).Status, PeriodResultMarkStatus::AlreadyMarked);
    EXPECT_THAT(App.Log.Errors(), IsEmpty());
}

TEST_F(OverHttp, AQueuedTeamScoreArrivesOnce)
{
    StartSeasons();
    const std::string me = LogIn();
    App.Relaunch();
    // The record is stored after the relaunch and before the login, under the ID of the user who
    // is about to log in.
    StoreTeamScores({R"({"id":"1","gid":"g","tid":"t","sid":1,"s":2,"uid":")" + me + "\"}"});
    LogIn();
    App.RunFor(61s);
    // One request in the whole run shows that the record was not sent again after it had been
    // accepted.
    EXPECT_THAT(Services.Requests("/TeamLeaderboard/AddTeamScore"), SizeIs(1));
    EXPECT_THAT(App.Log.Errors(), IsEmpty());
}

TEST_F(OverHttp, ScoresOfAnOutageSurviveARelaunchAndArriveOnceAsASum)
{
    StartSeasons();
    const std::string me = LogIn();
    // Healing first keeps the faults from piling up, so each call meets just the one it names.
    // Each adds one point to both seasons.
    const auto addDuring = [this](Fault fault) {
        Services.Heal();
        Services.Break("/", fault);
        App.Await(Clients().Leaderboard.AddScoreAsync("g", {1, 2}, 1));
    };
    EXPECT_THROW(addDuring(Fault::Unavailable), ServiceUnavailableException);
    EXPECT_THROW(addDuring(Fault::Fail), WebRequestException);
    EXPECT_THROW(addDuring(Fault::Garbage), FormatException);
    App.Web.WaitsForNetwork = false;
    EXPECT_THROW(addDuring(Fault::Stall), TimeoutException);
    // The game is killed, so whatever is sent later must have been on disk already.
    App.Relaunch(Exit::Killed);
    App.Web.WaitsForNetwork = true;

    // JSON would show braces and quotes, which this pattern does not allow, so the scores do not
    // lie in the file as plain text.
    EXPECT_THAT(App.Files.ReadText(App.DataFolder() / "tamrin-cache/prod/add-score-retry-info.json"),
                MatchesRegex("[A-Za-z0-9+/]+=*"));
    Services.Heal();
    App.Web.Requests.clear();
    // The first launch delivers the sums. The second is there to show that nothing is left to
    // deliver.
    for (int launch = 0; launch < 2; ++launch) {
        LogIn();
        App.RunFor(61s);
        App.Relaunch(Exit::Killed);
    }
    // Four failed calls of one point each make 4 in each season, sent as one request per season.
    EXPECT_EQ(Services.TotalScore(me, 1), 4);
    EXPECT_EQ(Services.TotalScore(me, 2), 4);
    EXPECT_THAT(App.Web.Requests, SizeIs(4)) << "two logins and two sums";
}

} // namespace
