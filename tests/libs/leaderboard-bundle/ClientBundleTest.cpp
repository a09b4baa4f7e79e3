#include "libs/common/io/IoService.h"
#include "libs/leaderboard-bundle/ClientBundleServiceBuilder.h"
#include "platform/core/Keychain.h"
#include "tests/support/core/TestApplication.h"
#include "tests/support/network/LoopbackNetwork.h"
#include "tools/services/HttpServer.h"

#include <deque>

namespace {

using namespace Platform;
using namespace Tamrin::GameServices::Leaderboard::Bundle;
using namespace Testing;
using namespace testing;
using Tamrin::Common::AppleSignIn::AppleSignInWrapperAuthorizeState;
using Tamrin::Common::AppleSignIn::AppleSignInWrapperLoginResponse;
using Tamrin::Common::AppleSignIn::IAppleSignInWrapper;
using Tamrin::Common::GoogleSignIn::GoogleSignInWrapperResponse;
using Tamrin::Common::GoogleSignIn::IGoogleSignInWrapper;
using namespace Tamrin::GameServices::Leaderboard;
using Tamrin::GameServices::User::LinkTypes;
using Tamrin::GameServices::User::LoginType;

// The preferences that carry the last login and its links to the next launch; the tests set and
// read them directly, so the texts must match those the client uses.
constexpr std::string_view LoginTypeKey = "_TAMRIN_LEADERBOARD_CLIENT_BUNDLE_LAST_LOGIN_TYPE";
constexpr std::string_view LinkTypesKey = "_TAMRIN_LEADERBOARD_CLIENT_BUNDLE_LAST_LINK_TYPES";

/// Answers each sign-in with the next of its script; an empty script is a refusal.
struct ScriptedGoogle final : IGoogleSignInWrapper {
    // Both tries draw from one queue, so the order of the answers decides which try gets which: an
    // error followed by a token fails the silent login and lets the full one succeed.
    Task<GoogleSignInWrapperResponse> Login(CancellationToken) override { co_return Next(); }
    Task<GoogleSignInWrapperResponse> SilentLogin(CancellationToken) override { co_return Next(); }

    GoogleSignInWrapperResponse Next()
    {
        if (Script.empty())
            return {.ErrorStatusCode = "12501"};
        GoogleSignInWrapperResponse next = Script.front();
        Script.pop_front();
        return next;
    }

    std::deque<GoogleSignInWrapperResponse> Script;
};

// Quick and full logins share one script, as with Google; the authorisation state is set and the
// revocation raised by the test itself, and logouts are counted.
struct ScriptedApple final : IAppleSignInWrapper {
    Event<std::string>& CredentialsRevokedEvent() override { return Revoked; }
    Task<AppleSignInWrapperAuthorizeState> GetAuthorizationState(CancellationToken) override { co_return State; }
    Task<AppleSignInWrapperLoginResponse> QuickLogin(CancellationToken) override { co_return Next(); }
    Task<AppleSignInWrapperLoginResponse> Login(CancellationToken) override { co_return Next(); }
    void Logout() override { ++LogoutCount; }

    AppleSignInWrapperLoginResponse Next()
    {
        if (Script.empty())
            return {.ErrorStatusCode = "1001"};
        AppleSignInWrapperLoginResponse next = Script.front();
        Script.pop_front();
        return next;
    }

    Event<std::string> Revoked;
    AppleSignInWrapperAuthorizeState State;
    std::deque<AppleSignInWrapperLoginResponse> Script;
    int LogoutCount = 0;
};

/// A store of secrets that outlives the launches, and counts its reads.
struct Keychain final : IKeychain {
    Task<std::string> Read(std::string name, CancellationToken) override
    {
        ++Reads;
        // A name that was never written reads as an empty secret, and the lookup leaves an empty
        // entry in the map, which counts towards a check of its size.
        co_return Secrets[name];
    }
    Task<> Write(std::string name, std::string secret) override
    {
        Secrets[name] = std::move(secret);
        co_return;
    }

    std::map<std::string, std::string> Secrets;
    int Reads = 0;
};

/// The real client, whose score answers leave out the seasons of `Unanswered`.
struct Forgetful final : ILeaderboardService {
    explicit Forgetful(ILeaderboardService& real) : Real(real) {}

    Task<GetServerStatusResponse> GetServerStatusAsync(std::string gameId, CancellationToken token) override
    {
        return Real.GetServerStatusAsync(std::move(gameId), std::move(token));
    }
    Task<GetActiveSeasonsResponse> GetActiveSeasonsAsync(std::string gameId, LeaderboardType type,
                                                         std::vector<Filter> filters, CancellationToken token) override
    {
        return Real.GetActiveSeasonsAsync(std::move(gameId), type, std::move(filters), std::move(token));
    }
    Task<GetNextSeasonsResponse> GetNextSeasonsAsync(std::string gameId, LeaderboardType type,
                                                     std::vector<Filter> filters, CancellationToken token) override
    {
        return Real.GetNextSeasonsAsync(std::move(gameId), type, std::move(filters), std::move(token));
    }
    Task<GetSeasonResponse> GetSeasonAsync(std::string gameId, int seasonId, CancellationToken token) override
    {
        return Real.GetSeasonAsync(std::move(gameId), seasonId, std::move(token));
    }
    Task<GetRewardConfigurationResponse> GetRewardConfigurationAsync(std::string gameId, int id,
                                                                     CancellationToken token) override
    {
        return Real.GetRewardConfigurationAsync(std::move(gameId), id, std::move(token));
    }
    Task<std::map<int, AddScoreResponse>> AddScoreAsync(std::string gameId, std::vector<int> seasonIds, double score,
                                                        CancellationToken token) override
    {
        auto answers = co_await Real.AddScoreAsync(std::move(gameId), std::move(seasonIds), score, std::move(token));
        // The server has taken the score by now; only its answer is withheld, and an id that has
        // no answer changes nothing.
        for (const int id : Unanswered)
            answers.erase(id);
        co_return answers;
    }
    Task<std::map<int, AddScoreResponse>> AddScoreAsync(QueuedScore queued, std::vector<int> seasonIds,
                                                        CancellationToken token) override
    {
        auto answers = co_await Real.AddScoreAsync(std::move(queued), std::move(seasonIds), std::move(token));
        for (const int id : Unanswered)
            answers.erase(id);
        co_return answers;
    }
    QueuedScore QueueScore(const std::string& gameId, std::span<const int> seasonIds, double score) override
    {
        return Real.QueueScore(gameId, seasonIds, score);
    }
    void DropScore(const QueuedScore& queued) override { Real.DropScore(queued); }
    Task<GetCurrentGroupResponse> GetCurrentGroupAsync(std::string gameId, int seasonId,
                                                       CancellationToken token) override
    {
        return Real.GetCurrentGroupAsync(std::move(gameId), seasonId, std::move(token));
    }
    Task<GetUserStatusResponse> GetUserStatusAsync(std::string gameId, std::optional<int> seasonId,
                                                   CancellationToken token) override
    {
        return Real.GetUserStatusAsync(std::move(gameId), seasonId, std::move(token));
    }
    Task<GetLastPeriodResultResponse> GetLastPeriodResultAsync(std::string gameId, int seasonId,
                                                               CancellationToken token) override
    {
        return Real.GetLastPeriodResultAsync(std::move(gameId), seasonId, std::move(token));
    }
    Task<SetResultDisplayedResponse> SetResultDisplayedAsync(std::string gameId, int seasonId,
                                                             CancellationToken token) override
    {
        return Real.SetResultDisplayedAsync(std::move(gameId), seasonId, std::move(token));
    }

    // Not owned: the real service must outlive this one.
    ILeaderboardService& Real;
    std::vector<int> Unanswered;
};

class Launches final : public TestApplication {
public:
    // The first launch is run from here, because a virtual call from the base's constructor would
    // not reach this override, and onLaunch_ would not exist yet.
    explicit Launches(std::function<void()> onLaunch) : onLaunch_(std::move(onLaunch)) { OnLaunched(); }

private:
    void OnLaunched() override { onLaunch_(); }
    std::function<void()> onLaunch_;
};

// The members are built in the order they are declared, and several need an earlier one: App
// registers Secrets while it is constructed, Services uses App's clock, and Server answers from
// Services. Moving one above what it needs would use an object that does not exist yet.
struct ClientBundle : Test {
    ClientBundle()
    {
        UseLoopbackNetwork(App.Web);
        App.Settings.Overlay(Server.SettingsJson());
    }

    /// The client of this launch, built with the providers.
    ClientBundleService& Client() { return ClientBundleServiceBuilder::Build(true, Io, {&Google, &Apple}); }

    template <typename T>
    T Await(Task<T> task)
    {
        return App.Await(std::move(task));
    }

    /// Points the client, before it is built, at a stand-in of its own that simulates `options`.
    StandIn::Services& ServeInstead(StandIn::Options options)
    {
        other_ = std::make_unique<Served>(App.Clock, std::move(options));
        // Laid over the addresses set by the constructor, so the client reaches the new server;
        // its requests are then found in the returned Services and not through CountOf.
        App.Settings.Overlay(other_->Server.SettingsJson());
        return other_->Services;
    }

    std::size_t CountOf(std::string_view path) const { return Services.Requests(path).size(); }
    // Gives -100 for a missing key, which tells it from a stored 0.
    int Stored(std::string_view key) { return Prefs().GetInt(key, -100); }

    ScriptedGoogle Google;
    ScriptedApple Apple;
    std::shared_ptr<Keychain> Secrets = std::make_shared<Keychain>();
    Launches App{[this] { App.App().Add<IKeychain>(std::shared_ptr<IKeychain>(Secrets)); }};
    ::Common::IO::IoService Io{"0123456789abcdef", "fedcba9876543210"};
    StandIn::Services Services{App.Clock, {.Rivals = 2}};
    StandIn::HttpServer Server{Services};

private:
    struct Served {
        Served(const IClock& clock, StandIn::Options options) : Services(clock, std::move(options)) {}
        StandIn::Services Services;
        StandIn::HttpServer Server{Services};
    };
    // Declared last, so it is destroyed first, while the clock of App that it was given still
    // exists.
    std::unique_ptr<Served> other_;
};

TEST_F(ClientBundle, ALoginIsAGuestsUnlessTheLastWasWithAProviderThatStillSignsIn)
{
    struct Case {
        const char* Name;
        // Below zero the key is deleted, as if nobody had logged in before.
        int StoredType;
        std::deque<GoogleSignInWrapperResponse> Google;
        const char* Warning;
        LoginType Kind;
        LinkTypes Links;
    };
    // The script of "Google, after the silent try" gives the error to the silent login and the
    // token to the full one. With the empty script of "Google refuses twice" both tries get 12501,
    // the client logs the warning, and it logs in once as a guest.
    const std::vector<Case> cases{
        {"first launch", -1, {}, nullptr, LoginType::Guest, LinkTypes::None},
        {"a stored type that is none", 7, {}, nullptr, LoginType::Guest, LinkTypes::None},
        {"Google, silently",
         2,
         {{.IsLoggedIn = true, .GoogleToken = "secret"}},
         nullptr,
         LoginType::Google,
         LinkTypes::Google},
        {"Google, after the silent try",
         2,
         {{.ErrorStatusCode = "4"}, {.IsLoggedIn = true, .GoogleToken = "secret"}},
         nullptr,
         LoginType::Google,
         LinkTypes::Google},
        {"Google refuses twice",
         2,
         {},
         "Exception=.*Error status code received: 12501",
         LoginType::Guest,
         LinkTypes::None},
        {"the server refuses Google's token",
         2,
         {{.IsLoggedIn = true, .GoogleToken = "invalid secret"}},
         "Server error while logging Google user",
         LoginType::Guest,
         LinkTypes::None},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // Each case needs a client that has not logged in, but the preferences outlive the
        // relaunch, so the type left by the case before is overwritten or deleted next.
        App.Relaunch();
        if (test.StoredType >= 0)
            Prefs().SetInt(LoginTypeKey, test.StoredType);
        else
            Prefs().DeleteKey(LoginTypeKey);
        Google.Script = test.Google;
        const std::size_t guestLogins = CountOf("/User/Login");

        std::vector<UserAuthenticationStatus> raised;
        const Subscription listening = Client().UserAuthenticationStatusEvent().Subscribe(
            [&](const UserAuthenticationStatus& status) { raised.push_back(status); });
        const auto id = Await(Client().SafeGetUserIdAsync());
        ASSERT_TRUE(id.IsOk());
        EXPECT_THAT(id.Value(), Not(IsEmpty()));
        EXPECT_EQ(CountOf("/User/Login") - guestLogins, test.Kind == LoginType::Guest ? 1u : 0u);
        const UserAuthenticationStatus status = Client().SafeGetUserAuthenticationStatus();
        EXPECT_TRUE(status.IsLoggedIn);
        EXPECT_EQ(status.UserId, id.Value());
        EXPECT_EQ(status.LastLoginType, test.Kind);
        EXPECT_EQ(status.LinkTypes, test.Links);
        // One call raises the event once, even when a failed Google login came before the guest's:
        // the failure itself is not announced.
        ASSERT_THAT(raised, SizeIs(1));
        EXPECT_TRUE(raised.front().IsLoggedIn);
        EXPECT_EQ(Stored(LoginTypeKey), static_cast<int>(test.Kind));
        EXPECT_EQ(Stored(LinkTypesKey), static_cast<int>(test.Links));
        if (test.Warning)
            EXPECT_THAT(App.Log.Lines(), Contains(ContainsRegex(std::string("GoogleLoginAsync.*") + test.Warning)));
        EXPECT_EQ(Secrets->Reads, 0) << "the keychain is not touched before a quick login needs it";
    }
}

TEST_F(ClientBundle, AnAppleLoginKeepsItsQuickTokenInTheKeychainForTheNextLaunch)
{
    Prefs().SetInt(LoginTypeKey, static_cast<int>(LoginType::Apple));
    // The first try is refused and the second signs in, so one login uses up both answers and
    // sends a single AppleLogin.
    Apple.Script = {{.ErrorStatusCode = "1000"}, {.IsLoggedIn = true, .AppleId = "apple-me", .AppleToken = "secret"}};
    const auto first = Await(Client().SafeGetUserIdAsync());
    ASSERT_TRUE(first.IsOk());
    EXPECT_EQ(CountOf("/Login/AppleLogin"), 1u);
    EXPECT_EQ(Client().SafeGetUserAuthenticationStatus().LastLoginType, LoginType::Apple);
    // The token may reach the keychain after the login has returned, so the check gives the write
    // time to finish.
    App.Await(Delay(Seconds(0.1)));
    ASSERT_THAT(Secrets->Secrets, SizeIs(1));
    EXPECT_THAT(Secrets->Secrets.begin()->second, StartsWith("quick-"));

    // Authorised now: the quick login with the stored token finds the same user.
    App.Relaunch();
    // The script is used up, so a new sign-in through Apple would be refused with 1001; only the
    // stored token can lead back to the same user.
    Apple.State = {.IsAuthorized = true, .AppleId = "apple-me"};
    const auto again = Await(Client().SafeGetUserIdAsync());
    ASSERT_TRUE(again.IsOk());
    EXPECT_EQ(again.Value(), first.Value());
    EXPECT_EQ(CountOf("/Login/AppleQuickLogin"), 1u);
    EXPECT_EQ(CountOf("/User/Login"), 0u);
    EXPECT_EQ(Secrets->Reads, 1);

    // A revoked credential logs out; the next call logs in as a guest.
    Apple.Revoked.Raise("revoked");
    // The handler has run when Raise returns: the user is logged out and the stored type is a
    // guest's before anything is awaited.
    EXPECT_EQ(Apple.LogoutCount, 1);
    EXPECT_FALSE(Client().SafeGetUserAuthenticationStatus().IsLoggedIn);
    EXPECT_EQ(Stored(LoginTypeKey), static_cast<int>(LoginType::Guest));
    ASSERT_TRUE(Await(Client().SafeGetUserIdAsync()).IsOk());
    EXPECT_EQ(CountOf("/User/Login"), 1u);
    // Neither the provider's token nor the quick one may show up in the log.
    EXPECT_THAT(App.Log.Lines(), Each(Not(ContainsRegex("quick-|secret"))));
}

// Callers that come while a login or a season request runs wait for it instead of starting their
// own. Cancelling one waiter must end only its wait: if it also cleared the shared call, the third
// caller would start another and the count would be 2.
TEST_F(ClientBundle, AWaiterThatIsCancelledLeavesTheLoginAndTheSeasonsToTheCallThatRuns)
{
    CancellationSource impatient;
    auto first = Client().SafeGetUserIdAsync();
    auto second = Client().SafeGetUserIdAsync(impatient.Token());
    impatient.Cancel();
    // A cancelled wait comes back as an error value and not as an exception, even though the login
    // itself succeeds.
    EXPECT_EQ(Await(std::move(second)).Error().Error, GenericError::InnerException);
    auto third = Client().SafeGetUserIdAsync();
    EXPECT_TRUE(Await(std::move(first)).IsOk());
    EXPECT_TRUE(Await(std::move(third)).IsOk());
    EXPECT_EQ(CountOf("/User/Login"), 1u) << "the third call waited for the first, and did not log in beside it";

    auto seasons = Client().SafeGetCurrentSeasonInfoAsync(LeaderboardType::Individual);
    auto cancelled = Client().SafeGetCurrentSeasonInfoAsync(LeaderboardType::Individual, impatient.Token());
    auto later = Client().SafeGetCurrentSeasonInfoAsync(LeaderboardType::Individual);
    EXPECT_TRUE(Await(std::move(cancelled)).IsErr());
    EXPECT_TRUE(Await(std::move(seasons)).IsOk());
    EXPECT_TRUE(Await(std::move(later)).IsOk());
    EXPECT_EQ(CountOf("/Config/GetActiveSeasons"), 1u);
}

TEST_F(ClientBundle, ANameThatTheServerTookIsTakenEvenIfTheProfileCannotBeReloaded)
{
    // Logs in and loads the profile while everything still works, so the fault below meets only
    // the reload after the change.
    ASSERT_TRUE(Await(Client().SafeGetUserNameAsync()).IsOk());
    Services.Break("/UserProfile/GetUserInfo", StandIn::Fault::Unavailable);
    // The change and the reload are separate requests; only the reload fails, so the result is Ok
    // and the failure goes to the log.
    EXPECT_TRUE(Await(Client().SafeSetUserNameAsync("Zoé")).IsOk());
    EXPECT_THAT(App.Log.Lines(LogLevel::Warning),
                Contains(AllOf(StartsWith("[LEADERBOARD_CLIENT_BUNDLE]  [ConcludeProfileChange] The change was "
                                          "taken, but the profile could not be loaded again: "),
                               HasSubstr("ServiceUnavailable"))));

    const auto refused = Await(Client().SafeSetUserNameAsync("an idiot"));
    ASSERT_TRUE(refused.IsErr());
    // The errors are flags that can be combined: this name gets two at once, 2 and 4, which makes
    // 6.
    EXPECT_EQ(refused.Error().Error, SetUserInfoError(2 | 4));

    Services.Heal();
    const auto name = Await(Client().SafeGetUserNameAsync());
    ASSERT_TRUE(name.IsOk());
    EXPECT_EQ(name.Value(), "Zoé");
}

TEST_F(ClientBundle, AScoreIsUpdatedOnlyWhenTheCurrentSeasonSaysSo)
{
    StandIn::Services& services = ServeInstead({.SeasonCount = 2, .Rivals = 2});
    // The built client lends its network clients to a second one, made by hand so that Forgetful
    // can stand between it and the server.
    const NetworkClients& network = Client().Network();
    Forgetful leaderboard(network.Leaderboard);
    ClientBundleService client({network.Authentication, network.Users, leaderboard}, {}, DelegateManager::Instance());

    const auto scored = Await(client.SafeIncreaseScoreAsync(1));
    ASSERT_TRUE(scored.IsOk());
    EXPECT_EQ(scored.Value().ScoreStatus, SetScoreStatus::NewGroup);
    // The score goes to each of the two seasons in a request of its own.
    EXPECT_EQ(services.Requests("/Leaderboard/AddScore").size(), 2u);

    // Season 1 is the current one. Without the answer of season 2 the call succeeds; without that
    // of season 1 it fails, although the server has taken the score both times.
    leaderboard.Unanswered = {2};
    EXPECT_TRUE(Await(client.SafeIncreaseScoreAsync(1)).IsOk()) << "the other season's answer is not looked at";
    leaderboard.Unanswered = {1};
    const auto unanswered = Await(client.SafeIncreaseScoreAsync(1));
    ASSERT_TRUE(unanswered.IsErr());
    EXPECT_EQ(unanswered.Error().Error, GenericError::InnerException);
    EXPECT_THAT(Describe(unanswered.Error().InnerException),
                HasSubstr("Score was not updated for individual season 1"));
}

TEST_F(ClientBundle, TheSeasonListIsCountedDownUntilATimeWouldRunOutOrItIsTenMinutesOld)
{
    StandIn::Services& services = ServeInstead({.Period = std::chrono::minutes(15), .Rivals = 2});
    const auto seasonRequests = [&services] { return services.Requests("/Config/GetActiveSeasons").size(); };
    const auto read = [this] {
        // ASSERT cannot be used in a function that returns a value, so a failed read is recorded
        // and gives an empty result, without a period.
        auto season = Await(Client().SafeGetCurrentSeasonInfoAsync(LeaderboardType::Individual));
        EXPECT_TRUE(season.IsOk());
        return season.IsOk() ? season.Value() : GetCurrentSeasonInfoResult{};
    };

    const GetCurrentSeasonInfoResult fetched = read();
    ASSERT_TRUE(fetched.CurrentPeriod);
    const std::chrono::seconds periodLeft = fetched.CurrentPeriod->RemainingTime;
    // The steps below take 30 seconds and 10 minutes; with more than 11 minutes left, the second
    // request, at 10:30, comes from the age of the list and not from the end of the period.
    ASSERT_GT(periodLeft, std::chrono::minutes(11));

    App.Clock.Advance(30s);
    const GetCurrentSeasonInfoResult counted = read();
    EXPECT_EQ(seasonRequests(), 1u);
    ASSERT_TRUE(counted.CurrentPeriod);
    EXPECT_EQ(counted.CurrentPeriod->RemainingTime, periodLeft - 30s);
    EXPECT_EQ(counted.Season.RemainingTime, fetched.Season.RemainingTime - 30s);
    EXPECT_EQ(counted.Season.StartDate, fetched.Season.StartDate);
    EXPECT_EQ(counted.CurrentPeriod->EndDate, fetched.CurrentPeriod->EndDate);

    App.Clock.Advance(std::chrono::minutes(10));
    static_cast<void>(read());
    EXPECT_EQ(seasonRequests(), 2u) << "a list older than ten minutes is asked for again";

    // Second by second towards the end of the period: the list is handed out while a second or more is left, and
    // asked for again rather than handed out with none.
    App.Clock.Advance(read().CurrentPeriod->RemainingTime - 3s);
    // The list was renewed at least 10:30 into a period of 15 minutes, so the period ends before
    // that list is ten minutes old. Reads with 3, 2 and 1 seconds left use the list, and the one
    // with none asks again; six steps leave some to spare.
    for (int second = 0; second < 6 && seasonRequests() == 2u; ++second) {
        const GetCurrentSeasonInfoResult season = read();
        // The read itself may have asked again, and a new list has its own time left, so only the
        // list from before is checked.
        if (seasonRequests() == 2u)
            EXPECT_GT(season.CurrentPeriod->RemainingTime, 0s);
        App.Clock.Advance(1s);
    }
    EXPECT_EQ(seasonRequests(), 3u);
}

TEST_F(ClientBundle, AServerOlderThanTheClientOrSilentAboutItsVersionIsLoggedOnceAndChangesNothing)
{
    // The client wants 2.0.0, and 2.0, which has one part fewer, counts as lower.
    StandIn::Services& services = ServeInstead({.Rivals = 2, .Version = "2.0"});
    // Only the first status request fails, so one check is logged as an exception and the other as
    // a version too old.
    services.Break("/Status/GetServerStatus", StandIn::Fault::Unavailable, 1);
    auto userId = Client().SafeGetUserIdAsync();
    EXPECT_TRUE(Await(std::move(userId)).IsOk()) << "nothing waits for the checks";
    ASSERT_TRUE(App.RunUntil([&] { return services.Requests("/Status/GetServerStatus").size() == 2; }));
    // A request is counted when it reaches the server; the extra second lets the answers come back
    // and be logged.
    App.RunFor(1s);

    std::vector<std::string> lines = App.Log.Errors();
    // Leaves out errors logged under other prefixes, so that exactly the two lines of the bundle
    // remain.
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("[LEADERBOARD_CLIENT_BUNDLE]  "); });
    // The two servers answer at one address here, so which of them failed is not known.
    EXPECT_THAT(lines,
                UnorderedElementsAre(HasSubstr("[CheckServerVersion] Exception while checking server "),
                                     AllOf(HasSubstr("[CheckServerVersion] Server "),
                                           HasSubstr(" version ERROR (targetVersion=2.0.0, serverVersion=2.0)"))));
}

TEST_F(ClientBundle, AUserThatTheGameHoldsNotEligibleIsNeverLoggedInForTheLeaderboardButKeepsTheProfile)
{
    DelegateManager::Instance().GetLeaderboardUserEligibilityFunc = [](CancellationToken) -> Task<bool> {
        co_return false;
    };
    const auto status = Await(Client().SafeGetUserStatusAsync(std::nullopt));
    ASSERT_TRUE(status.IsErr());
    EXPECT_EQ(status.Error().Error, GenericError::UserNotEligible);
    EXPECT_THAT(Describe(status.Error().InnerException), HasSubstr("User is not eligible for this feature"));
    const auto season = Await(Client().SafeGetCurrentSeasonInfoAsync(LeaderboardType::Individual));
    ASSERT_TRUE(season.IsErr());
    EXPECT_EQ(season.Error().Error, GetCurrentSeasonInfoError::UserNotEligible);
    // The refusal comes before any request, the login included.
    EXPECT_EQ(CountOf("/User/Login") + CountOf("/Leaderboard") + CountOf("/Config"), 0u);

    // The profile does not depend on eligibility: setting a name logs the user in and goes
    // through.
    EXPECT_TRUE(Await(Client().SafeSetUserNameAsync("Zoé")).IsOk());
    EXPECT_EQ(CountOf("/User/Login"), 1u);
}

} // namespace
