/*
 * Runs the desktop parts of the platform against real surroundings: files in a temporary folder,
 * HTTP servers on the loopback address, and the session bus. The web tests start a server on a
 * thread of its own, send requests through the test application and compare the answer or the
 * status in the exception, where 0 stands for a connection that gave no whole answer.
 * ClosingServer works on raw sockets, because its tests need to decide at which request a
 * kept-alive connection ends. The notification tests run Qt's event loop themselves, since timers
 * and bus replies arrive only through it.
 */
#include "FakeNotificationService.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/QtWebClient.h"
#include "platform/desktop/SdlAudioOutput.h"
#include "tests/support/core/CapturedLog.h"
#include "tests/support/core/TemporaryFolder.h"
#include "tests/support/core/TestApplication.h"
#include "tests/support/network/LoopbackNetwork.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QWindow>

#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace Platform::Desktop {
namespace {

using namespace Testing;
using namespace testing;

// The player's order decides, and the region is dropped: nl-NL has no match, so pt_BR gives "pt"
// before "de" is looked at. With no match at all the choice is "en".
TEST(DesktopDevice, ChoosesTheFirstLanguageThatTheGameHas)
{
    EXPECT_EQ(ChooseLocale({"nl-NL", "pt_BR", "de"}), "pt");
    EXPECT_EQ(ChooseLocale({"C", "fry"}), "en");
}

// The service knows the player by it: an editor that adds a line end, a byte-order mark or blanks must not make
// another player of them.
TEST(DesktopDevice, ReadsItsIdentifierAsAnEditorLeftIt)
{
    constexpr std::string_view Identifier = "0f8fad5bd9cb469fa16570867728950e";
    for (const std::string& edited :
         {std::string(Identifier) + "\n", std::string(Identifier) + "\r\n",
          "\xEF\xBB\xBF" + std::string(Identifier) + "\n", " \t" + std::string(Identifier) + "  \n\n"}) {
        const CapturedLog log;
        const TemporaryFolder folder;
        DiskFileSystem files(DiskFileSystem::Durability::Unsynced);
        files.Replace(folder.Path() / "device-id", AsBytes(edited));
        QWindow window;
        // The second launch shows that the first left a file that still gives the same identifier.
        for (int launch = 1; launch <= 2; ++launch)
            EXPECT_EQ(DesktopDevice(window, files, folder.Path(), "en").UniqueIdentifier(), Identifier) << edited;
        // The file stays byte for byte as the editor left it, and the folder holds nothing beside
        // it: no copy was set aside and no new identifier drawn.
        EXPECT_EQ(files.ReadText(folder.Path() / "device-id"), edited);
        EXPECT_EQ(files.List(folder.Path()).size(), 1U) << edited;
        EXPECT_TRUE(log.Errors().empty()) << edited;
    }
}

// Text that is no identifier, or a pipe, a device or a folder at its name, is set aside as damage is, so that the one
// drawn in its place is kept from then on.
TEST(DesktopDevice, KeepsItsIdentifierWhateverStoodAtItsName)
{
    namespace fs = std::filesystem;
    // What may stand at the name: text with too few digits, a pipe that would block a plain open,
    // a link to a device that never ends, and a folder that is not empty.
    const std::map<std::string, std::function<void(const Path&)>> kinds{
        {"text", [](const Path& path) { DiskFileSystem().Replace(path, AsBytes("0f8fad5b-d9cb-469f\n")); }},
        {"pipe", [](const Path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"device", [](const Path& path) { fs::create_symlink("/dev/zero", path); }},
        {"folder", [](const Path& path) { fs::create_directories(path / "inside"); }}};
    for (const auto& [kind, make] : kinds) {
        const CapturedLog log;
        const TemporaryFolder folder;
        const Path path = folder.Path() / "device-id";
        make(path);
        DiskFileSystem files(DiskFileSystem::Durability::Unsynced);
        QWindow window;
        const std::string drawn = DesktopDevice(window, files, folder.Path(), "en").UniqueIdentifier();
        // A second device on the same folder reads what the first one stored. Had the first only
        // drawn an identifier and not saved it, this one would draw another.
        EXPECT_EQ(DesktopDevice(window, files, folder.Path(), "en").UniqueIdentifier(), drawn) << kind;
        // Looks at the name itself without following a link, so the device case finds the link
        // that was moved aside.
        EXPECT_TRUE(fs::exists(fs::symlink_status(Path(path) += ".damaged"))) << kind;
        // Exactly one error for the two launches: the second finds a sound file and has nothing to
        // report.
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("device-id.damaged"))) << kind;
    }
}

TEST(SdlAudioOutput, IsSilentWithoutADevice)
{
    // SDL reads the variable when its audio starts, so it must be set before the output is made.
    qputenv("SDL_AUDIODRIVER", "none-such");
    TestApplication app;
    SdlAudioOutput output;
    output.Play(std::make_shared<AudioClip>(AudioClip{{1, 2, 3}}));
    EXPECT_FALSE(output.IsPlaying());
    EXPECT_TRUE(app.Log.Errors().empty());
    // Decoding still checks its input without a device: these four bytes begin a WAV header and
    // hold nothing after it.
    EXPECT_THROW(output.Decode(AsBytes("RIFF")), FormatException);
}

TEST(QtWebClient, TellsAnswersErrorStatusesAndBrokenConnectionsApart)
{
    httplib::Server server;
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        // The request itself names the status that it wants back, so one handler serves both the
        // good and the failing case.
        response.status = std::stoi(request.get_header_value("Status"));
        response.set_content(request.body, "text/plain");
    });
    server.Get("/cut", [](const httplib::Request&, httplib::Response& response) {
        // Promises 100 bytes, sends 3 and gives up, so the client sees a good head and then a body
        // that is cut short.
        response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("abc", 3);
            return false;
        });
    });
    server.set_keep_alive_max_count(1);
    // The port is bound here, before the serving thread starts, so the address is known and no
    // request can come too early.
    const std::string host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { server.listen_after_bind(); });

    TestApplication app;
    UseLoopbackNetwork(app.Web);
    const auto echo = [&](const char* status) {
        return WebRequest{"POST", host + "/echo", {{"Status", status}, {"Content-Type", "text/plain"}}, ToBytes("hi")};
    };
    // Gives the status of the failure, 0 when the connection broke, or -1 when the request
    // succeeded, which none of the expectations below accepts.
    const auto failureOf = [&](WebRequest request) {
        try {
            app.Await(SendWebRequest(std::move(request)));
        } catch (const WebRequestException& error) {
            return error.StatusCode;
        }
        return -1;
    };

    // The task is dropped at once, which abandons the request. The next one must still get its own
    // answer.
    static_cast<void>(SendWebRequest(echo("200")));
    EXPECT_EQ(app.Await(SendWebRequest(echo("200"))).Body, ToBytes("hi"));
    EXPECT_EQ(failureOf(echo("503")), 503);
    EXPECT_EQ(failureOf({.Url = host + "/cut"}), 0);
    server.stop();
    // Nothing is expected to listen on port 1, so the connection is refused before there is any
    // status.
    EXPECT_EQ(failureOf({.Url = "http://127.0.0.1:1/"}), 0);
}

/// A loopback HTTP server that answers the first `answered` requests of each connection and closes it, unanswered,
/// on the next one: the way a proxy or a service ends a kept-alive connection under load.
class ClosingServer {
public:
    explicit ClosingServer(int answered) : answered_(answered)
    {
        listening_ = socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the system choose a free port; getsockname then reads back which one it was,
        // for the Url.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        if (bind(listening_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listening_, 8) != 0 ||
            getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no loopback port");
        Url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/Leaderboard/AddScore";
        // Started last, because the thread uses the listening socket as soon as it runs.
        accepting_ = std::jthread([this](std::stop_token stop) { Accept(stop); });
    }

    // The order matters. Accept adds to connections_, so its thread must have ended before the
    // list is cleared; clearing joins the connection threads; and the listening socket is closed
    // when nobody polls it any more.
    ~ClosingServer()
    {
        accepting_.request_stop();
        accepting_.join();
        connections_.clear();
        close(listening_);
    }

    std::string Url;
    // Counted by the connection threads and read by the test, hence atomic.
    std::atomic<int> Requests = 0;

private:
    // Waits in slices of 20 ms, so that a stop is noticed soon even when nothing arrives. A peer
    // that hangs up also makes the socket readable, and recv then reports it. Returns false only
    // after a stop.
    static bool WaitToRead(int socket, const std::stop_token& stop)
    {
        pollfd polled{.fd = socket, .events = POLLIN, .revents = 0};
        while (!stop.stop_requested())
            if (poll(&polled, 1, 20) > 0)
                return true;
        return false;
    }

    void Accept(const std::stop_token& stop)
    {
        while (WaitToRead(listening_, stop))
            if (const int connection = accept(listening_, nullptr, nullptr); connection >= 0)
                connections_.emplace_back([this, connection](std::stop_token own) { Serve(connection, own); });
        // Asks all of them to stop before the destructor joins them one by one, so their last
        // waits run side by side.
        for (std::jthread& connection : connections_)
            connection.request_stop();
    }

    /// Reads whole requests (head and a body of the length that it gives) and answers or closes.
    void Serve(int connection, const std::stop_token& stop)
    {
        // Holds what has arrived and is not yet used up: a request may come in several pieces, and
        // each pass goes on reading until head and body are whole.
        std::string received;
        for (int served = 0; WaitToRead(connection, stop);) {
            char chunk[4096];
            const auto read = recv(connection, chunk, sizeof chunk, 0);
            // Zero means that the client closed the connection, and a negative value that reading
            // failed; both end it here.
            if (read <= 0)
                break;
            received.append(chunk, static_cast<std::size_t>(read));
            const auto headEnd = received.find("\r\n\r\n");
            if (headEnd == std::string::npos)
                continue;
            // The comparison with headEnd refuses a match inside the body, and also a header that
            // is absent, since npos is larger than any position. The length is then 0. The 16
            // skips the header's name, colon and space.
            const auto lengthAt = received.find("Content-Length: ");
            const std::size_t bodyLength =
                lengthAt < headEnd ? std::stoul(received.substr(lengthAt + 16)) : std::size_t{0};
            if (received.size() < headEnd + 4 + bodyLength)
                continue;
            received.erase(0, headEnd + 4 + bodyLength);
            // Counted before the decision to answer, so that a request left unanswered is counted
            // too.
            ++Requests;
            // With answered_ at 1, the first request compares 0 with 1 and is answered; the second
            // compares 1 with 1 and the connection closes. With 0, the first request already
            // closes it.
            if (served++ == answered_)
                break;
            // The length must match the body, which has 14 characters; with a larger one the
            // client would wait for the rest.
            const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 14\r\n\r\n{\"s\":1,\"r\":{}}";
            // Without the flag, writing to a client that has gone would raise SIGPIPE and end the
            // whole test program.
            send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        close(connection);
    }

    int answered_;
    int listening_;
    std::vector<std::jthread> connections_;
    std::jthread accepting_;
};

TEST(QtWebClient, SendsAPostOnceAndFailsItWhenTheConnectionClosesUnanswered)
{
    TestApplication app;
    UseLoopbackNetwork(app.Web);
    // True for an answer with status 200. A failure must carry status 0, as no status line ever
    // came.
    const auto answered = [&](const ClosingServer& server, std::string_view body = R"({"gid":"g","sid":7,"s":1})") {
        try {
            return app.Await(
                          SendWebRequest({"POST", server.Url, {{"Content-Type", "application/json"}}, ToBytes(body)}))
                       .StatusCode == 200;
        } catch (const WebRequestException& error) {
            EXPECT_EQ(error.StatusCode, 0);
            return false;
        }
    };

    // Whether each ask was answered, and how many requests the server had read after it.
    const auto askTwice = [&](ClosingServer& server) {
        std::vector<std::pair<bool, int>> asked;
        for (int ask = 0; ask < 2; ++ask)
            asked.emplace_back(answered(server), server.Requests.load());
        return asked;
    };
    using Asked = std::vector<std::pair<bool, int>>;

    // The first ask opens a connection and is answered; the second goes over the same kept-alive connection, which
    // the server closes after reading it. The service may have counted it, so it must not arrive a second time.
    ClosingServer keptAlive(1);
    EXPECT_EQ(askTwice(keptAlive), (Asked{{true, 1}, {false, 2}}));
    ClosingServer unanswered(0);
    // Each ask adds one request and no more, so the client does not repeat a post on its own, not
    // even when a fresh connection closes on it.
    EXPECT_EQ(askTwice(unanswered), (Asked{{false, 1}, {false, 2}}));
    // The services' status is asked with an empty body.
    EXPECT_FALSE(answered(unanswered, ""));
    // Two asks with a body and one without make three, so the empty post was not repeated either.
    EXPECT_EQ(unanswered.Requests, 3);
}

TEST(QtWebClient, SendsAPostAnewWithItsBodyWhereA307Or308Says)
{
    httplib::Server server;
    std::atomic<int> arrived = 0;
    const auto redirect = [](int status, std::string to) {
        // Captures by value, because the server keeps the handler long after this call has
        // returned.
        return [status, to](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_header("Location", to);
        };
    };
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::string host = "http://127.0.0.1:" + std::to_string(port);
    server.Post("/Leaderboard/AddScore", [&](const httplib::Request& request, httplib::Response& response) {
        ++arrived;
        // Sends back the token and the body that it received, so a redirect that loses either one
        // shows in the answer.
        response.set_content(request.get_header_value("Tamrin-UserToken") + " " + request.body, "text/plain");
    });
    server.Post("/relative", redirect(307, "/Leaderboard/AddScore"));
    // Leads to the other redirect, so this path takes two hops, a 308 and then a 307, before it
    // arrives.
    server.Post("/absolute", redirect(308, host + "/relative"));
    server.Post("/loop", redirect(307, "/loop"));
    // The same machine and port under another name: hosts are compared by name, so the token and
    // the body are not sent on.
    server.Post("/elsewhere", redirect(307, "http://localhost:" + std::to_string(port) + "/Leaderboard/AddScore"));
    server.Post("/seeOther", redirect(303, "/Leaderboard/AddScore"));
    const std::jthread serving([&] { server.listen_after_bind(); });

    TestApplication app;
    UseLoopbackNetwork(app.Web);
    // Gives the answer's body or the error's text, with the number of posts that reached the last
    // address. The count starts anew for each path.
    const auto post = [&](const std::string& path) -> std::pair<std::string, int> {
        arrived = 0;
        try {
            const auto answer = app.Await(
                SendWebRequest({"POST", host + path, {{"Tamrin-UserToken", "secret"}}, ToBytes(R"({"s":1})")}));
            return {std::string(AsText(answer.Body)), arrived};
        } catch (const WebRequestException& error) {
            return {error.what(), arrived};
        }
    };

    const std::vector<std::pair<std::string, std::pair<std::string, int>>> cases{
        {"/relative", {R"(secret {"s":1})", 1}},
        {"/absolute", {R"(secret {"s":1})", 1}},
        {"/loop", {"The request was redirected too often.", 0}},
        {"/elsewhere", {"The request was redirected to another host, where it is not sent.", 0}},
        // The service has acted on it, and has said where to look: not where to send it again.
        {"/seeOther", {"HTTP status 303", 0}},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(post(path), expected) << path;
    // Ends the listening call; the serving thread is joined when the test leaves its scope and
    // would otherwise never finish.
    server.stop();
}

TEST(QtWebClient, RefusesAnAnswerLongerThanAnyOfTheServices)
{
    httplib::Server server;
    server.Get("/long", [](const httplib::Request& request, httplib::Response& response) {
        // Of a type that the server sends uncompressed.
        response.set_content(std::string(std::stoul(request.get_param_value("bytes")), ' '),
                             "application/octet-stream");
    });
    const std::string host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { server.listen_after_bind(); });

    TestApplication app;
    UseLoopbackNetwork(app.Web);
    // Gives the length of the body that arrived, or -1 when the client refused it, after checking
    // that length was the reason.
    const auto bytesOf = [&](std::int64_t bytes) -> std::int64_t {
        try {
            return static_cast<std::int64_t>(
                app.Await(SendWebRequest({.Url = host + "/long?bytes=" + std::to_string(bytes)})).Body.size());
        } catch (const WebRequestException& error) {
            EXPECT_STREQ(error.what(), "The answer is too long.");
            return -1;
        }
    };
    // The ranking of a group of 20,000 players.
    EXPECT_EQ(bytesOf(1 << 20), 1 << 20);
    // The limit itself is still accepted, and one byte more is refused.
    EXPECT_EQ(bytesOf(QtWebClient::LargestAnswer), QtWebClient::LargestAnswer);
    EXPECT_EQ(bytesOf(QtWebClient::LargestAnswer + 1), -1);
    // A flat document this long would take a gigabyte to parse.
    EXPECT_EQ(bytesOf(32 << 20), -1);
    server.stop();
}

/// Lets Qt deliver its timers and the bus's answers until `condition` holds, for 5 s of real time at most.
bool ProcessEventsUntil(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, so that a condition met by the last events before the time ran out still
    // counts.
    return condition();
}

LocalNotification Soon(std::string text)
{
    // Far enough ahead to be seen as scheduled first, and well within the 5 s that the event loop
    // is run for.
    return {.Title = "Pelko", .Text = std::move(text), .FireTime = UtcNow() + std::chrono::milliseconds(150)};
}

TEST(DesktopNotifications, HoldsEachUntilItsTimeAndNeedsNoService)
{
    TestApplication app;
    DesktopNotifications notifications;
    notifications.Send(Soon("first"), 7000, "default");
    notifications.Send({.Title = "Pelko", .Text = "later", .FireTime = UtcNow() + std::chrono::hours(1)}, 7001,
                       "default");
    EXPECT_EQ(notifications.StatusOf(7000), NotificationStatus::Scheduled);
    EXPECT_EQ(notifications.StatusOf(9), NotificationStatus::Unknown);
    // Becomes delivered when its time comes, while the one set an hour ahead stays scheduled.
    EXPECT_TRUE(ProcessEventsUntil([&] { return notifications.StatusOf(7000) == NotificationStatus::Delivered; }));
    EXPECT_EQ(notifications.StatusOf(7001), NotificationStatus::Scheduled);

    // Each cancel forgets its own kind: this one the notification still to come, the next the one
    // already delivered. Both are unknown afterwards.
    notifications.CancelAllScheduled();
    EXPECT_EQ(notifications.StatusOf(7001), NotificationStatus::Unknown);
    notifications.CancelAllDisplayed();
    EXPECT_EQ(notifications.StatusOf(7000), NotificationStatus::Unknown);
    EXPECT_TRUE(app.Log.Errors().empty());
}

TEST(DesktopNotifications, ShowsThroughTheNotificationServiceOfTheSessionBus)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    // A service of its own on a second connection, unless the desktop has one already.
    FakeNotificationService fake;
    QDBusConnection serviceBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "notification-service");
    // The checks run in order and stop at the first that fails, so the name is claimed only when
    // nobody holds it. If the desktop has its own service, that one gets the notification and only
    // its id is checked.
    const bool isOwn =
        !bus.interface()->isServiceRegistered("org.freedesktop.Notifications") &&
        serviceBus.registerService("org.freedesktop.Notifications") &&
        serviceBus.registerObject("/org/freedesktop/Notifications", &fake, QDBusConnection::ExportAllSlots);

    TestApplication app;
    DesktopNotifications notifications;
    notifications.Send(Soon("Your rival is waiting"), 1000, "default");
    // The service's id comes with its reply over the bus, some time after the notification is
    // sent, and is 0 until then.
    EXPECT_TRUE(ProcessEventsUntil([&] { return notifications.ServiceIdOf(1000) != 0; }));
    if (isOwn) {
        // Stops the test here when the list is empty, as the next lines index into it.
        ASSERT_EQ(fake.Notifications.size(), 1u);
        EXPECT_EQ(fake.Notifications[0].Summary, "Pelko");
        EXPECT_EQ(fake.Notifications[0].Body, "Your rival is waiting");
        notifications.Cancel(1000);
        EXPECT_TRUE(ProcessEventsUntil([&] { return !fake.Closed.empty(); }));
        // The service is asked to close its own id, 1, and not the game's 1000.
        EXPECT_EQ(fake.Closed, std::vector<uint>{1});
        serviceBus.unregisterObject("/org/freedesktop/Notifications");
        serviceBus.unregisterService("org.freedesktop.Notifications");
    }
    // Qt keeps a named connection until it is told to drop it, even after the local object is
    // gone.
    QDBusConnection::disconnectFromBus("notification-service");
}

} // namespace
} // namespace Platform::Desktop
