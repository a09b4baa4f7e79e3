#pragma once

#include "platform/core/Clock.h"
#include "platform/scene/Curve.h"

#include <QPointer>

#include <deque>
#include <functional>

namespace Platform {

/// Steps that move one number property of an object, one after another, in frame time. Nobody awaits it, and it ends
/// with its object.
///
///     Animate(tile, "y").Wait(delay).To(top, 0.2s, Ease::OutQuad).To(bottom, 0.2s, Ease::InQuad).Then(land);
class Tween {
public:
    Tween(QObject* target, QByteArray channel) : target_(target), channel_(std::move(channel)) {}

    /// Moves from the value that the property has when this step starts.
    Tween& To(double value, Seconds duration, const Ease& ease = {});
    Tween& Wait(Seconds duration);
    Tween& Then(std::function<void()> action);

private:
    friend class TweenRunner;

    struct Step {
        Seconds Duration{};
        std::optional<double> To;
        Ease Easing;
        std::function<void()> Action;
        std::optional<double> From;
    };

    bool IsRunning() const { return target_ && !steps_.empty(); }
    void Advance(Seconds deltaTime);

    QPointer<QObject> target_;
    QByteArray channel_;
    std::deque<Step> steps_;
    Seconds elapsed_{};
};

/// Starts a tween of `property`, in place of the one that it has. Add the steps at once; the reference is not kept.
Tween& Animate(QObject* target, const char* property);

/// Calls `action` after `delay`, unless `owner` is destroyed or its tweens are stopped first. It replaces the pending
/// call of the same `name`.
void CallAfter(QObject* owner, const char* name, Seconds delay, std::function<void()> action);

/// Stops the tweens of `target` where they are: all of them, or that of one property or name.
void StopTweens(const QObject* target, const char* property = nullptr);

bool IsTweening(const QObject* target);

} // namespace Platform
