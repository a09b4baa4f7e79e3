/*
 * Hands notifications to the system's notification service, and skips that work when the
 * application has none. Construction asks for permission, cancels everything and then registers
 * the channel that Send names later. Both Schedule overloads end in Send, which looks up the
 * status of the identifier to decide between sending, updating and cancelling.
 */
#include "libs/notifications/MobileNotificationController.h"

#include "platform/core/Application.h"
#include "platform/core/LocalNotifications.h"
#include "platform/core/Log.h"

#include <stdexcept>

namespace MobileNotification {

using namespace Platform;

MobileNotificationController& MobileNotificationController::Instance()
{
    return Application::Current().Get<MobileNotificationController>();
}

MobileNotificationController::MobileNotificationController()
{
    AskForNotification();
    if (ILocalNotifications* system = Application::Current().Find<ILocalNotifications>()) {
        system->CancelAll();
        system->RegisterChannel(
            {.Id = std::string(ChannelId), .Name = "General", .Description = "General notifications", .Importance = 3});
    }
}

void MobileNotificationController::AskForNotification()
{
    Preferences& prefs = Prefs();
    // The presence of the key counts, not its value.
    if (prefs.HasKey(PermissionKey))
        return;
    // Stored before the system asks, so that it asks once.
    prefs.SetInt(PermissionKey, 1);
    if (ILocalNotifications* system = Application::Current().Find<ILocalNotifications>();
        system && !system->HasPermission())
        system->RequestPermission();
}

void MobileNotificationController::ClearReceivedNotifications()
{
    if (ILocalNotifications* system = Application::Current().Find<ILocalNotifications>())
        system->CancelAllDisplayed();
}

void MobileNotificationController::CancelAllScheduled()
{
    if (ILocalNotifications* system = Application::Current().Find<ILocalNotifications>())
        system->CancelAllScheduled();
}

void MobileNotificationController::Schedule(const MobileNotificationData& data)
{
    Log::Info("Schedule: {0} {1} {2} {3} {4} {5}", data.Identifier, data.Title, data.Text, data.Delay.count(),
              data.SmallIcon, data.LargeIcon);
    Send(data);
}

void MobileNotificationController::Schedule(const LocalNotificationSchedulerDataGroup& group, Seconds extra)
{
    MobileNotificationData data;
    switch (group.SendMethod()) {
    case LocalNotificationSchedulerDataGroup::Type::SendAll:
        // GetAt returns false past the last slot, which ends the loop. For a group that is not
        // loaded this happens at index 0, and nothing is scheduled.
        for (int index = 0; group.GetAt(index, data); ++index) {
            // GetAt fills the data again for each index, so the extra delay is added once to each
            // notification and does not build up.
            data.Delay += extra;
            Schedule(data);
        }
        break;
    case LocalNotificationSchedulerDataGroup::Type::Send1Random:
        // Each draw carries the group's first id, so scheduling again while one is pending updates
        // it and does not add a second.
        if (group.GetRandom(data)) {
            data.Delay += extra;
            Schedule(data);
        }
        break;
    default: throw std::out_of_range("Unknown send method of a notification group");
    }
}

void MobileNotificationController::Send(const MobileNotificationData& data)
{
    ILocalNotifications* system = Application::Current().Find<ILocalNotifications>();
    if (!system)
        return;
    // The service gets a point in time, so the delay is counted from now and rounded to the
    // clock's unit.
    const LocalNotification notification{
        .Title = data.Title,
        .Text = data.Text,
        .FireTime = UtcNow() + std::chrono::round<UtcTime::duration>(data.Delay),
        .SmallIcon = data.SmallIcon,
        .LargeIcon = data.LargeIcon,
    };
    // A negative delay withdraws: 60 seconds with an extra of -120 give -60, which sends nothing
    // new and cancels what the id already has. A delay of zero is still sent.
    const bool isPast = data.Delay < Seconds(0);
    // The first two statuses are handled as an id with nothing to replace, the other two as one
    // whose notification exists and is updated or cancelled under the same id.
    switch (system->StatusOf(data.Identifier)) {
    case NotificationStatus::Unavailable:
    case NotificationStatus::Unknown:
        if (!isPast)
            system->Send(notification, data.Identifier, std::string(ChannelId));
        break;
    case NotificationStatus::Scheduled:
    case NotificationStatus::Delivered:
        if (isPast)
            system->Cancel(data.Identifier);
        else
            system->Update(notification, data.Identifier, std::string(ChannelId));
        break;
    default: throw std::out_of_range("Unknown notification status");
    }
}

} // namespace MobileNotification
