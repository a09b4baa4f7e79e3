#pragma once

#include <chrono>

namespace Platform {

/// Any `std::chrono` duration converts to it: `Delay(500ms)`, `Delay(Seconds(0.25))`.
using Seconds = std::chrono::duration<double>;
using UtcTime = std::chrono::system_clock::time_point;

/// Frame time is a sum of fractions; without this, sixty frames of 1/60 s might not make a second.
inline constexpr Seconds TimeTolerance{1e-6};

/// The wall clock. Any thread may read it.
class IClock {
public:
    virtual ~IClock() = default;

    /// The time since the clock was made. It never goes back, and goes on through pauses and system sleep.
    virtual Seconds SinceStartup() const = 0;
    virtual UtcTime UtcNow() const = 0;
};

class SystemClock final : public IClock {
public:
    SystemClock();
    Seconds SinceStartup() const override;
    UtcTime UtcNow() const override;

private:
    std::chrono::nanoseconds start_;
};

} // namespace Platform
