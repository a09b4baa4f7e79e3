/*
 * Builds every wait on one awaiter, which parks itself in the frame loop at a frame point until
 * its condition holds, its condition throws or its token is cancelled. The functions differ only
 * in the condition they pass.
 */
#include "platform/core/Waits.h"

#include "platform/core/Application.h"

namespace Platform {
namespace {

template <typename TCondition>
class ConditionAwaiter final : public FrameWaiter {
public:
    ConditionAwaiter(TCondition condition, CancellationToken token, FramePoint point)
        : condition_(std::move(condition)), token_(std::move(token)), point_(point)
    {}

    // The condition is not tried here, so one that already holds still waits for its frame point.
    // Only a cancelled token skips parking, and await_resume then throws.
    bool await_ready() const { return token_.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> coroutine) { Frames().Park(*this, point_, coroutine); }

    void await_resume() const
    {
        // Cancellation wins, even if the condition holds as well.
        token_.ThrowIfCancellationRequested();
        if (error_)
            std::rethrow_exception(error_);
    }

private:
    bool IsReady() noexcept override
    {
        try {
            return token_.IsCancellationRequested() || condition_();
        } catch (...) {
            // Nothing may leave a noexcept function, so the error ends the wait and is thrown
            // again in the waiting coroutine.
            error_ = std::current_exception();
            return true;
        }
    }

    TCondition condition_;
    CancellationToken token_;
    FramePoint point_;
    std::exception_ptr error_;
};

} // namespace

Task<> Yield(FramePoint point, CancellationToken token)
{
    co_await ConditionAwaiter([] { return true; }, std::move(token), point);
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token, FramePoint point)
{
    co_await ConditionAwaiter(std::move(condition), std::move(token), point);
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken token, FramePoint point)
{
    co_await ConditionAwaiter(std::not_fn(std::move(condition)), std::move(token), point);
}

Task<> Delay(Seconds duration, TimeKind kind, CancellationToken token, FramePoint point)
{
    const FrameLoop& frames = Frames();
    // The tolerance lets a frame that falls just short of the full duration count.
    const Seconds end = frames.Now(kind) + duration - TimeTolerance;
    co_await ConditionAwaiter([&] { return frames.Now(kind) >= end; }, std::move(token), point);
}

Task<> RepeatEvery(Seconds period, TimeKind kind, std::function<void()> action, CancellationToken token)
{
    // Each period starts when the last action returns: with a period of 1, a call at 1.25 makes
    // the next due at about 2.25.
    for (;;) {
        co_await Delay(period, kind, token);
        action();
    }
}

} // namespace Platform
