#pragma once

#include "tests/support/core/TestApplication.h"
#include "tests/support/gameservices/ServiceClients.h"

#include <deque>

namespace Testing {

/// The clients, against a server that says what the test tells it to.
struct ScriptedServer : testing::Test {
    /// In place of an answer.
    static constexpr const char* Stall = "stall";
    static constexpr const char* Drop = "drop";

    ScriptedServer()
    {
        App.Settings.Overlay(R"({"userServiceUrl": "https://users", "leaderboardServiceUrl": "https://boards"})");
        App.Web.Interfere = [this](const Platform::WebRequest&) {
            const std::string next = Script.empty() ? Drop : Script.front();
            if (next != Stall && next != Drop)
                return TestWebClient::Fate::Deliver;
            if (!Script.empty())
                Script.pop_front();
            return next == Stall ? TestWebClient::Fate::Stall : TestWebClient::Fate::Drop;
        };
        App.Web.Answer = [this](const Platform::WebRequest&) {
            const std::string body = Script.front();
            Script.pop_front();
            return Platform::WebResponse{.Body = Platform::ToBytes(body)};
        };
    }

    static std::string Ok(const std::string& result = "{}") { return R"({"s":1,"r":)" + result + "}"; }
    static ServiceClients Clients() { return {}; }

    /// Further answers may follow that of the login.
    void LogIn(const std::string& userId = "me")
    {
        Script.push_front(Ok(R"({"uid":")" + userId + R"(","ut":"secret"})"));
        App.Await(Clients().Authentication.LoginAsync("g", "device"));
        App.Web.Requests.erase(App.Web.Requests.begin(), App.Web.Requests.end() - CountAfterLogin());
    }

    /// The bodies of the requests since the last call, or the last login.
    std::vector<std::string> TakeBodies()
    {
        std::vector<std::string> bodies;
        for (const Platform::WebRequest& request : std::exchange(App.Web.Requests, {}))
            bodies.emplace_back(Platform::AsText(request.Body));
        return bodies;
    }

    TestApplication App;
    /// The next answers. When there is none, the server is out of reach.
    std::deque<std::string> Script;

private:
    std::ptrdiff_t CountAfterLogin() const
    {
        const auto& requests = App.Web.Requests;
        const auto isLogin = [](const auto& request) { return request.Url.starts_with("https://users/User/Login"); };
        return std::find_if(requests.rbegin(), requests.rend(), isLogin) - requests.rbegin();
    }
};

} // namespace Testing
