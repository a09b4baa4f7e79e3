#include "tools/services/HttpServer.h"

#include "platform/core/Format.h"

#include <httplib.h>

namespace StandIn {
namespace {

constexpr const char* Host = "127.0.0.1";
constexpr std::size_t LargestRequest = 16 << 20;
/// A stalled call holds a thread until it is healed.
constexpr std::size_t ThreadCount = 32;

} // namespace

HttpServer::HttpServer(Services& services, int port) : server_(std::make_unique<httplib::Server>()), port_(port)
{
    server_->new_task_queue = [] { return new httplib::ThreadPool(ThreadCount); };
    server_->set_tcp_nodelay(true);
    server_->set_payload_max_length(LargestRequest);
    // An idle connection would delay the end of the server.
    server_->set_keep_alive_max_count(1);
    // The library's own options would let two servers share a port.
    server_->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server_->Post(".*", [&services, stop = stop_.get_token()](const httplib::Request& in, httplib::Response& out) {
        const Platform::WebResponse response = services.Handle({.Method = in.method,
                                                                .Url = in.target,
                                                                .Headers = {in.headers.begin(), in.headers.end()},
                                                                .Body = Platform::ToBytes(in.body)},
                                                               stop);
        out.status = response.StatusCode;
        out.set_content(std::string(Platform::AsText(response.Body)), "application/json");
    });

    if (port == 0)
        port_ = server_->bind_to_any_port(Host);
    if (port_ < 0 || (port != 0 && !server_->bind_to_port(Host, port)))
        throw Platform::IoException(Platform::Format("Could not listen on {0}:{1}.", Host, port));

    listener_ = std::jthread([this] { server_->listen_after_bind(); });
    // A server that is not running yet would ignore being stopped.
    while (!server_->is_running())
        std::this_thread::yield();
}

HttpServer::~HttpServer()
{
    stop_.request_stop();
    server_->stop();
}

std::string HttpServer::Address() const
{
    return Platform::Format("http://{0}:{1}", Host, port_);
}

std::string HttpServer::SettingsJson() const
{
    return Platform::Format(R"({{"userServiceUrl": "{0}", "leaderboardServiceUrl": "{0}", "analyticsUrl": "{0}{1}"}})",
                            Address(), Services::AnalyticsPath);
}

} // namespace StandIn
