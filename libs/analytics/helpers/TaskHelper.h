#pragma once

#include "libs/analytics/helpers/LogHelper.h"
#include "platform/core/Waits.h"

/// Loops that wait in wall-clock time and run their passes, counted from 1, at the end of the update point. A pass that
/// fails is logged and the loop goes on; only its token ends it.
namespace Tamrin::Analytics::Helpers::TaskHelper {

using Milliseconds = std::chrono::milliseconds;

template <typename TResult>
using LoopAction = std::function<Platform::Task<TResult>(int loopCount, Platform::CancellationToken)>;

enum class TaskRhythmTarget { Fast, CruisingSpeed, Error, NotApplicable };

struct Rhythm {
    Milliseconds DelayStart;
    Milliseconds DelayMin;
    Milliseconds DelayMid;
    Milliseconds DelayMaxOnError;

    /// A fifth of the way from `delay` to what `target` stands for; `NotApplicable` jumps to the shortest.
    Milliseconds NextDelay(Milliseconds delay, TaskRhythmTarget target) const;
};

Platform::Task<> RunLoopTask(Milliseconds delay, Platform::CancellationToken token, LogHelper* log,
                             LoopAction<void> action);

/// Each pass says how soon the next should come. One that fails counts as `Error`.
Platform::Task<> RunLoopTask(Rhythm rhythm, Platform::CancellationToken token, LogHelper* log,
                             LoopAction<TaskRhythmTarget> action);

} // namespace Tamrin::Analytics::Helpers::TaskHelper
