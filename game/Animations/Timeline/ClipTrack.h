#pragma once

#include "platform/scene/Timeline.h"

namespace Game {

/// A track with one clip, from `start` for `duration` seconds, that does what keys cannot.
///
/// What a clip does is described by a configuration object, which the scene or code may change at any time. The track
/// works from a copy, taken when its timeline starts to play.
class ClipTrack : public Platform::TimelineTrack {
    Q_OBJECT
    Q_PROPERTY(double start MEMBER start_)
    Q_PROPERTY(double duration MEMBER duration_)

public:
    double End() const final { return start_ + duration_; }
    void Pose(double time) final;
    void OnPlay() final;
    void OnStop() final;

protected:
    double Duration() const { return duration_; }

    /// The share of the clip that lies before `clipTime`.
    double ProgressAt(double clipTime) const { return duration_ > 0 ? clipTime / duration_ : 1; }

    /// When the timeline starts, or is posed without playing: the moment to copy the configuration.
    virtual void OnTimelineStart() = 0;
    virtual void OnClipStart() {}

    /// For each frame of the clip. The last call is at its very end, however long the frames are.
    virtual void OnFrame(double /*clipTime*/) {}
    virtual void OnClipEnd() {}
    virtual void OnTimelineStop() {}

private:
    enum class Phase { Stopped, Before, Within, After };

    double start_ = 0;
    double duration_ = 0;
    Phase phase_ = Phase::Stopped;
};

/// A `Curve` as a property of a configuration. Keys that make no curve are a warning.
Platform::Curve CurveFromScene(const QObject* owner, const QVariantList& keys);

/// From `from` to `to` along `curve`, never beyond either.
float Interpolate(float from, float to, const Platform::Curve& curve, double progress);

void RegisterAnimationTypes();

} // namespace Game
