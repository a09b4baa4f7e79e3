#pragma once

#include "platform/core/Clock.h"

#include <string>

namespace Platform {

/// One notification for the user, shown at `FireTime` by the clock of the application.
struct LocalNotification {
    std::string Title;
    std::string Text;
    UtcTime FireTime;
    /// Names of icons; empty for none.
    std::string SmallIcon;
    std::string LargeIcon;
};

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 3;
};

enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

/// The system's notifications, as `Application::Find<ILocalNotifications>()`; an application may have none. Each
/// notification has an id of the caller's choice, and sending one again under its id is an `Update`. A system that
/// shows nothing, or that is missing, makes no call fail. Main thread only.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    virtual bool HasPermission() const = 0;
    /// Asks the user, without waiting for the answer.
    virtual void RequestPermission() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    virtual void Send(const LocalNotification& notification, int id, const std::string& channel) = 0;
    virtual void Update(const LocalNotification& notification, int id, const std::string& channel) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual void CancelAll() = 0;
    virtual NotificationStatus StatusOf(int id) const = 0;
};

} // namespace Platform
