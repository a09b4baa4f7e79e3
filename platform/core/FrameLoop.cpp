/*
 * Drives a frame: it advances the clocks, runs posted actions, then alternates events with the
 * resumption of coroutines parked at fixed points. Parked waiters form one ring for each point,
 * linked through the waiters themselves. Post hands work over under a mutex, and the next
 * RunPosted takes it.
 */
#include "platform/core/FrameLoop.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/ScopeExit.h"

#include <algorithm>

namespace Platform {
namespace {

void RaiseGuarded(const Event<>& event)
{
    // The guard is around the whole raise, so an error from one listener skips those after it.
    Log::Guard([&] { event.Raise(); });
}

} // namespace

void FrameWaiter::Unlink()
{
    previous_->next_ = next_;
    next_->previous_ = previous_;
    // Pointing to itself makes a second Unlink harmless and marks an empty ring.
    previous_ = next_ = this;
}

// Linking before the head of a ring appends at its end, which keeps waiters in order of arrival.
void FrameWaiter::LinkBefore(FrameWaiter& position)
{
    Unlink();
    previous_ = position.previous_;
    next_ = &position;
    previous_->next_ = position.previous_ = this;
}

FrameLoop::FrameLoop(const IClock& clock) : clock_(clock), frameStart_(clock.SinceStartup()) {}

void FrameLoop::RunFrame()
{
    // One inside another would resume the waits, and store what the outer frame has changed so far, in the middle of
    // the outer frame.
    if (isRunning_)
        throw InvalidOperationException("A frame cannot run inside another.");
    const auto running = RaiseFlag(isRunning_);
    {
        // This flag covers the body alone, while the outer one also covers OnFrameDone, so a
        // listener there cannot run a frame either.
        const auto inFrame = RaiseFlag(isInFrame_);
        RunFrameBody();
    }
    RaiseGuarded(OnFrameDone);
}

void FrameLoop::RunFrameBody()
{
    AdvanceTime();
    RunPosted();
    RaiseGuarded(OnFrameBegin);
    Resume(FramePoint::Update);
    RaiseGuarded(OnUpdate);
    Resume(FramePoint::EndOfUpdate);
    RaiseGuarded(OnAnimate);
    RaiseGuarded(OnLateUpdate);
    Resume(FramePoint::AfterLateUpdate);
    Resume(FramePoint::Last);
    RaiseGuarded(OnFrameEnd);
}

Seconds FrameLoop::Now(TimeKind kind) const
{
    switch (kind) {
    case TimeKind::Scaled: return scaledTime_;
    case TimeKind::Unscaled: return unscaledTime_;
    case TimeKind::WallClock: break;
    }
    return clock_.SinceStartup();
}

void FrameLoop::SetPaused(bool paused)
{
    if (std::exchange(isPaused_, paused) == paused)
        return;
    // Restarting the measurement keeps the time before the switch out of the next frame's delta.
    frameStart_ = clock_.SinceStartup();
    Log::Guard([&] { OnPause.Raise(paused); });
}

void FrameLoop::Post(std::function<void()> action)
{
    const std::scoped_lock lock(postedMutex_);
    posted_.push_back(std::move(action));
    // Called with the lock held, so the callback must not call Post or SetWakeUp.
    if (wakeUp_)
        wakeUp_();
}

void FrameLoop::SetWakeUp(std::function<void()> wakeUp)
{
    const std::scoped_lock lock(postedMutex_);
    wakeUp_ = std::move(wakeUp);
}

void FrameLoop::Park(FrameWaiter& waiter, FramePoint point, std::coroutine_handle<> coroutine)
{
    waiter.coroutine_ = coroutine;
    waiter.LinkBefore(waiting_[static_cast<std::size_t>(point)]);
}

void FrameLoop::AdvanceTime()
{
    const Seconds now = clock_.SinceStartup();
    const Seconds elapsed = now - std::exchange(frameStart_, now);
    unscaledDeltaTime_ = isPaused_ ? Seconds::zero() : std::min(elapsed, MaximumDeltaTime);
    unscaledTime_ += unscaledDeltaTime_;
    scaledTime_ += DeltaTime();
    ++frameCount_;
}

void FrameLoop::RunPosted()
{
    std::vector<std::function<void()>> actions;
    {
        const std::scoped_lock lock(postedMutex_);
        // The actions run without the lock, so they may call Post; what they add waits for the
        // next frame.
        actions.swap(posted_);
    }
    for (const auto& action : actions)
        Log::Guard(action);
}

void FrameLoop::Resume(FramePoint point)
{
    // The ring is handed to a new head, so that a wait which starts now is first asked in the next frame.
    FrameWaiter& waiting = waiting_[static_cast<std::size_t>(point)];
    FrameWaiter due;
    // The new head must join before the old one leaves, or it would lose the waiters.
    due.LinkBefore(waiting);
    waiting.Unlink();

    // The next waiter is read afresh each time, since a resumed coroutine may unlink others.
    while (due.next_ != &due) {
        FrameWaiter& waiter = *due.next_;
        waiter.LinkBefore(waiting);
        if (waiter.IsReady()) {
            // Unlinked before it resumes, as the coroutine may park the waiter again or end its
            // life.
            waiter.Unlink();
            waiter.coroutine_.resume();
        }
    }
}

} // namespace Platform
