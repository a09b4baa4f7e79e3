/*
 * Runs the user, authentication and leaderboard clients against a server that answers from a
 * script, and checks what they send, refuse and keep. The answers stand in Script in the order of
 * the requests expected, so a request too many takes the answer meant for the next one or finds
 * the server out of reach. LogIn also forgets the requests up to its own, so later checks see only
 * what follows.
 */
#include "ScriptedServer.h"
#include "libs/common/http/HttpExceptions.h"

namespace {

using namespace Platform;
using namespace Tamrin::GameServices::User;
using namespace Testing;
using namespace testing;

using UserClients = ScriptedServer;

TEST_F(UserClients, ARequestHasItsHeadersAndTagsInOrder)
{
    EXPECT_THROW(App.Await(Clients().Users.SetUserNameAsync("g", "Ada")), UserNotAuthenticatedException);
    EXPECT_THAT(App.Web.Requests, IsEmpty());

    LogIn();
    Script = {Ok(), Ok()};
    // The space is escaped as %20 in the tag of the address but stays as it is in the JSON body.
    App.Await(Clients().Leaderboard.GetCurrentGroupAsync("a game", 7));
    App.Await(Clients().Users.GetServerStatusAsync("g"));

    const auto version = Pair("gameservices-leaderboard-version", "3.1.0");
    EXPECT_THAT(
        App.Web.Requests,
        ElementsAre(
            FieldsAre("POST", "https://boards/Leaderboard/GetCurrentGroup?tag_game_id=a%20game&tag_season_id=7",
                      ElementsAre(Pair("Tamrin-UserToken", "secret"), version, Pair("Accept", "application/json"),
                                  Pair("Content-Type", "application/json")),
                      ToBytes(R"({"gid":"a game","sid":7})")),
            FieldsAre("POST", "https://users/Status/GetServerStatus?tag_game_id=g", ElementsAre(version), IsEmpty())));
}

TEST_F(UserClients, TheFirstBuildFixesTheEnvironment)
{
    App.Settings.Overlay(R"({"stageUserServiceUrl": "https://stage"})");
    auto& stage = AuthenticationServiceBuilder::BuildForStageEnvironment("1");
    EXPECT_EQ(&AuthenticationServiceBuilder::BuildForProdEnvironment("2"), &stage);
    // The request is recorded as soon as the call is made, so its address can be read without
    // waiting for an answer.
    const auto login = stage.LoginAsync("g", "u");
    EXPECT_THAT(App.Web.Requests.at(0).Url, StartsWith("https://stage/"));
}

TEST_F(UserClients, AFailedLoginChangesNothing)
{
    auto& authentication = Clients().Authentication;
    int logins = 0;
    const auto subscription = authentication.UserAuthenticatedEvent().Subscribe([&logins] { ++logins; });
    LogIn();

    // An id or token that is missing or not a text, a null result, JSON that lacks its last brace
    // and an empty body: none can be read as a login.
    for (const std::string& answer : {Ok(R"({"uid":"other"})"), Ok(R"({"ut":"t"})"), Ok(R"({"uid":5,"ut":"t"})"),
                                      Ok("null"), Ok(R"({"uid":"other","ut":"t")"), std::string()}) {
        Script = {answer};
        EXPECT_THROW(App.Await(authentication.LoginAsync("another game", "u")), FormatException) << answer;
    }
    // The status is judged before the result: 99 raises the server error although 7 is no login
    // either, and a missing status counts as 0.
    for (const auto& [answer, status] : {std::pair(R"({"s":99,"r":7})", "UnknownError (99)"), {"{}", "0 (0)"}}) {
        Script = {answer};
        EXPECT_THAT([&] { App.Await(authentication.GoogleLoginAsync("another game", "t")); },
                    ThrowsMessage<Tamrin::Common::Net::Http::ResponseErrorException<ResponseBaseStatus>>(
                        std::string("Received error from server. Status: ") + status));
    }

    EXPECT_EQ(authentication.GetGameId(), "g");
    EXPECT_EQ(authentication.GetUserId(), "me");
    EXPECT_EQ(authentication.GetUserToken(), "secret");
    EXPECT_EQ(logins, 1);
}

TEST_F(UserClients, AsksOnlyForTheProfilesThatAreNotCached)
{
    const auto ids = [this](std::vector<std::string> wanted) {
        std::string found;
        for (const UserInfo& user : App.Await(Clients().Users.GetUsersInfoAsync("g", std::move(wanted))).Users)
            found += user.UserId;
        return found;
    };
    // The empty id in the answer for "a" means no user and is not cached, so "a" is asked for
    // again below, together with "c".
    Script = {Ok(R"({"u":{"uid":"b"}})"), Ok(R"({"u":{"uid":""}})"), Ok(R"({"u":[{"uid":"c"},{"uid":"a"}]})"), Ok()};
    EXPECT_TRUE(App.Await(Clients().Users.GetUserInfoAsync("g", "b")).User);
    EXPECT_FALSE(App.Await(Clients().Users.GetUserInfoAsync("g", "a")).User);
    TakeBodies();

    EXPECT_EQ(ids({}), "");
    EXPECT_EQ(ids({"b", "b"}), "bb");
    // The cached "b" comes first and once, then the server's users in the server's order, c and a;
    // the request names each missing id once.
    EXPECT_EQ(ids({"a", "b", "b", "c", "a"}), "bca");
    EXPECT_THAT(TakeBodies(), ElementsAre(R"({"uids":["a","c"]})"));

    App.Relaunch();
    EXPECT_EQ(ids({"a", "b"}), "ab");
    App.Clock.Advance(3h);
    EXPECT_EQ(ids({"a", "b"}), "");
    EXPECT_THAT(TakeBodies(), ElementsAre(R"({"uids":["a","b"]})"));
}

TEST_F(UserClients, OnlyAnAcceptedChangeDropsTheCachedProfile)
{
    const auto name = [this] { return App.Await(Clients().Users.GetUserInfoAsync("g", "me")).User->Name; };
    LogIn();
    // Status 2 keeps the cached name, so the second read takes no answer; status 9 drops it, and
    // the third read fetches "new".
    Script = {Ok(R"({"u":{"uid":"me","n":"old"}})"), Ok(R"({"s":2})"), Ok(R"({"s":9})"),
              Ok(R"({"u":{"uid":"me","n":"new"}})")};
    EXPECT_EQ(name(), "old");
    App.Await(Clients().Users.SetUserNameAsync("g", "new"));
    EXPECT_EQ(name(), "old");
    App.Await(Clients().Users.SetUserNameAsync("g", "new"));
    EXPECT_EQ(name(), "new");
}

TEST(Version, ComparesByComponentAndRefusesOtherTexts)
{
    using Tamrin::GameServices::Version;
    // With equal leading parts the shorter version is the lower; parts compare as numbers, so 9 is
    // below 10.
    EXPECT_LT(Version::Parse("2.0"), Version::Parse("2.0.0"));
    EXPECT_LT(Version::Parse("2.9.0"), Version::Parse("2.10"));
    for (const char* text : {"2", "2.", "1.2.3.4.5", "1.-2", "1.2x", "1.99999999999", "v1.2"})
        EXPECT_THROW(Version::Parse(text), FormatException) << text;
}

} // namespace
