#pragma once

#include "libs/navigation/SerialToken.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

#include <QObject>

namespace Navigation {

Q_NAMESPACE

/// A request goes in front of a popup of lower priority, and otherwise waits. `Extreme` never waits.
enum class PopupPriority { Normal, High, Extreme };
Q_ENUM_NS(PopupPriority)

/// What a request does when one for the same popup is under way: joins it, or takes its own turn.
enum class PopupDuplicationType { Merge, Additive };
Q_ENUM_NS(PopupDuplicationType)

using PopupToken = SerialToken<struct PopupRequest>;

/// One popup, as the queue sees it.
template <typename TPopupEntityId>
class IPopupEntity {
public:
    virtual ~IPopupEntity() = default;

    virtual TPopupEntityId Id() const = 0;
    virtual PopupPriority Priority() const = 0;
    virtual PopupDuplicationType DuplicationType() const = 0;

    virtual Platform::Task<> Load(PopupToken token, Platform::CancellationToken cancellation) = 0;
    /// Ends when the popup is open, not when it closes.
    virtual Platform::Task<> Open(PopupToken token, int depth, Platform::CancellationToken cancellation) = 0;
    virtual Platform::Task<> Pause(PopupToken token, int backDepth, Platform::CancellationToken cancellation) = 0;
    virtual Platform::Task<> Resume(PopupToken token, int frontDepth, Platform::CancellationToken cancellation) = 0;

    /// True from the start of the request's loading until its release.
    virtual bool IsAlive(PopupToken token) const = 0;
    /// Ends a request that it holds, and tells the queue.
    virtual void Release(PopupToken token) = 0;
};

/// Where popups report their end.
class IPopupManager {
public:
    virtual ~IPopupManager() = default;
    virtual void Remove(PopupToken token) = 0;
};

} // namespace Navigation
