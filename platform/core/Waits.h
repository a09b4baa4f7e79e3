#pragma once

#include "platform/core/Cancellation.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Task.h"

#include <functional>
#include <optional>
#include <tuple>

// The waits of the main thread. Each starts when it is called, looks at its token and its condition once a frame at
// its frame point, and ends with an OperationCanceledException if the token is cancelled.

namespace Platform {

/// Ends the next time that `point` comes: later in this frame, or in the next one.
Task<> Yield(FramePoint point = FramePoint::Update, CancellationToken token = {});

/// Ends at the first `point` at which `condition` holds: never at once, even if it holds already.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {}, FramePoint point = FramePoint::Update);
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {}, FramePoint point = FramePoint::Update);

/// Ends at the first `point` at which `duration` has passed: never at once, even for a duration of zero.
Task<> Delay(Seconds duration, TimeKind kind, CancellationToken token = {}, FramePoint point = FramePoint::Update);

inline Task<> Delay(Seconds duration, CancellationToken token = {})
{
    return Delay(duration, TimeKind::Scaled, std::move(token));
}

/// Calls `action` each time that another `period` has passed, until it fails or the token is cancelled.
Task<> RepeatEvery(Seconds period, TimeKind kind, std::function<void()> action, CancellationToken token = {});

/// Ends at the update point after the next raise of `*event`, with that raise's argument if it has one.
/// It ends as cancelled if the event is destroyed first.
template <typename... T>
    requires(sizeof...(T) <= 1)
Task<std::decay_t<T>...> WaitForEvent(Event<T...>* event, CancellationToken token = {})
{
    std::optional<std::tuple<std::decay_t<T>...>> raised;
    const Subscription subscription = event->Subscribe([&raised](T... arguments) {
        if (!raised)
            raised.emplace(arguments...);
    });
    co_await WaitUntil([&raised, alive = event->Lifetime()] { return raised || alive.expired(); }, std::move(token));
    if (!raised)
        throw OperationCanceledException();
    if constexpr (sizeof...(T) == 1)
        co_return std::get<0>(std::move(*raised));
}

} // namespace Platform
