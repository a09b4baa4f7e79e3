/*
 * Paints a filled, bordered rounded rectangle with `QPainter` inside the scene graph, which needs
 * Qt Quick's software renderer, the one that offers a painter. `updatePaintNode` copies the item's
 * look into a `PanelNode` and builds its paths, and `render` later draws from that copy. Changes
 * of property or size only ask for an update.
 */
#include "platform/scene/Panel.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGRenderNode>

namespace Platform {
namespace {

class PanelNode final : public QSGRenderNode {
public:
    explicit PanelNode(QQuickWindow& window) : window_(window) {}

    void render(const RenderState* state) override
    {
        auto* painter = static_cast<QPainter*>(
            window_.rendererInterface()->getResource(&window_, QSGRendererInterface::PainterResource));
        // The clip is in window coordinates, and the painter still has the transform of the node before. An empty
        // clip hides the whole panel.
        const QRegion* clip = state->clipRegion();
        if (clip && clip->isEmpty())
            return;
        // The painter reads a clip in its current coordinates, so the transform is reset before
        // the clip is set, and the node's own applied after it.
        painter->resetTransform();
        if (clip)
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        else
            painter->setClipping(false);
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing);
        if (Color.alpha() != 0)
            painter->fillPath(Fill, Color);
        if (!Border.isEmpty())
            painter->fillPath(Border, BorderColor);
    }

    // This flag promises that nothing is painted outside `rect()`, so `Bounds` has to cover the
    // smoothed edge too.
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return Bounds; }

    QRectF Bounds;
    QPainterPath Fill;
    QPainterPath Border;
    QColor Color;
    QColor BorderColor;

private:
    QQuickWindow& window_;
};

// The corner shrinks with the inset to keep outlines parallel, up to half the shorter side: 100 by
// 40 with radius 30 and inset 2 gives 96 by 36 with corners of 18. An inset that uses up the
// rectangle gives an empty path.
QPainterPath RoundedRectangle(const QRectF& rectangle, qreal radius, qreal inset)
{
    QPainterPath path;
    const QRectF inner = rectangle.adjusted(inset, inset, -inset, -inset);
    if (inner.isValid()) {
        const qreal corner = std::clamp(radius - inset, 0.0, std::min(inner.width(), inner.height()) / 2);
        path.addRoundedRect(inner, corner, corner);
    }
    return path;
}

} // namespace

Panel::Panel(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    for (const auto signal : {&Panel::colorChanged, &Panel::radiusChanged, &Panel::borderChanged})
        connect(this, signal, this, &QQuickItem::update);
}

QSGNode* Panel::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    auto* panel = node ? static_cast<PanelNode*>(node) : new PanelNode(*window());
    const QRectF shape = boundingRect();
    const bool hasBorder = borderWidth_ > 0 && borderColor_.alpha() != 0;

    // The smoothed edge reaches into the next pixel.
    constexpr qreal Fringe = 4;
    panel->Bounds = shape.adjusted(-Fringe, -Fringe, Fringe, Fringe);
    panel->Color = color_;
    panel->BorderColor = borderColor_;
    // The fill reaches halfway under the border, so that no gap shows between their smoothed
    // edges.
    panel->Fill = RoundedRectangle(shape, radius_, hasBorder ? borderWidth_ / 2 : 0);
    panel->Border = {};
    if (hasBorder) {
        panel->Border = RoundedRectangle(shape, radius_, 0);
        // Under the path's default odd-even rule the inner outline cuts a hole, which leaves a
        // ring.
        panel->Border.addPath(RoundedRectangle(shape, radius_, borderWidth_));
    }
    panel->markDirty(QSGNode::DirtyMaterial | QSGNode::DirtyGeometry);
    return panel;
}

void Panel::geometryChange(const QRectF& geometry, const QRectF& previous)
{
    QQuickItem::geometryChange(geometry, previous);
    // The paths are in the item's own coordinates, so a mere move leaves them valid.
    if (geometry.size() != previous.size())
        update();
}

} // namespace Platform
