#include "platform/desktop/FramePacer.h"

#include <QCoreApplication>
#include <QEvent>

namespace Platform::Desktop {
namespace {

bool IsInput(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Resize:
    case QEvent::Expose: return true;
    default: return false;
    }
}

} // namespace

FramePacer::FramePacer(FrameLoop& frames)
    : frames_(frames), deadline_(frames.Now(TimeKind::WallClock)), lastFrame_(deadline_), lastInput_(deadline_)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { Tick(); });
    timer_.start(0);
    QCoreApplication::instance()->installEventFilter(this);
    // Posts come from any thread: the queued call reaches this object on the main thread, or nowhere once it is gone.
    frames_.SetWakeUp([this] { QMetaObject::invokeMethod(this, [this] { Hurry(); }, Qt::QueuedConnection); });
}

FramePacer::~FramePacer()
{
    frames_.SetWakeUp(nullptr);
}

bool FramePacer::eventFilter(QObject* watched, QEvent* event)
{
    if (IsInput(*event)) {
        lastInput_ = frames_.Now(TimeKind::WallClock);
        Hurry();
    }
    return QObject::eventFilter(watched, event);
}

void FramePacer::Tick()
{
    frames_.RunFrame();

    // Deadlines add up, so whole milliseconds average out to the rate; frames that were missed are not made up for.
    const Seconds now = lastFrame_ = frames_.Now(TimeKind::WallClock);
    const int rate = IsQuiet(now) ? QuietFrameRate : frames_.TargetFrameRate();
    deadline_ = std::max(deadline_ + Seconds(1.0 / rate), now);
    timer_.start(std::chrono::round<std::chrono::milliseconds>(deadline_ - now));
}

bool FramePacer::IsQuiet(Seconds now) const
{
    return now - lastInput_ >= QuietAfter && !frames_.IsAnimating();
}

void FramePacer::Hurry()
{
    const Seconds now = frames_.Now(TimeKind::WallClock);
    const Seconds soonest = std::max(now, lastFrame_ + Seconds(1.0 / frames_.TargetFrameRate()));
    if (deadline_ <= soonest)
        return;
    deadline_ = soonest;
    timer_.start(std::chrono::round<std::chrono::milliseconds>(deadline_ - now));
}

} // namespace Platform::Desktop
