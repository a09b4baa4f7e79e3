/*
 * Keeps reminders scheduled while the board scene lives. Starting and coming back both clear the
 * received notifications and schedule the incentive group anew. ScheduleGroup first loads a group,
 * then hands it to the controller; its work is tied to DestroyToken, so it is cancelled with this
 * object.
 */
#include "game/Notifications/NotificationManager.h"

#include "libs/notifications/MobileNotificationController.h"
#include "platform/core/Log.h"
#include "platform/scene/QmlTypes.h"

namespace Game {

using namespace Platform;
using MobileNotification::LocalNotificationSchedulerDataGroup;
using MobileNotification::MobileNotificationController;

void NotificationManager::OnStart()
{
    MobileNotificationController::Instance().ClearReceivedNotifications();
    ScheduleIncentive();
}

void NotificationManager::OnPause(bool paused)
{
    Log::Warning("TOTO: OnApplicationPause {0}", paused);
    // Leaving schedules nothing: what the start or the last return has set stays in place.
    if (paused)
        return;
    MobileNotificationController::Instance().ClearReceivedNotifications();
    ScheduleIncentive();
}

void NotificationManager::ScheduleIncentive()
{
    // A newer scheduling cancels the loading of an older one.
    incentiveScheduling_.emplace(DestroyToken());
    Spawn(ScheduleGroup(incentive_, Seconds(0), CancellationSource(incentiveScheduling_->Token())));
}

void NotificationManager::ScheduleLeaderboard(Seconds leaderboardStart, CancellationToken token)
{
    // Either the caller's token or the end of this object cancels the load.
    Spawn(ScheduleGroup(leaderboard_, leaderboardStart, CancellationSource(token, DestroyToken())));
}

void NotificationManager::CancelLeaderboard()
{
    MobileNotificationController::Instance().CancelAllScheduled();
    ScheduleIncentive();
}

Task<> NotificationManager::ScheduleGroup(LocalNotificationSchedulerDataGroup* group, Seconds extra,
                                          CancellationSource cancellation)
{
    // The source is a by-value parameter, so it lives in the coroutine for the whole load, after
    // the spawning method has returned.
    co_await group->LoadAll(cancellation.Token());
    MobileNotificationController::Instance().Schedule(*group, extra);
}

void RegisterNotificationTypes()
{
    RegisterQmlTypes<MobileNotification::LocalNotificationSchedulerData, LocalNotificationSchedulerDataGroup,
                     NotificationManager>();
}

} // namespace Game
