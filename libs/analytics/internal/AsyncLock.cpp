/*
 * Waits only if the lock is held, checking for its release or the end of the timeout, then tries
 * to take it once.
 */
#include "libs/analytics/internal/AsyncLock.h"

#include "platform/core/Application.h"

namespace Tamrin::Analytics {

using namespace Platform;

Task<AsyncLock::Guard> AsyncLock::Acquire(Seconds timeout, CancellationToken token)
{
    if (isHeld_) {
        const IClock& clock = Application::Current().Clock();
        const Seconds start = clock.SinceStartup();
        co_await WaitUntil([&] { return !isHeld_ || clock.SinceStartup() - start >= timeout; }, std::move(token));
    }
    // Takes a free lock; one still held stays so, and the null guard releases nothing.
    co_return Guard(std::exchange(isHeld_, true) ? nullptr : this);
}

} // namespace Tamrin::Analytics
