/*
 * Keeps notifications in a map under the caller's id, each with a single-shot timer, and passes
 * them to the desktop over the session bus when the timer fires. An entry stays in the map after
 * it is shown, so that it can still be replaced, closed or asked about. The service answers later
 * with an id of its own, which the entry stores for replacing and closing. The timers need a
 * running Qt event loop.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "platform/core/Application.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace Platform::Desktop {
namespace {

constexpr const char* Service = "org.freedesktop.Notifications";
constexpr const char* ObjectPath = "/org/freedesktop/Notifications";
constexpr const char* Interface = "org.freedesktop.Notifications";

QDBusMessage Call(const char* method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(Service, ObjectPath, Interface, method);
    message.setArguments(arguments);
    return message;
}

} // namespace

DesktopNotifications::DesktopNotifications() = default;

DesktopNotifications::~DesktopNotifications() = default;

// Sending and updating are one operation: an id already in use is rescheduled and gets no second
// entry.
void DesktopNotifications::Send(const LocalNotification& notification, int id, const std::string& channel)
{
    Update(notification, id, channel);
}

void DesktopNotifications::Update(const LocalNotification& notification, int id, const std::string&)
{
    Entry& entry = entries_[id];
    entry.Notification = notification;
    if (!entry.Timer) {
        entry.Timer = std::make_unique<QTimer>();
        entry.Timer->setSingleShot(true);
        entry.Timer->setTimerType(Qt::CoarseTimer);
        // The lambda captures the id and looks the entry up when it fires. The entry owns the
        // timer, so erasing the entry also cancels the pending call.
        QObject::connect(entry.Timer.get(), &QTimer::timeout, this, [this, id] { Show(id); });
    }
    // A time 5 seconds ahead gives 5000 ms. One 3 seconds past gives -3000, which is raised to 0,
    // so it is shown on the next pass of the event loop. Starting a timer that already runs
    // restarts it with the new wait.
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(notification.FireTime -
                                                                            Application::Current().Clock().UtcNow());
    // `ShownId` is kept, so a notification still on the desktop is replaced when the timer fires.
    // Until then the status is Scheduled again.
    entry.IsShown = false;
    entry.Timer->start(std::max(wait, std::chrono::milliseconds(0)));
}

void DesktopNotifications::Show(int id)
{
    const auto found = entries_.find(id);
    if (found == entries_.end())
        return;
    Entry& entry = found->second;
    // Set before the bus is tried, so the status becomes Delivered even without a session bus.
    entry.IsShown = true;
    const LocalNotification& notification = entry.Notification;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    const QString icon =
        QString::fromStdString(notification.LargeIcon.empty() ? notification.SmallIcon : notification.LargeIcon);
    // A notification shown before under this id is replaced in place.
    const QDBusMessage message =
        Call("Notify", {QStringLiteral("Pelko"), entry.ShownId, icon, QString::fromStdString(notification.Title),
                        QString::fromStdString(notification.Text), QStringList(),
                        QVariantMap{{"desktop-entry", QStringLiteral("pelko")}}, -1});
    // The call does not block. The watcher is a child of this object, so no answer is handled
    // after its destruction.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), this);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, id](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<quint32> reply = *call;
        // The entry may have been erased or rescheduled while the call was under way, so it is
        // looked up again and the answer is used only if it still counts as shown.
        const auto shown = entries_.find(id);
        if (shown != entries_.end() && reply.isValid() && shown->second.IsShown)
            shown->second.ShownId = reply.value();
    });
}

void DesktopNotifications::Close(Entry& entry)
{
    if (entry.ShownId == 0)
        return;
    if (QDBusConnection bus = QDBusConnection::sessionBus(); bus.isConnected())
        bus.asyncCall(Call("CloseNotification", {entry.ShownId}));
    entry.ShownId = 0;
}

void DesktopNotifications::Cancel(int id)
{
    if (const auto found = entries_.find(id); found != entries_.end()) {
        Close(found->second);
        entries_.erase(found);
    }
}

void DesktopNotifications::CancelAllScheduled()
{
    // Destroying the timer with its entry is what unschedules it; the service has to be told
    // nothing.
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.IsShown; });
}

void DesktopNotifications::CancelAllDisplayed()
{
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.IsShown) {
            Close(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void DesktopNotifications::CancelAll()
{
    // The shown ones go first, because clearing the map alone would send no close call to the
    // service.
    CancelAllDisplayed();
    entries_.clear();
}

NotificationStatus DesktopNotifications::StatusOf(int id) const
{
    const auto found = entries_.find(id);
    if (found == entries_.end())
        return NotificationStatus::Unknown;
    return found->second.IsShown ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

quint32 DesktopNotifications::ServiceIdOf(int id) const
{
    const auto found = entries_.find(id);
    return found == entries_.end() ? 0 : found->second.ShownId;
}

} // namespace Platform::Desktop
