/*
 * Turns sorting orders into the `z` of canvases. `z` counts only among siblings, so a nested
 * canvas gets its order relative to the nearest canvas around it.
 */
#include "platform/scene/SceneCanvas.h"

#include "platform/scene/Items.h"
#include "platform/scene/Viewport.h"

namespace Platform {

SceneCanvas::SceneCanvas(QQuickItem* parent) : Behaviour(parent)
{
    setImplicitSize(Viewport::DesignSize().width(), Viewport::DesignSize().height());
}

void SceneCanvas::SetSortingOrder(int order)
{
    if (std::exchange(sortingOrder_, order) == order)
        return;
    // Canvases inside this one subtract its order, so theirs must be worked out again.
    for (SceneCanvas* canvas : FindAll<SceneCanvas>(this))
        canvas->ApplyOrder();
    Q_EMIT sortingOrderChanged();
}

void SceneCanvas::componentComplete()
{
    ApplyOrder();
    Behaviour::componentComplete();
}

void SceneCanvas::ApplyOrder()
{
    const SceneCanvas* outer = nullptr;
    for (const QQuickItem* item = parentItem(); item && !outer; item = item->parentItem())
        outer = qobject_cast<const SceneCanvas*>(item);
    // Order 30 inside a canvas of order 20 gives 10.
    setZ(sortingOrder_ - (outer ? outer->sortingOrder_ : 0));
}

} // namespace Platform
