/*
 * Runs queued property moves, waits and callbacks from a single list that one frame subscription
 * drives. Animate and CallAfter both enter a tween through Start, which first retires the tween
 * with the same target and channel; the caller then appends steps. Stopping clears a tween's
 * target, and the next Advance of the runner removes it from the list.
 */
#include "platform/scene/Tween.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"

#include <cmath>
#include <list>

namespace Platform {

/// Holds the tweens of the application and advances them every frame.
class TweenRunner {
public:
    Tween& Start(QObject* target, const char* channel)
    {
        Stop(target, channel);
        if (!tick_)
            tick_ = Frames().OnAnimate.Subscribe([this] { Advance(); });
        // A std::list keeps its elements in place, so the reference survives later additions, even
        // those made during the walk in Advance.
        return tweens_.emplace_back(target, channel);
    }

    /// A stopped tween leaves the list later, as this may be called while the list is walked.
    void Stop(const QObject* target, const char* channel)
    {
        // A null channel matches every tween of the target.
        for (Tween& tween : tweens_)
            if (tween.target_ == target && (!channel || tween.channel_ == channel))
                tween.target_ = nullptr;
    }

    bool Has(const QObject* target) const
    {
        return std::ranges::any_of(tweens_,
                                   [=](const Tween& tween) { return tween.target_ == target && tween.IsRunning(); });
    }

private:
    void Advance()
    {
        // Those that are started meanwhile wait for the next frame.
        auto tween = tweens_.begin();
        for (std::size_t count = tweens_.size(); count > 0; --count, ++tween)
            tween->Advance(Frames().DeltaTime());
        tweens_.remove_if([](const Tween& candidate) { return !candidate.IsRunning(); });
        if (tweens_.empty())
            tick_ = {};
    }

    std::list<Tween> tweens_;
    /// Only while there are tweens, so that the frame loop knows when nothing moves.
    Subscription tick_;
};

Tween& Tween::To(double value, Seconds duration, const Ease& ease)
{
    steps_.push_back({.Duration = duration, .To = value, .Easing = ease});
    return *this;
}

Tween& Tween::Wait(Seconds duration)
{
    steps_.push_back({.Duration = duration});
    return *this;
}

Tween& Tween::Then(std::function<void()> action)
{
    steps_.push_back({.Action = std::move(action)});
    return *this;
}

void Tween::Advance(Seconds deltaTime)
{
    elapsed_ += deltaTime;
    while (IsRunning()) {
        Step& step = steps_.front();
        // A step without a duration, such as Then, is over at once, so the division below never
        // sees zero.
        const bool isOver = elapsed_ + TimeTolerance >= step.Duration;
        if (step.To) {
            // The start value is read when the step first runs, after earlier steps have moved the
            // property.
            if (!step.From)
                step.From = target_->property(channel_).toDouble();
            const double progress = isOver ? 1 : step.Easing.valueForProgress(elapsed_ / step.Duration);
            target_->setProperty(channel_, std::lerp(*step.From, *step.To, progress));
        }
        if (!isOver)
            return;

        // Surplus time passes to the next step: 0.25 s into a 0.2 s step leaves 0.05 s, so chains
        // do not drift with the frame rate.
        elapsed_ -= step.Duration;
        // The step is taken off before its action runs, because the action may stop this tween or
        // destroy the target; the loop then checks IsRunning again.
        const auto action = std::move(step.Action);
        steps_.pop_front();
        if (action)
            Log::Guard(action);
    }
}

Tween& Animate(QObject* target, const char* property)
{
    if (target->metaObject()->indexOfProperty(property) < 0)
        throw ArgumentException(Format("{0} has no property '{1}'.", target->metaObject()->className(), property));
    return Application::Current().Get<TweenRunner>().Start(target, property);
}

void CallAfter(QObject* owner, const char* name, Seconds delay, std::function<void()> action)
{
    // The name serves as the channel. No step here has a value to move to, so it need not be a
    // property, but it would replace a tween of a property with that name.
    Application::Current().Get<TweenRunner>().Start(owner, name).Wait(delay).Then(std::move(action));
}

void StopTweens(const QObject* target, const char* property)
{
    if (auto* runner = Application::Current().Find<TweenRunner>())
        runner->Stop(target, property);
}

bool IsTweening(const QObject* target)
{
    const auto* runner = Application::Current().Find<TweenRunner>();
    return runner && runner->Has(target);
}

} // namespace Platform
