#pragma once

#include "platform/core/Clock.h"

#include <atomic>

namespace Testing {

/// A clock that moves only when it is told to. It starts on Monday, 5 January 2026, at noon.
class VirtualClock final : public Platform::IClock {
public:
    Platform::Seconds SinceStartup() const override { return elapsed_.load() - startup_.load(); }

    Platform::UtcTime UtcNow() const override
    {
        using namespace std::chrono;
        return sys_days(2026y / January / 5) + 12h + elapsed_.load();
    }

    void Advance(Platform::Seconds duration)
    {
        elapsed_ = elapsed_.load() + std::chrono::round<std::chrono::nanoseconds>(duration);
    }

    /// A new process: the time since start-up is zero again, and the date goes on.
    void Restart() { startup_ = elapsed_.load(); }

private:
    std::atomic<std::chrono::nanoseconds> elapsed_{};
    std::atomic<std::chrono::nanoseconds> startup_{};
};

} // namespace Testing
