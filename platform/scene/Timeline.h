#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Curve.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QQmlProperty>

namespace Platform {

class Timeline;

/// One strand of a timeline. Times are seconds from the timeline's start.
class TimelineTrack : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// The time of its last change.
    virtual double End() const = 0;

    /// Makes the scene look as at `time`. It is called with or without playing, and may go back in time.
    virtual void Pose(double time) = 0;

    /// Before the first pose of a play, and after its last, however it ends.
    virtual void OnPlay() {}
    virtual void OnStop() {}
};

/// Drives a number or flag property of `target` through `keys` (see `Curve`), whose positions are seconds.
class Track : public TimelineTrack {
    Q_OBJECT
    Q_PROPERTY(QObject* target READ Target WRITE SetTarget)
    Q_PROPERTY(QString property MEMBER propertyName_)
    Q_PROPERTY(QVariantList keys READ Keys WRITE SetKeys)

public:
    using TimelineTrack::TimelineTrack;

    QObject* Target() const { return target_; }
    void SetTarget(QObject* target);
    QVariantList Keys() const { return keys_; }
    void SetKeys(const QVariantList& keys);

    double End() const override { return curve_.End(); }
    void Pose(double time) override;

private:
    QPointer<QObject> target_;
    QString propertyName_;
    QQmlProperty property_;
    QVariantList keys_;
    Curve curve_;
};

/// Lets one of its timelines run at a time: playing or posing one stops the other.
class TimelineDirector : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void HandTo(Timeline& timeline);

private:
    QPointer<Timeline> current_;
};

/// An authored animation: tracks that are played, or posed at any time. It touches nothing until it is asked to.
///
///     Timeline {
///         Track { target: card; property: "scale"; keys: [[0, 0.8], [0.25, 1, Easing.OutBack]] }
///     }
class Timeline : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<Platform::TimelineTrack> tracks READ Tracks)
    Q_PROPERTY(Platform::TimelineDirector* director MEMBER director_)
    Q_PROPERTY(double minimumDuration MEMBER minimumDuration_)
    Q_PROPERTY(UpdateMode updateMode MEMBER updateMode_)
    Q_PROPERTY(bool playing READ IsPlaying NOTIFY playingChanged)
    Q_CLASSINFO("DefaultProperty", "tracks")

public:
    enum class WrapMode {
        Hold, ///< It stays on its last frame, still playing.
        Loop,
        None ///< It stops at its end.
    };
    Q_ENUM(WrapMode)

    enum class UpdateMode { GameTime, UnscaledGameTime, Manual };
    Q_ENUM(UpdateMode)

    using QObject::QObject;

    QQmlListProperty<TimelineTrack> Tracks() { return {this, &tracks_}; }
    void SetDirector(TimelineDirector* director) { director_ = director; }
    UpdateMode TimeUpdateMode() const { return updateMode_; }

    /// Up to the end of its longest track, and at least `minimumDuration`.
    double Duration() const;
    bool IsPlaying() const { return isPlaying_; }

    /// Starts from the first frame, which it poses at once.
    void Play(WrapMode wrapMode = WrapMode::None);

    /// Leaves the scene as it is posed.
    void Stop();

    /// Poses the scene as at `time`. If the timeline is playing, it goes on from there.
    void Evaluate(double time);

    /// For decoration that a scene starts by itself.
    Q_INVOKABLE void play() { Play(); }

Q_SIGNALS:
    void playingChanged();

private:
    void Advance();

    QList<TimelineTrack*> tracks_;
    TimelineDirector* director_ = nullptr;
    double minimumDuration_ = 0;
    UpdateMode updateMode_ = UpdateMode::GameTime;
    WrapMode wrapMode_ = WrapMode::None;
    double time_ = 0;
    bool isPlaying_ = false;
    /// Only until the end: one that holds its last pose leaves the frames alone.
    Subscription tick_;
};

} // namespace Platform
