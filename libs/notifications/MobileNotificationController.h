#pragma once

#include "libs/notifications/LocalNotificationSchedulerData.h"

namespace MobileNotification {

/// The game's door to the system's notifications, all on one channel. Made on first use, when it asks for the
/// permission once per installation and clears what an earlier run left. Without notifications on the system, every
/// call does nothing.
class MobileNotificationController {
public:
    static constexpr std::string_view PermissionKey = "android.permission.POST_NOTIFICATIONS";
    static constexpr std::string_view ChannelId = "default";

    static MobileNotificationController& Instance();

    MobileNotificationController();

    static void AskForNotification();
    void ClearReceivedNotifications();
    void CancelAllScheduled();

    void Schedule(const MobileNotificationData& data);
    /// Schedules the group's notifications, each `extra` later than its own delay. A negative total cancels it.
    void Schedule(const LocalNotificationSchedulerDataGroup& group, Platform::Seconds extra = Platform::Seconds(0));

    /// Sends, updates or cancels the notification of `data.Identifier`, by what the system holds under that id.
    static void Send(const MobileNotificationData& data);
};

} // namespace MobileNotification
