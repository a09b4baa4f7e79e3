#pragma once

#include "libs/gameservices/Config.h"
#include "libs/gameservices/user/IAuthenticationService.h"
#include "platform/core/TaskScope.h"

#include <functional>

namespace Tamrin::GameServices {

/// Runs the cycles of a retry queue: one at each login, and from then on one at every interval. Each login adds a loop.
///
/// Quitting does not cancel it, since a cancelled send leaves the queue. A send that is cut off by the end of the game
/// stays queued for the next launch.
class RetryProcessor {
public:
    using Cycle = std::function<Platform::Task<>(Platform::CancellationToken)>;

    RetryProcessor(RetryProcessorConfig config, User::IAuthenticationService& authenticationService, Cycle cycle);

    /// Ends the loops, and cancels a running cycle.
    void Dispose();

private:
    void Run();
    void Retry();

    RetryProcessorConfig config_;
    Cycle cycle_;
    Platform::CancellationSource cancellation_;
    Platform::Subscription onLogin_;
    Platform::TaskScope tasks_;
};

} // namespace Tamrin::GameServices
