#pragma once

#include "game/Navigation/Enums/PopinId.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

class QQuickItem;

namespace Game {

/// A popin, as `PopinManager` sees it. The waits may outlive it.
class IPopin {
public:
    virtual ~IPopin() = default;

    virtual PopinIdEnum Id() const = 0;
    virtual QQuickItem* Root() = 0;
    virtual bool AutoClose() const { return true; }

    virtual void OnAfterLoad() {}
    virtual void OnAfterOpen() {}
    virtual void OnBeforeClose() {}
    virtual void OnBeforeUnload() {}

    virtual Platform::Task<> PlayViewIn(Platform::CancellationToken token) = 0;
    virtual Platform::Task<> PlayViewOut(Platform::CancellationToken token) = 0;
    /// Both stop their timeline.
    virtual void EvaluateLastFrameViewIn() = 0;
    virtual void EvaluateLastFrameViewOut() = 0;
};

} // namespace Game
