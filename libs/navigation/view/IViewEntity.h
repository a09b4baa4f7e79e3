#pragma once

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

namespace Navigation {

/// The steps of a transition, as one screen sees them. `from` and `to` name the other screen; the id 0 is none.
template <typename TViewEntityId>
class IViewEntityLifeCycle {
public:
    virtual ~IViewEntityLifeCycle() = default;

    virtual Platform::Task<> PrepareOpen(TViewEntityId from, Platform::CancellationToken token) = 0;
    virtual Platform::Task<> Open(TViewEntityId from, Platform::CancellationToken token) = 0;
    virtual Platform::Task<> PrepareClose(TViewEntityId to, Platform::CancellationToken token) = 0;
    virtual Platform::Task<> Close(TViewEntityId to, Platform::CancellationToken token) = 0;
};

/// A full screen.
template <typename TViewEntityId>
class IViewEntity : public IViewEntityLifeCycle<TViewEntityId> {
public:
    virtual TViewEntityId Id() const = 0;
};

} // namespace Navigation
