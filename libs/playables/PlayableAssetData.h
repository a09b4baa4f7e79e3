#pragma once

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/scene/Timeline.h"

namespace Playables {

/// A timeline as the game uses it: posed at either end, or played and awaited. Its tracks name what they animate.
///
/// Cancelling a wait leaves the timeline playing. The waits may outlive the timeline, and then end as cancelled.
class PlayableAssetData : public Platform::Timeline {
    Q_OBJECT

public:
    using Timeline::Timeline;

    void EvaluateFrame(double time) { Evaluate(time); }
    void EvaluateFirstFrame() { Evaluate(0); }
    void EvaluateLastFrame() { Evaluate(Duration()); }

    /// Plays from the start, and ends at the first update point at which the timeline no longer plays.
    Platform::Task<> PlayThenWhenPausedAsync(Platform::CancellationToken token = {});

    /// A timeline that holds or loops never stops, so for those the wait is one duration.
    Platform::Task<> PlayThenWhenPausedAsync(WrapMode wrapMode, Platform::CancellationToken token = {});

    /// Plays from the start, and ends when that fraction of the duration has passed on the timeline's clock.
    Platform::Task<> PlayThenAtProgressAsync(float normalizedProgress, WrapMode wrapMode,
                                             Platform::CancellationToken token = {});
};

} // namespace Playables
