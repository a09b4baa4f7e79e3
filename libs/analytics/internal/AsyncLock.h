#pragma once

#include "platform/core/Waits.h"

#include <memory>

namespace Tamrin::Analytics {

/// A lock between tasks of the main thread: waiting for it is an await. To guard pool work, a task holds it until
/// that work has ended, and so gives `RunOnPool` no token.
class AsyncLock {
    struct Release {
        void operator()(AsyncLock* lock) const { lock->isHeld_ = false; }
    };

public:
    using Guard = std::unique_ptr<AsyncLock, Release>;

    /// Ends at once if the lock is free. The guard is null if the time ran out.
    Platform::Task<Guard> Acquire(Platform::Seconds timeout = Platform::Seconds::max(),
                                  Platform::CancellationToken token = {});
    bool IsHeld() const { return isHeld_; }

private:
    bool isHeld_ = false;
};

} // namespace Tamrin::Analytics
