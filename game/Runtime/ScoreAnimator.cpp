/*
 * Animates a player's points and star count through two separate queues. Point updates run one
 * after another in RunScoreQueue, and some wait for a callback that the caller gets from
 * UpdateScore or RewindScore. Star changes run as pulses of the counter in RunPulses, while the
 * flying stars move on their own in Fly. Adding to an empty queue starts its worker, so each queue
 * has one at a time, and stopping cancels the worker and clears the queue. Both workers write the
 * shown values that the scene reads after shownChanged.
 */
#include "game/Runtime/ScoreAnimator.h"

#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Waits.h"
#include "platform/core/WhenAll.h"
#include "platform/scene/Items.h"
#include "platform/scene/Stage.h"

#include <QEasingCurve>

#include <cmath>
#include <numbers>

namespace Game::Runtime {

using namespace Platform;

namespace {

// Each pulse of the star counter first moves to its target scale, 1.6 for a gain and 0.6 for a
// loss or reset, and then back to 1.
constexpr double RectScaleUpDuration = 0.2;
constexpr double RectScaleDownDuration = 0.2;
constexpr double RectScaleUpTarget = 1.6;
constexpr double RectScaleDownTarget = 0.6;
constexpr double ScoreScaleUpTarget = 1.2;
constexpr double ScoreScaleDownTarget = 0.8;
constexpr std::size_t MaxPooledStars = 10;

// Progress from 0 at end - duration to 1 at end, held at those limits outside. With end 10 and
// duration 2, a time of 9.5 gives 0.75. A duration of zero counts as finished, which avoids the
// division.
double Normalized(double now, double end, double duration)
{
    return duration <= 0 ? 1 : 1 - std::clamp((end - now) / duration, 0.0, 1.0);
}

double Lerp(double a, double b, double t)
{
    return a + (b - a) * std::clamp(t, 0.0, 1.0);
}

/// Not the plain quadratic curve: the two inner steps are eased.
QPointF Bezier(QPointF a, QPointF b, QPointF c, double p)
{
    p = std::clamp(p, 0.0, 1.0);
    // Halfway, at p = 0.5, the first point has covered 0.75 of the way from a to b and the second
    // 0.25 of the way from b to c. The curve still starts exactly at a and ends at c.
    const double p1 = 1 - (1 - p) * (1 - p);
    const double p2 = p * p;
    const QPointF first(Lerp(a.x(), b.x(), p1), Lerp(a.y(), b.y(), p1));
    const QPointF second(Lerp(b.x(), c.x(), p2), Lerp(b.y(), c.y(), p2));
    return {Lerp(first.x(), second.x(), p), Lerp(first.y(), second.y(), p)};
}

} // namespace

// Zero counts as a gain and gives "+0".
QString ScoreAnimator::ChangeText(int change)
{
    return change < 0 ? QString("-%1").arg(-change) : QString("+%1").arg(change);
}

double ScoreAnimator::Now() const
{
    return Frames().Now().count();
}

void ScoreAnimator::SetScale(double& scale, double value)
{
    if (scale != value) {
        scale = value;
        Q_EMIT shownChanged();
    }
}

void ScoreAnimator::OnDestroy()
{
    scoreSource_.Cancel();
    starsSource_.Cancel();
    for (const QPointer<QQuickItem>& star : starPool_)
        if (star)
            Destroy(star);
    starPool_.clear();
}

void ScoreAnimator::InitializeScore(int score)
{
    // Queued updates are dropped first, so that an old animation can't overwrite the new value.
    StopUpdateScore();
    shownScore_ = score;
    scoreScale_ = 1;
    scoreChangeText_ = "+0";
    Q_EMIT shownChanged();
}

void ScoreAnimator::InitializeStarCounts(int count)
{
    StopStars(false);
    visualStarCount_ = count;
    starsScale_ = 1;
    Q_EMIT shownChanged();
}

void ScoreAnimator::StopUpdateScore()
{
    scoreSource_.Cancel();
    // A cancelled source stays cancelled, so the next worker needs a new one.
    scoreSource_ = CancellationSource();
    queue_.clear();
}

void ScoreAnimator::StopStars(bool isReset)
{
    starsSource_.Cancel();
    starsSource_ = CancellationSource();
    // WaitFor returns at once for a completed awaitable, so a wait that starts after the stop
    // doesn't hang on a pulse that will never play.
    for (StarsUpdate& update : stars_)
        update.Completion->IsComplete = true;
    stars_.clear();
    isAwaitingReset_ = isReset;
}

// Points.

ScoreAnimator::Release ScoreAnimator::UpdateScore(Score previous, Score next, int pendingLettersStarsCount,
                                                  bool isConvertingAndGainingStars)
{
    // Without a change there is nothing to release, so callers have to test the callback before
    // they call it.
    if (previous == next)
        return nullptr;
    return Queue(
        {previous, next, pendingLettersStarsCount,
         isConvertingAndGainingStars ? ScoreUpdateKind::WithStarConversion : ScoreUpdateKind::WithoutStarConversion});
}

ScoreAnimator::Release ScoreAnimator::RewindScore(Score previous, Score next)
{
    if (previous == next)
        return nullptr;
    return Queue({previous, next, 0, ScoreUpdateKind::Rewind});
}

// Hands back the callback that sets the update's Convert flag. An update that waits for this flag
// also holds back those queued behind it, until the callback is called or the queue is stopped.
ScoreAnimator::Release ScoreAnimator::Queue(ScoreUpdate update)
{
    // Converting to int before subtracting lets a drop come out negative: 40 to 25 gives -15.
    update.ScoreChange = static_cast<int>(update.NewScore.Points) - static_cast<int>(update.PreviousScore.Points);
    update.StarsChange = static_cast<int>(update.NewScore.Bonus) - static_cast<int>(update.PreviousScore.Bonus);
    update.AddedTime = Now();
    update.Convert = std::make_shared<Awaitable>();
    // The callback holds the flag only weakly. Once the update has played or been dropped, calling
    // it does nothing.
    std::weak_ptr<Awaitable> release = update.Convert;
    // The update being played stays at the front until it ends, so a queue that isn't empty
    // already has its worker.
    const bool wasEmpty = queue_.empty();
    queue_.push_back(std::move(update));
    if (wasEmpty)
        Spawn(RunScoreQueue(scoreSource_.Token()));
    return [release] {
        if (const auto awaitable = release.lock())
            awaitable->IsComplete = true;
    };
}

Task<> ScoreAnimator::RunScoreQueue(CancellationToken token)
{
    try {
        while (!queue_.empty()) {
            co_await Animate(queue_.front(), token);
            // A stop may have emptied or refilled the queue while Animate was running, so popping
            // here would remove the wrong entry or none at all.
            if (token.IsCancellationRequested())
                co_return;
            queue_.pop_front();
        }
    } catch (const OperationCanceledException&) {
    }
}

Task<> ScoreAnimator::WaitFor(std::shared_ptr<Awaitable> awaitable, CancellationToken token)
{
    if (awaitable->IsComplete)
        co_return;
    // The predicate holds its own reference, so the flag outlives the queue entry it came from.
    co_await WaitUntil([awaitable] { return awaitable->IsComplete; }, std::move(token));
}

Task<> ScoreAnimator::Animate(ScoreUpdate update, CancellationToken token)
{
    const int s = update.ScoreChange;
    const int k = update.StarsChange;
    const int from = static_cast<int>(update.PreviousScore.Points);
    const int to = static_cast<int>(update.NewScore.Points);
    switch (update.Kind) {
    case ScoreUpdateKind::WithoutStarConversion:
        if (s != 0 && k > 0)
            co_await WhenAll(AnimateScoreText(from, to, false, update.AddedTime, token), ShowChange(s, k, token));
        else if (s != 0 && k < 0) {
            // Lost stars are announced only after the points have run and the caller has released
            // the update, whereas gained stars are shown along with the points.
            co_await AnimateScoreText(from, to, false, update.AddedTime, token);
            co_await WaitFor(update.Convert, token);
            co_await ShowChange(s, k, token);
        } else if (s != 0)
            co_await WhenAll(AnimateScoreText(from, to, false, update.AddedTime, token),
                             ShowChange(s, std::nullopt, token));
        else if (k < 0) {
            co_await WaitFor(update.Convert, token);
            co_await ShowChange(0, k, token);
        }
        co_return;
    case ScoreUpdateKind::WithStarConversion: {
        // Each star is worth one point. Going from 20 to 30 points with 2 stars and 1 pending,
        // cashed is 3 and middle is 27: the text runs from 20 to 27 and waits for the release,
        // then runs from 27 to 30 while the stars drain.
        const int cashed = static_cast<int>(update.PreviousScore.Bonus) + update.PendingLettersStarsCount;
        const int middle = to - cashed;
        co_await WhenAll(AnimateScoreText(from, middle, false, update.AddedTime, token),
                         WaitFor(update.Convert, token));
        co_await WhenAll(AnimateScoreText(middle, to, true, update.AddedTime, token), ShowChange(s, cashed, token));
        co_return;
    }
    case ScoreUpdateKind::Rewind:
        if (s != 0)
            co_await AnimateScoreText(from, to, false, update.AddedTime, token);
        if (k < 0) {
            co_await WaitFor(update.Convert, token);
            co_await ShowChange(0, k, token);
        }
        co_return;
    }
    // Each case returns, so only a value outside the enum gets here.
    throw ArgumentOutOfRangeException("Kind");
}

// Counts from start to target and pulses the text, larger for a gain and smaller for a loss or no
// change of sign, ending on the exact target because the last frame is drawn with full progress.
Task<> ScoreAnimator::AnimateScoreText(int start, int target, bool isConvertingStars, double addedTime,
                                       CancellationToken token)
{
    const double duration = scoreTextAnimationDuration_;
    const double end = Now() + duration;
    const double peak = target < start ? ScoreScaleDownTarget : ScoreScaleUpTarget;
    const QEasingCurve curve(QEasingCurve::InOutQuad);
    int shown = start;
    bool first = true;
    for (;;) {
        const double now = Now();
        const double n = Normalized(now, end, duration);
        const int value = start + static_cast<int>(std::nearbyint(static_cast<float>(curve.valueForProgress(n)) *
                                                                  static_cast<float>(target - start)));
        // The first pass writes the value even if it equals start, so the display is right from
        // the first frame.
        if (value != shown || first) {
            // Stars fall by as much as the points rose in this frame. An update queued before the
            // last star reset leaves them alone, because the reset has already written its own
            // count.
            if (isConvertingStars && addedTime > lastResetTime_ && value != shown)
                visualStarCount_ = std::max(0, visualStarCount_ - (value - shown));
            shown = value;
            shownScore_ = value;
            first = false;
            Q_EMIT shownChanged();
        }
        // The sine is 0 at both ends and 1 halfway, so the scale leaves 1, reaches peak in the
        // middle and comes back.
        SetScale(scoreScale_, 1 + (peak - 1) * std::sin(std::numbers::pi * n));
        if (now >= end)
            break;
        co_await Yield(FramePoint::Update, token);
    }
    SetScale(scoreScale_, 1);
}

Task<> ScoreAnimator::ShowChange(int scoreChange, std::optional<int> starsChange, CancellationToken token)
{
    scoreChangeText_ = ChangeText(scoreChange);
    starsChangeText_ = starsChange ? ChangeText(*starsChange) : QString();
    // Changes with each call, so two equal texts in a row still count as separate changes.
    ++changeSerial_;
    Q_EMIT changeShown();
    co_await Delay(Seconds(changeTextDuration_), token);
}

// Stars.

QPointF ScoreAnimator::CounterPosition() const
{
    return CentreIn(starsRect_, starsParentRoot_);
}

std::pair<Task<>, double> ScoreAnimator::GiveStar(QPointF from, double /*speedFactor*/)
{
    Spawn(Fly(from, CounterPosition(), starAnimationDuration_));
    // The pulse is timed to peak, and the count to rise, when the star lands.
    return QueueStars({Now() + starAnimationDuration_, 1, true, std::nullopt, std::make_shared<Awaitable>()});
}

std::pair<Task<>, double> ScoreAnimator::TakeStar(QPointF to, double speedFactor)
{
    Spawn(Fly(CounterPosition(), to, starAnimationDuration_ * speedFactor));
    // Due at once, so on an idle counter the count drops as the star leaves. The returned number
    // is the flight time in seconds.
    return QueueStars({Now(), speedFactor, false, std::nullopt, std::make_shared<Awaitable>()});
}

std::pair<Task<>, double> ScoreAnimator::ResetStars(int count)
{
    // While a reset is waiting to be written it is at the front of the queue. A second request
    // joins it and its own count is not used.
    if (isAwaitingReset_ && !stars_.empty())
        return {WaitFor(stars_.front().Completion, starsSource_.Token()), stars_.front().Time - Now()};
    StopStars(true);
    return QueueStars({Now() + RectScaleDownDuration, 1, false, count, std::make_shared<Awaitable>()});
}

std::pair<Task<>, double> ScoreAnimator::QueueStars(StarsUpdate update)
{
    const bool wasEmpty = stars_.empty();
    const double flight = starAnimationDuration_ * update.SpeedFactor;
    // The wait and the flight time are taken from the update before it is moved into the queue.
    Task<> wait = WaitFor(update.Completion, starsSource_.Token());
    stars_.push_back(std::move(update));
    if (wasEmpty)
        Spawn(RunPulses(starsSource_.Token()));
    return {std::move(wait), flight};
}

Task<> ScoreAnimator::RunPulses(CancellationToken token)
{
    try {
        // Begins at the current scale, so a pulse that follows a cancelled one doesn't jump.
        double startScale = starsScale_;
        while (!stars_.empty()) {
            // Copied because the queue can be cleared during the waits below.
            const StarsUpdate u = stars_.front();
            const bool up = u.IsIncrease;
            const double peak = up ? RectScaleUpTarget : RectScaleDownTarget;
            const double rise = up ? RectScaleUpDuration : RectScaleDownDuration;
            const double back = up ? RectScaleDownDuration : RectScaleUpDuration;
            const double end = u.Time + back;
            if (Now() < u.Time - rise)
                co_await WaitUntil([this, u, rise] { return Now() >= u.Time - rise; }, token);
            while (Now() < u.Time) {
                SetScale(starsScale_, Lerp(startScale, peak, Normalized(Now(), u.Time, rise)));
                co_await Yield(FramePoint::Update, token);
            }
            // The count changes at the peak of the pulse. A reset writes its number and notes the
            // time, which AnimateScoreText compares with its update; other pulses add or remove
            // one star, never going below 0.
            if (u.ResetCount) {
                visualStarCount_ = *u.ResetCount;
                isAwaitingReset_ = false;
                lastResetTime_ = Now();
            } else {
                visualStarCount_ = std::max(0, visualStarCount_ + (up ? 1 : -1));
            }
            Q_EMIT shownChanged();
            bool handedOver = false;
            while (Now() < end) {
                const double r = Lerp(peak, 1, Normalized(Now(), end, back));
                if (stars_.size() > 1) {
                    const StarsUpdate& v = stars_[1];
                    const double next = up ? 1 : RectScaleDownTarget;
                    // Cuts the way back short once the next pulse's rise has reached the present
                    // scale, so close pulses join without a dip. For two gains 0.15 s apart, the
                    // falling 1.6 - 3t meets the rising 1.15 + 3t at t = 0.075, where both are
                    // 1.375.
                    if (Now() >= v.Time - RectScaleUpDuration &&
                        Lerp(next, RectScaleUpTarget, Normalized(Now(), v.Time, RectScaleUpDuration)) >= r) {
                        startScale = next;
                        handedOver = true;
                        break;
                    }
                }
                SetScale(starsScale_, r);
                co_await Yield(FramePoint::Update, token);
            }
            if (!handedOver) {
                SetScale(starsScale_, 1);
                startScale = 1;
            }
            u.Completion->IsComplete = true;
            // Removed only when its pulse is over, so QueueStars sees a filled queue and starts no
            // second worker.
            stars_.pop_front();
        }
    } catch (const OperationCanceledException&) {
    }
}

Task<> ScoreAnimator::Fly(QPointF from, QPointF to, double duration)
{
    QPointer<QQuickItem> star;
    // Pooled items may have been destroyed meanwhile, so empty pointers are discarded until a live
    // star turns up or the pool runs out.
    while (!starPool_.empty() && !star) {
        star = starPool_.back();
        starPool_.pop_back();
    }
    if (!star)
        star = Stage::Instance().Instantiate("FlyingStar", starsParentRoot_);
    ++flights_;
    const QPointF centre((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
    const double hx = std::abs(to.x() - from.x()) * 0.5;
    const double hy = std::abs(to.y() - from.y()) * 0.5;
    Random& random = SharedRandom();
    // The control point is random within the box spanned by the two ends, so flights differ. From
    // (0, 0) to (100, 40) it lies between 0 and 100 in x and between 0 and 40 in y.
    const QPointF middle(centre.x() + (random.NextDouble() * 2 - 1) * hx,
                         centre.y() + (random.NextDouble() * 2 - 1) * hy);
    const double start = Now();
    const QEasingCurve progress(QEasingCurve::InOutSine);
    star->setVisible(true);
    // Starts transparent and at scale 0, since a reused star is still at its last position until
    // the first frame moves it.
    star->setOpacity(0);
    star->setScale(0);
    while (star && Now() - start < duration) {
        // Bound to the animator's lifetime and not to starsSource_, so StopStars leaves stars in
        // flight alone.
        co_await Yield(FramePoint::Update, DestroyToken());
        const double t = std::clamp((Now() - start) / duration, 0.0, 1.0);
        const QPointF at = Bezier(from, middle, to, progress.valueForProgress(t));
        star->setPosition(at - QPointF(star->width() / 2, star->height() / 2));
        // Grows to full size in the first 15% of the flight and shrinks to 0.6 in the last 15%.
        // Opacity is full from a sixth of the way and fades over the last tenth: at t = 0.95 the
        // scale is about 0.73 and the opacity 0.5.
        star->setScale(t < 0.15 ? t / 0.15 : t > 0.85 ? 0.6 + (1 - t) / 0.15 * 0.4 : 1);
        star->setOpacity(t > 0.9 ? (1 - t) * 10 : std::min(1.0, t * 6));
    }
    --flights_;
    if (!star)
        co_return;
    star->setVisible(false);
    // Keeps at most MaxPooledStars hidden stars for reuse; a burst beyond that destroys the
    // surplus as it lands.
    if (starPool_.size() < MaxPooledStars)
        starPool_.emplace_back(star);
    else
        Destroy(star);
}

} // namespace Game::Runtime
