/*
 * Turns the times that a timeline passes to Pose into hook calls for the derived tracks, with
 * phase_ recording where the last time fell. Within a pose, OnClipStart comes before OnFrame, and
 * OnFrame before OnClipEnd. The helpers below give the tracks their curves and values.
 */
#include "game/Animations/Timeline/ClipTrack.h"

#include "game/Animations/Timeline/CollectItemsTrack.h"
#include "game/Animations/Timeline/CounterTrack.h"
#include "game/Animations/Timeline/FilledImageTrack.h"
#include "game/Animations/Timeline/SetTransformPosTrack.h"
#include "game/Animations/Timeline/SetupBadgeGaugeTrack.h"
#include "platform/scene/QmlTypes.h"

#include <QQmlInfo>

namespace Game {

using namespace Platform;

void ClipTrack::OnPlay()
{
    phase_ = Phase::Before;
    OnTimelineStart();
}

void ClipTrack::OnStop()
{
    phase_ = Phase::Stopped;
    OnTimelineStop();
}

void ClipTrack::Pose(double time)
{
    const bool isPlaying = phase_ != Phase::Stopped;
    if (!isPlaying)
        OnPlay();

    // A time before the start re-arms the clip, so a timeline that runs back plays it again.
    if (time < start_) {
        phase_ = Phase::Before;
    } else if (phase_ != Phase::After || time < End()) {
        // One long step can run the whole clip: with start 1 and duration 0.5, times 0.9 and then
        // 1.6 give OnClipStart, OnFrame(0.5) and OnClipEnd in a single call.
        if (std::exchange(phase_, Phase::Within) != Phase::Within)
            OnClipStart();
        OnFrame(std::min(time - start_, duration_));
        if (time >= End()) {
            phase_ = Phase::After;
            OnClipEnd();
        }
    }

    // A single pose stays as it is: it is no play that has come to its end.
    if (!isPlaying)
        phase_ = Phase::Stopped;
}

Curve CurveFromScene(const QObject* owner, const QVariantList& keys)
{
    try {
        return keys.isEmpty() ? Curve() : Curve(keys);
    } catch (const FormatException& error) {
        qmlWarning(owner) << error.what();
        return {};
    }
}

float Interpolate(float from, float to, const Curve& curve, double progress)
{
    // Clamped because a curve may overshoot: 1.2 still gives `to`.
    return std::lerp(from, to, static_cast<float>(std::clamp(curve.Evaluate(progress), 0.0, 1.0)));
}

void RegisterAnimationTypes()
{
    RegisterQmlTypes<CollectItemsConfig, CollectItemsTrack, CounterConfig, CounterTrack, FilledImageConfig,
                     FilledImageTrack, SetTransformPosConfig, SetTransformPosTrack, SetupBadgeGaugeConfig,
                     SetupBadgeGaugeTrack>();
}

} // namespace Game
