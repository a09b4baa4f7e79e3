#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/SdlAudioOutput.h"
#include "tests/support/core/TestApplication.h"
#include "tests/support/network/LoopbackNetwork.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace Platform::Desktop {
namespace {

using namespace Testing;

TEST(DesktopDevice, ChoosesTheFirstLanguageThatTheGameHas)
{
    EXPECT_EQ(ChooseLocale({"nl-NL", "pt_BR", "de"}), "pt");
    EXPECT_EQ(ChooseLocale({"C", "fry"}), "en");
}

TEST(SdlAudioOutput, IsSilentWithoutADevice)
{
    qputenv("SDL_AUDIODRIVER", "none-such");
    TestApplication app;
    SdlAudioOutput output;
    output.Play(std::make_shared<AudioClip>(AudioClip{{1, 2, 3}}));
    EXPECT_FALSE(output.IsPlaying());
    EXPECT_TRUE(app.Log.Errors().empty());
    EXPECT_THROW(output.Decode(AsBytes("RIFF")), FormatException);
}

TEST(QtWebClient, TellsAnswersErrorStatusesAndBrokenConnectionsApart)
{
    httplib::Server server;
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.get_header_value("Status"));
        response.set_content(request.body, "text/plain");
    });
    server.Get("/cut", [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("abc", 3);
            return false;
        });
    });
    server.set_keep_alive_max_count(1);
    const std::string host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { server.listen_after_bind(); });

    TestApplication app;
    UseLoopbackNetwork(app.Web);
    const auto echo = [&](const char* status) {
        return WebRequest{"POST", host + "/echo", {{"Status", status}, {"Content-Type", "text/plain"}}, ToBytes("hi")};
    };
    const auto failureOf = [&](WebRequest request) {
        try {
            app.Await(SendWebRequest(std::move(request)));
        } catch (const WebRequestException& error) {
            return error.StatusCode;
        }
        return -1;
    };

    static_cast<void>(SendWebRequest(echo("200")));
    EXPECT_EQ(app.Await(SendWebRequest(echo("200"))).Body, ToBytes("hi"));
    EXPECT_EQ(failureOf(echo("503")), 503);
    EXPECT_EQ(failureOf({.Url = host + "/cut"}), 0);
    server.stop();
    EXPECT_EQ(failureOf({.Url = "http://127.0.0.1:1/"}), 0);
}

} // namespace
} // namespace Platform::Desktop
