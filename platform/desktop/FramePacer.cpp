#include "platform/desktop/FramePacer.h"

namespace Platform::Desktop {

FramePacer::FramePacer(FrameLoop& frames) : frames_(frames), deadline_(frames.Now(TimeKind::WallClock))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { Tick(); });
    timer_.start(0);
}

void FramePacer::Tick()
{
    frames_.RunFrame();

    // Deadlines add up, so whole milliseconds average out to the rate; frames that were missed are not made up for.
    const Seconds now = frames_.Now(TimeKind::WallClock);
    deadline_ = std::max(deadline_ + Seconds(1.0 / frames_.TargetFrameRate()), now);
    timer_.start(std::chrono::round<std::chrono::milliseconds>(deadline_ - now));
}

} // namespace Platform::Desktop
