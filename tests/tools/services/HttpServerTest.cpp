/*
 * Tests the HTTP server with real requests from a client: which answers and errors it gives to bad
 * calls, and that one hanging call does not block the rest.
 */
#include "tools/services/HttpServer.h"

#include "tests/support/core/VirtualClock.h"

#include <httplib.h>

#include <future>

namespace {

using namespace StandIn;
using namespace testing;

struct HttpServerTest : Test {
    httplib::Result Post(const std::string& path, const std::string& body, const std::string& token = "") const
    {
        // Each call makes its own client, so calls from several threads share no connection.
        return httplib::Client(Server.Address())
            .Post(path + "?tag_game_id=g", {{"gameservices-leaderboard-version", "1.0"}, {"Tamrin-UserToken", token}},
                  body, "application/json");
    }

    // The order matters: the services take the clock and the server takes the services, and they
    // are destroyed in reverse.
    Testing::VirtualClock Clock;
    Services World{Clock};
    HttpServer Server{World};
};

TEST_F(HttpServerTest, RefusesWhatARealServiceWould)
{
    EXPECT_EQ(Post("/Leaderboard/AddScore", R"({"gid":"g","sid":1,"s":1})", "forged")->body, R"({"s":3})");
    EXPECT_EQ(Post("/User/Login", R"({"gid":"g","wrong key":"u","did":"d"})")->status, 400);
    EXPECT_EQ(Post("/Nowhere", "{}")->status, 404);
    // The port is still held by the fixture's server, so a second one must fail to open it.
    EXPECT_THROW(HttpServer(World, Server.Port()), Platform::IoException);
}

TEST_F(HttpServerTest, AStalledCallHoldsUpNoOther)
{
    World.Break("/Config/", Fault::Stall);
    auto stalled = std::async(std::launch::async, [this] { return Post("/Config/GetSeason", R"({"sid":1})")->status; });
    // Waits until the stalled call has reached the services; otherwise the logins might finish
    // before anything hangs.
    while (World.Requests("/Config/").empty())
        std::this_thread::yield();

    // The four logins run at once and must all be answered while the first call still hangs.
    std::vector<std::future<int>> logins;
    for (int count = 0; count < 4; ++count)
        logins.push_back(std::async(
            std::launch::async, [this] { return Post("/User/Login", R"({"gid":"g","ugid":"u","did":"d"})")->status; }));
    for (auto& login : logins)
        EXPECT_EQ(login.get(), 200);

    // The stall is lifted only now, and the held call must then end with 504, not with a late
    // success.
    World.Heal();
    EXPECT_EQ(stalled.get(), 504);
}

} // namespace
