#pragma once

#include "platform/scene/Behaviour.h"

namespace Platform {

/// A layer of a scene: a screen, a popup, a blocker. It fills the design space.
///
/// Canvases with one parent are drawn, and take input, by their sorting order; so the layers of a scene are all
/// children of its root. A canvas inside another keeps the difference of their orders. `visible` switches a canvas on
/// and off; with `enabled` off it is drawn but lets input through.
class SceneCanvas : public Behaviour {
    Q_OBJECT
    Q_PROPERTY(int sortingOrder READ SortingOrder WRITE SetSortingOrder NOTIFY sortingOrderChanged)

public:
    explicit SceneCanvas(QQuickItem* parent = nullptr);

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

Q_SIGNALS:
    void sortingOrderChanged();

protected:
    void componentComplete() override;

private:
    void ApplyOrder();

    int sortingOrder_ = 0;
};

} // namespace Platform
