#pragma once

#include "libs/navigation/popup/IPopupEntity.h"
#include "platform/scene/Items.h"
#include "platform/scene/SceneCanvas.h"

namespace Navigation {

/// The root canvas of a popup, and its life: `Loaded`, `Open`, then `LivingLoop`, whose end closes it.
template <typename TPopupEntityId>
class PopupExposer : public Platform::SceneCanvas {
public:
    virtual void Loaded(TPopupEntityId /*popupEntityId*/) {}

    /// The queue waits for it, so it should take no longer than an entry animation.
    virtual Platform::Task<> Open(int depth, Platform::CancellationToken /*cancellation*/)
    {
        SetDepth(depth);
        co_return;
    }

    /// It goes on while the popup is paused.
    virtual Platform::Task<> LivingLoop(PopupToken token, Platform::CancellationToken cancellation) = 0;

    /// The canvases inside keep their offsets from this one.
    void SetDepth(int depth)
    {
        const int shift = depth - SortingOrder();
        for (SceneCanvas* canvas : Platform::FindAll<SceneCanvas>(this))
            canvas->SetSortingOrder(canvas->SortingOrder() + shift);
    }
};

} // namespace Navigation
