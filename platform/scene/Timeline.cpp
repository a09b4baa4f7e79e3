/*
 * Plays keyed tracks against the frame clock. Play subscribes to the frame event, each frame
 * Advance works out the new time, and Evaluate hands that time to every track. A shared director
 * is told on both Play and Evaluate, so posing a timeline by hand also stops the one that ran
 * before.
 */
#include "platform/scene/Timeline.h"

#include "platform/core/Application.h"

#include <QQmlInfo>

#include <cmath>

namespace Platform {

void Track::SetTarget(QObject* target)
{
    target_ = target;
    // Drops the property resolved on the old target; the next Pose looks it up on the new one.
    property_ = {};
}

void Track::SetKeys(const QVariantList& keys)
{
    try {
        // The curve is parsed first: if it throws, both the old curve and the old keys stay.
        curve_ = Curve(keys);
        keys_ = keys;
    } catch (const FormatException& error) {
        qmlWarning(this) << error.what();
    }
}

void Track::Pose(double time)
{
    if (!target_)
        return;
    if (!property_.isValid())
        property_ = QQmlProperty(target_, propertyName_);

    const double value = curve_.Evaluate(time);
    const bool isFlag = property_.propertyType() == QMetaType::Bool;
    if (!property_.write(isFlag ? QVariant(value >= 0.5) : QVariant(value)))
        qmlWarning(this) << "Cannot animate the property " << propertyName_;
}

void TimelineDirector::HandTo(Timeline& timeline)
{
    // current_ changes before the old timeline stops, so handlers of its playingChanged already
    // meet the new owner.
    if (const QPointer<Timeline> previous = std::exchange(current_, &timeline); previous && previous != &timeline)
        previous->Stop();
}

double Timeline::Duration() const
{
    double duration = minimumDuration_;
    for (const TimelineTrack* track : tracks_)
        duration = std::max(duration, track->End());
    return duration;
}

void Timeline::Play(WrapMode wrapMode)
{
    // A replay first ends the running play, so tracks get OnStop before their next OnPlay.
    Stop();
    if (director_)
        director_->HandTo(*this);
    wrapMode_ = wrapMode;
    isPlaying_ = true;
    tick_ = Frames().OnAnimate.Subscribe([this] { Advance(); });
    for (TimelineTrack* track : std::as_const(tracks_))
        track->OnPlay();
    Evaluate(0);
    Q_EMIT playingChanged();
}

void Timeline::Stop()
{
    if (!IsPlaying())
        return;
    isPlaying_ = false;
    tick_ = {};
    for (TimelineTrack* track : std::as_const(tracks_))
        track->OnStop();
    Q_EMIT playingChanged();
}

void Timeline::Evaluate(double time)
{
    if (director_)
        director_->HandTo(*this);
    time_ = time;
    for (TimelineTrack* track : std::as_const(tracks_))
        track->Pose(time);
}

void Timeline::Advance()
{
    if (updateMode_ == UpdateMode::Manual)
        return;
    const Seconds deltaTime = updateMode_ == UpdateMode::GameTime ? Frames().DeltaTime() : Frames().UnscaledDeltaTime();
    const double time = time_ + deltaTime.count();
    const double duration = Duration();

    if (time + TimeTolerance.count() < duration) {
        Evaluate(time);
    } else if (wrapMode_ == WrapMode::Loop && duration > 0) {
        // With a duration of 2, a time of 2.3 wraps to 0.3, so the overshoot is kept.
        Evaluate(std::fmod(time, duration));
    } else {
        Evaluate(duration);
        if (wrapMode_ == WrapMode::None)
            Stop();
        else
            tick_ = {};
    }
}

} // namespace Platform
