#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Event.h"

#include <array>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace Platform {

/// Where in a frame a task resumes, in the order in which they come.
enum class FramePoint { Update, EndOfUpdate, AfterLateUpdate, Last };

enum class TimeKind {
    Scaled,   ///< The sum of the frames' durations times the time scale. It stops in a pause.
    Unscaled, ///< The sum of the frames' durations. It stops in a pause.
    WallClock ///< The time since start-up. It never stops.
};

/// A suspended coroutine that the loop asks, once a frame, whether it can go on. It leaves the loop when destroyed.
class FrameWaiter {
public:
    FrameWaiter() = default;
    FrameWaiter(const FrameWaiter&) = delete;
    FrameWaiter& operator=(const FrameWaiter&) = delete;
    virtual ~FrameWaiter() { Unlink(); }

private:
    friend class FrameLoop;

    virtual bool IsReady() noexcept { return false; }
    void Unlink();
    void LinkBefore(FrameWaiter& position);

    // A ring: a waiter that is in no list is a ring of one, and a list is a ring with a head that never waits.
    FrameWaiter* previous_ = this;
    FrameWaiter* next_ = this;
    std::coroutine_handle<> coroutine_;
};

/// The main thread's frames. It has no pace of its own: the window, or a test, calls `RunFrame`.
///
/// A frame is: posted calls, `OnFrameBegin`, the waits of `Update`, `OnUpdate`, the waits of `EndOfUpdate`,
/// `OnAnimate`, `OnLateUpdate`, the waits of `AfterLateUpdate` and of `Last`, `OnFrameEnd`. Then `OnFrameDone`, and
/// the window draws what the frame made.
class FrameLoop {
public:
    /// A longer frame counts as this long, so that animations do not jump after a stall.
    static constexpr Seconds MaximumDeltaTime{1.0 / 3};

    explicit FrameLoop(const IClock& clock);

    /// Throws `InvalidOperationException` when called from inside a frame, or from `OnFrameDone`.
    void RunFrame();

    Seconds Now(TimeKind kind = TimeKind::Scaled) const;
    Seconds DeltaTime() const { return unscaledDeltaTime_ * timeScale_; }
    Seconds UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    std::uint64_t FrameCount() const { return frameCount_; }

    /// Whether a frame runs: from the start of `RunFrame` until `OnFrameDone`, which comes after the frame and is not
    /// in it.
    bool IsInFrame() const { return isInFrame_; }
    void SetTimeScale(double scale) { timeScale_ = scale; }

    /// Frames go on during a pause, with frame time stopped. A change raises `OnPause`.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused_; }

    /// The frames a second that the window should run.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

    /// Calls `action` on the main thread at the start of the next frame. The only member that any thread may call.
    void Post(std::function<void()> action);

    /// Called, from the posting thread, after each `Post`: a window that runs few frames then runs the next one soon.
    void SetWakeUp(std::function<void()> wakeUp);

    /// Whether something moves: a tween, a timeline or an animation of the scene listens to `OnAnimate`.
    bool IsAnimating() const { return OnAnimate.HasListeners(); }

    /// Resumes `coroutine` the first time that `point` comes and `waiter` is ready.
    void Park(FrameWaiter& waiter, FramePoint point, std::coroutine_handle<> coroutine);

    Event<> OnFrameBegin;
    Event<> OnUpdate;
    Event<> OnAnimate;
    Event<> OnLateUpdate;
    Event<> OnFrameEnd;
    /// Once the frame has run, before it is drawn: what must be stored before it shows is stored here.
    Event<> OnFrameDone;
    Event<bool> OnPause;

private:
    void RunFrameBody();
    void AdvanceTime();
    void RunPosted();
    void Resume(FramePoint point);

    const IClock& clock_;
    Seconds frameStart_;
    Seconds unscaledDeltaTime_{};
    Seconds unscaledTime_{};
    Seconds scaledTime_{};
    double timeScale_ = 1;
    std::uint64_t frameCount_ = 0;
    int targetFrameRate_ = 60;
    bool isPaused_ = false;
    bool isRunning_ = false;
    bool isInFrame_ = false;

    std::array<FrameWaiter, 4> waiting_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::function<void()> wakeUp_;
};

} // namespace Platform
