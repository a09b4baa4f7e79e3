#pragma once

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

#include <string>

namespace Platform {

/// The system has no store of secrets, or it refused.
struct KeychainException : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The system's store of secrets, as `Application::Find<IKeychain>()`; an application may have none.
/// A call may wait for the user to unlock it. A failure is a `KeychainException`. Main thread only.
class IKeychain {
public:
    virtual ~IKeychain() = default;

    /// Empty if there is no such entry.
    virtual Task<std::string> Read(std::string name, CancellationToken token) = 0;
    virtual Task<> Write(std::string name, std::string secret) = 0;
};

} // namespace Platform
