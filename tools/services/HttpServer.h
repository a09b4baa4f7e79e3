#pragma once

#include "tools/services/Services.h"

#include <memory>
#include <stop_token>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace StandIn {

/// Serves `Services` over HTTP on loopback, on threads of its own, from its construction to its destruction.
class HttpServer {
public:
    /// Port 0 picks a free one. Throws `IoException` if the port cannot be had.
    explicit HttpServer(Services& services, int port = 0);
    ~HttpServer();

    int Port() const { return port_; }
    /// As in "http://127.0.0.1:8470".
    std::string Address() const;
    /// The settings that point the game at this server, for `Settings::Overlay`.
    std::string SettingsJson() const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::stop_source stop_;
    int port_;
    std::jthread listener_;
};

} // namespace StandIn
