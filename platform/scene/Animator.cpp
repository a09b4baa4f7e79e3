/*
 * Maps named flags to properties that the scene declared, and triggers to a state and a timeline
 * to play.
 */
#include "platform/scene/Animator.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace Platform {

bool Animator::GetBool(std::string_view name) const
{
    return property(PropertyOf(name)).toBool();
}

void Animator::SetBool(std::string_view name, bool value)
{
    setProperty(PropertyOf(name), value);
}

void Animator::SetTrigger(std::string_view name)
{
    const QString trigger = QString::fromUtf8(name);
    // Only a new state is signalled, but the timeline below plays even when the same trigger is
    // set again.
    if (std::exchange(state_, trigger) != trigger)
        Q_EMIT stateChanged();

    for (Timeline* timeline : std::as_const(timelines_)) {
        if (timeline->objectName() == trigger) {
            timeline->SetDirector(&director_);
            timeline->Play();
        }
    }
}

QByteArray Animator::PropertyOf(std::string_view flag) const
{
    QByteArray name = QByteArrayView(flag).toByteArray();
    name = name.left(1).toLower() + name.mid(1);
    // `setProperty` with an undeclared name would quietly add a dynamic property, so an unknown
    // flag is refused here.
    if (metaObject()->indexOfProperty(name) < 0)
        throw ArgumentException(Format("The animator has no flag '{0}'.", flag));
    return name;
}

} // namespace Platform
