#pragma once

#include "platform/core/LocalNotifications.h"

#include <QObject>
#include <QTimer>

#include <map>
#include <memory>

namespace Platform::Desktop {

/// Notifications of the desktop, through the session bus's notification service. A desktop keeps no notification
/// for later, so this program holds each one until its time comes, and shows nothing once it has ended. Without a
/// session bus or a service, notifications are dropped quietly.
class DesktopNotifications final : public QObject, public ILocalNotifications {
public:
    DesktopNotifications();
    ~DesktopNotifications() override;

    bool HasPermission() const override { return true; }
    void RequestPermission() override {}
    void RegisterChannel(const NotificationChannel&) override {}

    void Send(const LocalNotification& notification, int id, const std::string& channel) override;
    void Update(const LocalNotification& notification, int id, const std::string& channel) override;
    void Cancel(int id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
    void CancelAll() override;
    NotificationStatus StatusOf(int id) const override;

    /// The service's id of a shown notification: 0 until the service has answered, and without a service.
    quint32 ServiceIdOf(int id) const;

private:
    struct Entry {
        LocalNotification Notification;
        std::unique_ptr<QTimer> Timer;
        /// The service's id once shown, 0 before.
        quint32 ShownId = 0;
        bool IsShown = false;
    };

    void Show(int id);
    void Close(Entry& entry);

    std::map<int, Entry> entries_;
};

} // namespace Platform::Desktop
