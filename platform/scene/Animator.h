#pragma once

#include "platform/scene/Timeline.h"

namespace Platform {

/// Lets code choose a look by named parameters, and the scene say what they look like.
///
/// A flag "Player" is the `property bool player` that the scene declares on the animator. A trigger becomes the
/// animator's `state`, and plays the timeline of that `objectName`, if it has one, in place of the one that runs.
class Animator : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<Platform::Timeline> timelines READ Timelines)
    Q_PROPERTY(QString state MEMBER state_ NOTIFY stateChanged)
    Q_CLASSINFO("DefaultProperty", "timelines")

public:
    using QObject::QObject;

    QQmlListProperty<Timeline> Timelines() { return {this, &timelines_}; }

    /// Both throw `ArgumentException` if the scene declares no such flag.
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);

    void SetTrigger(std::string_view name);

Q_SIGNALS:
    void stateChanged();

private:
    QByteArray PropertyOf(std::string_view flag) const;

    QList<Timeline*> timelines_;
    QString state_;
    TimelineDirector director_;
};

} // namespace Platform
