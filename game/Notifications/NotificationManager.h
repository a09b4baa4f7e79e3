#pragma once

#include "libs/notifications/LocalNotificationSchedulerData.h"
#include "platform/scene/Behaviour.h"

#include <optional>

namespace Game {

/// Schedules the reminders of the board scene: the incentive group each time the game starts or comes back, and the
/// start of the next leaderboard period when the leaderboard knows it.
class NotificationManager : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(MobileNotification::LocalNotificationSchedulerDataGroup* incentive MEMBER incentive_ REQUIRED)
    Q_PROPERTY(MobileNotification::LocalNotificationSchedulerDataGroup* leaderboard MEMBER leaderboard_ REQUIRED)

public:
    /// Null outside the board scene.
    static NotificationManager* Instance() { return Platform::FindInstance<NotificationManager>(); }

    NotificationManager() { PublishInstance(); }

    /// Returns at once. The leaderboard group is scheduled `leaderboardStart` later than its own delays; a negative
    /// sum cancels its notification. `token` cancels the loading of its texts.
    void ScheduleLeaderboard(Platform::Seconds leaderboardStart, Platform::CancellationToken token);

    /// Cancels every scheduled notification, and schedules the incentive group again.
    void CancelLeaderboard();

protected:
    void OnStart() override;
    void OnPause(bool paused) override;

private:
    void ScheduleIncentive();
    Platform::Task<> ScheduleGroup(MobileNotification::LocalNotificationSchedulerDataGroup* group,
                                   Platform::Seconds extra, Platform::CancellationSource cancellation);

    MobileNotification::LocalNotificationSchedulerDataGroup* incentive_ = nullptr;
    MobileNotification::LocalNotificationSchedulerDataGroup* leaderboard_ = nullptr;
    std::optional<Platform::CancellationSource> incentiveScheduling_;
};

void RegisterNotificationTypes();

} // namespace Game
