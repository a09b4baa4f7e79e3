/*
 * Runs an action over and over, with a wait before each pass, the first included. The next wait
 * begins only when the pass has ended, so passes of one loop never overlap. The loop with a rhythm
 * derives each delay from the previous one and from what the pass answered. The log is held by
 * pointer and must outlive the loop.
 */
#include "libs/analytics/helpers/TaskHelper.h"

namespace Tamrin::Analytics::Helpers::TaskHelper {

using namespace Platform;

namespace {

Task<> WaitForPass(Milliseconds delay, CancellationToken token)
{
    return Delay(delay, TimeKind::WallClock, std::move(token), FramePoint::EndOfUpdate);
}

void LogFailedPass(LogHelper& log, const std::exception_ptr& error)
{
    // A cancelled pass is not an error worth a line. Whether the loop ends is decided by its token
    // in the next wait.
    if (!Is<OperationCanceledException>(error))
        log.LogException(error, "RunLoopTask - uncaught exception");
}

Milliseconds Approach(Milliseconds delay, Milliseconds goal)
{
    const Milliseconds step = (goal - delay) / 5;
    // Whole milliseconds cut the fraction off, so a gap below 5 ms gives a step of zero; without
    // the jump the delay would never reach its goal. From 3000 towards 500 the step is -500,
    // giving 2500, then 2100.
    return step == Milliseconds::zero() ? goal : delay + step;
}

} // namespace

Milliseconds Rhythm::NextDelay(Milliseconds delay, TaskRhythmTarget target) const
{
    switch (target) {
    case TaskRhythmTarget::Fast: return Approach(delay, DelayMin);
    case TaskRhythmTarget::CruisingSpeed: return Approach(delay, DelayMid);
    case TaskRhythmTarget::Error: return Approach(delay, DelayMaxOnError);
    case TaskRhythmTarget::NotApplicable: break;
    }
    return DelayMin;
}

Task<> RunLoopTask(Milliseconds delay, CancellationToken token, LogHelper* log, LoopAction<void> action)
{
    for (int count = 1;; ++count) {
        // Stands outside the `try`, so that a cancelled wait leaves the loop instead of being
        // caught.
        co_await WaitForPass(delay, token);
        try {
            co_await action(count, token);
        } catch (...) {
            LogFailedPass(*log, std::current_exception());
        }
    }
}

Task<> RunLoopTask(Rhythm rhythm, CancellationToken token, LogHelper* log, LoopAction<TaskRhythmTarget> action)
{
    Milliseconds delay = rhythm.DelayStart;
    for (int count = 1;; ++count) {
        co_await WaitForPass(delay, token);
        // Remains in force if the action throws before it can answer.
        auto target = TaskRhythmTarget::Error;
        try {
            target = co_await action(count, token);
        } catch (...) {
            LogFailedPass(*log, std::current_exception());
        }
        delay = rhythm.NextDelay(delay, target);
    }
}

} // namespace Tamrin::Analytics::Helpers::TaskHelper
