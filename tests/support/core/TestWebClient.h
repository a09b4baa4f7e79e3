#pragma once

#include "platform/core/Web.h"

#include <functional>
#include <memory>

namespace Testing {

/// Requests that really travel, on loopback. See `UseLoopbackNetwork`.
class INetwork : public Platform::IWebClient {
public:
    /// Lets the requests under way go on; with `untilAnswered`, to their end.
    virtual void Pump(bool untilAnswered) = 0;
};

/// The network of a test: it records each request, and answers it from a script or passes it on.
class TestWebClient final : public Platform::IWebClient {
public:
    enum class Fate {
        Deliver,
        Drop, ///< It fails without reaching anyone.
        Stall ///< It reaches nobody and never ends.
    };

    Platform::Task<Platform::WebResponse> Send(Platform::WebRequest request,
                                               Platform::CancellationToken token) override;

    /// Called before each frame, so that virtual time stands still while a request is under way.
    void Settle();

    std::function<Fate(const Platform::WebRequest&)> Interfere;

    /// Answers a delivered request at the next update point. Without it and without a network, the request fails.
    std::function<Platform::WebResponse(const Platform::WebRequest&)> Answer;
    std::unique_ptr<INetwork> Network;

    /// Clear it to let time pass while a real server stalls.
    bool WaitsForNetwork = true;

    std::vector<Platform::WebRequest> Requests;
};

} // namespace Testing
