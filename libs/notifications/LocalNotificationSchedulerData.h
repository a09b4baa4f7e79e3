#pragma once

#include "libs/notifications/MobileNotificationData.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

#include <QObject>
#include <QQmlListProperty>
#include <QStringList>

namespace MobileNotification {

/// The text of `id` in the player's language, once the texts are at hand: never before the next frame.
Platform::Task<std::string> LoadLocalizedText(QString id, Platform::CancellationToken token);

/// One slot of a group: the texts that it may show, and how long after scheduling, at random.
class LocalNotificationSchedulerData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList texts MEMBER texts_)
    Q_PROPERTY(int minDelayInMinutes MEMBER minDelayInMinutes_)
    Q_PROPERTY(int maxDelayInMinutes MEMBER maxDelayInMinutes_)

public:
    /// Loads the texts in order. A failure is logged and keeps those loaded before it; a cancellation ends the load
    /// as cancelled, so that a group is never taken for loaded without its texts.
    Platform::Task<> LoadTexts(Platform::CancellationToken cancellation);

    /// A whole number of minutes from the least (included) to the most (excluded); the least when they are equal.
    Platform::Seconds DueTime() const;

    /// One of the loaded texts, or empty when none is.
    std::string LoadedText() const;

    const std::vector<std::string>& LoadedTexts() const { return loadedTexts_; }

private:
    QStringList texts_;
    int minDelayInMinutes_ = 0;
    int maxDelayInMinutes_ = 0;
    std::vector<std::string> loadedTexts_;
};

/// A group of notifications of one title: one for each slot, or one of a random slot, under ids from
/// `identifierStart` × 1000.
class LocalNotificationSchedulerDataGroup : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title_)
    Q_PROPERTY(QString smallIcon MEMBER smallIcon_)
    Q_PROPERTY(QString largeIcon MEMBER largeIcon_)
    Q_PROPERTY(int identifierStart MEMBER identifierStart_)
    Q_PROPERTY(QQmlListProperty<MobileNotification::LocalNotificationSchedulerData> data READ Data)
    Q_PROPERTY(Type sendMethod MEMBER sendMethod_)
    Q_CLASSINFO("DefaultProperty", "data")

public:
    enum class Type { SendAll = 0, Send1Random = 1 };
    Q_ENUM(Type)

    /// Loads the title and every slot's texts, once: later calls end at once. A failure or a cancellation leaves the
    /// group to be loaded again.
    Platform::Task<> LoadAll(Platform::CancellationToken cancellation);

    /// The notification of slot `index`, with a text and a delay drawn anew; false before loading or out of range.
    bool GetAt(int index, MobileNotificationData& data) const;
    /// The same for a slot drawn at random, under the group's first id.
    bool GetRandom(MobileNotificationData& data) const;

    Type SendMethod() const { return sendMethod_; }
    bool IsLoaded() const { return loaded_; }
    int Count() const { return static_cast<int>(slots_.size()); }

private:
    QQmlListProperty<LocalNotificationSchedulerData> Data() { return {this, &slots_}; }

    QString title_;
    QString smallIcon_;
    QString largeIcon_;
    int identifierStart_ = 0;
    QList<LocalNotificationSchedulerData*> slots_;
    Type sendMethod_ = Type::SendAll;
    std::string loadedTitle_;
    bool loaded_ = false;
};

} // namespace MobileNotification
