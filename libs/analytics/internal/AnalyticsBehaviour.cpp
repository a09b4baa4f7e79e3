/*
 * Subscribes to the frames for its whole life and turns them into analytics events. Each update
 * handles quitting first, then, if enabled, the queued log lines and the quiet time.
 */
#include "libs/analytics/internal/AnalyticsBehaviour.h"

#include "platform/core/Application.h"

namespace Tamrin::Analytics {

using namespace Platform;

std::shared_ptr<AnalyticsBehaviour> AnalyticsBehaviour::GetInstance()
{
    return Application::Current().Get<AnalyticsBehaviour>().shared_from_this();
}

AnalyticsBehaviour::AnalyticsBehaviour()
    : quitToken_(Application::Current().QuitToken()),
      update_(Frames().OnUpdate.Subscribe([this] { Update(); })),
      pause_(Frames().OnPause.Subscribe([this](bool paused) { OnApplicationPaused.Raise(paused); }))
{}

AnalyticsBehaviour::~AnalyticsBehaviour()
{
    // Catches lines queued since the last enabled frame.
    log_.WriteOut();
}

void AnalyticsBehaviour::ReportUserActivity()
{
    time_ = Frames().Now(TimeKind::WallClock);
}

void AnalyticsBehaviour::SetEnabled(bool enabled)
{
    // Only a real change raises an event.
    if (std::exchange(isEnabled_, enabled) != enabled)
        (enabled ? OnEnabled : OnDisabled).Raise();
}

void AnalyticsBehaviour::Update()
{
    if (quitToken_.IsCancellationRequested()) {
        // Dropping the token makes this happen once. It precedes the check below, so a disabled
        // host passes quitting on too.
        quitToken_ = {};
        OnApplicationQuit.Raise();
    }
    if (!isEnabled_)
        return;

    log_.WriteOut();

    // Frames go on while the window is minimised, but nobody is there.
    if (!Frames().IsPaused() && Frames().Now(TimeKind::WallClock) > time_ + UserActivityMinDuration) {
        // Restarts the time before the handlers run; otherwise the next frame would report again.
        ReportUserActivity();
        OnUserActivityReport.Raise();
    }
}

} // namespace Tamrin::Analytics
