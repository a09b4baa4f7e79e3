#include "platform/core/Clock.h"

#include <ctime>

namespace Platform {
namespace {

/// Unlike `steady_clock`, this one counts the time that the machine was suspended.
std::chrono::nanoseconds SinceBoot()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

} // namespace

SystemClock::SystemClock() : start_(SinceBoot()) {}

Seconds SystemClock::SinceStartup() const
{
    return SinceBoot() - start_;
}

UtcTime SystemClock::UtcNow() const
{
    return std::chrono::system_clock::now();
}

} // namespace Platform
