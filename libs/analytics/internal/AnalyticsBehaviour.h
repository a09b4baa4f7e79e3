#pragma once

#include "libs/analytics/helpers/LogHelper.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"

namespace Tamrin::Analytics {

/// The process-wide host that ties analytics to the frames: it writes the queued log lines, notices when the player
/// has been quiet, and passes on what happens to the application.
class AnalyticsBehaviour : public std::enable_shared_from_this<AnalyticsBehaviour> {
public:
    static std::shared_ptr<AnalyticsBehaviour> GetInstance();

    AnalyticsBehaviour();
    ~AnalyticsBehaviour();

    Helpers::LogHelper& Log() { return log_; }

    /// Restarts the quiet time.
    void ReportUserActivity();

    /// A disabled host writes no lines and reports no quiet time.
    void SetEnabled(bool enabled);

    Platform::Seconds UserActivityMinDuration{};

    /// Raised in the first frame, and whenever `UserActivityMinDuration` passes without activity; never in a pause.
    Platform::Event<> OnUserActivityReport;
    Platform::Event<> OnEnabled;
    Platform::Event<> OnDisabled;
    Platform::Event<bool> OnApplicationPaused;

    /// Raised in the first frame of quitting. The pause before it may have begun long ago.
    Platform::Event<> OnApplicationQuit;

private:
    void Update();

    Helpers::LogHelper log_;
    Platform::Seconds time_ = Platform::Seconds::min();
    bool isEnabled_ = true;
    Platform::CancellationToken quitToken_;
    Platform::Subscription update_;
    Platform::Subscription pause_;
};

} // namespace Tamrin::Analytics
