#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace Testing {

/// A notification service of the session bus that only remembers what it was asked to show.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Shown {
        QString Summary;
        QString Body;
    };

    std::vector<Shown> Notifications;
    std::vector<uint> Closed;

public Q_SLOTS:
    uint Notify(const QString&, uint replacesId, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap&, int)
    {
        Notifications.push_back({summary, body});
        return replacesId != 0 ? replacesId : static_cast<uint>(Notifications.size());
    }
    void CloseNotification(uint id) { Closed.push_back(id); }
};

} // namespace Testing
