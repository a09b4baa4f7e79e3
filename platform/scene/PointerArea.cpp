/*
 * Turns Qt's mouse events on an item into press, drag, release, cancel and swipe events, and finds
 * which area lies topmost at a point. A press sets `isPressed_`; until a release or a cancel
 * clears it, further presses are ignored and moves count as drags. `TopmostAt` follows the paint
 * order, so that `IsReachableAt` can tell whether something covers the area.
 */
#include "platform/scene/PointerArea.h"

#include "platform/core/Log.h"
#include "platform/scene/Stage.h"

#include <QQuickWindow>

namespace Platform {
namespace {

/// In design units.
constexpr qreal ShortestSwipe = 90;

std::optional<SwipeDirection> SwipeOf(QPointF travel)
{
    // The longer axis is measured, not the length: (-120, 40) is `Left`, while (60, 80) is too
    // short.
    if (std::max(std::abs(travel.x()), std::abs(travel.y())) < ShortestSwipe)
        return std::nullopt;
    if (std::abs(travel.x()) >= std::abs(travel.y()))
        return travel.x() < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    return travel.y() < 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

/// An error must not travel up through Qt's event delivery.
void RaiseGuarded(const auto& event, auto... arguments)
{
    Log::Guard([&] { event.Raise(arguments...); });
}

} // namespace

PointerArea::PointerArea(QQuickItem* parent) : Behaviour(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

PointerArea* PointerArea::TopmostAt(QQuickItem* root, QPointF position)
{
    // A hidden or disabled item rules out all that is below it. One that does not clip may have
    // children outside its bounds, so they are still searched.
    if (!root->isVisible() || !root->isEnabled() || (root->clip() && !root->contains(root->mapFromScene(position))))
        return nullptr;

    auto children = root->childItems();
    // Siblings of equal z keep their order, in which the later one is on top; the loop below
    // therefore goes backwards.
    std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
    auto* self = qobject_cast<PointerArea*>(root);
    if (self && !self->contains(self->mapFromScene(position)))
        self = nullptr;

    for (QQuickItem* child : children | std::views::reverse) {
        // Children with a negative z are painted beneath their parent, so an area that contains
        // the point wins over them.
        if (self && child->z() < 0)
            break;
        if (PointerArea* area = TopmostAt(child, position))
            return area;
    }
    return self;
}

bool PointerArea::IsReachableAt(QPointF position) const
{
    return window() && TopmostAt(window()->contentItem(), position) == this;
}

void PointerArea::mousePressEvent(QMouseEvent* event)
{
    // The mouse and a finger at once: the first keeps the area.
    if (isPressed_)
        return;
    pressPosition_ = event->scenePosition();
    Set(isPressed_, true);
    RaiseGuarded(OnPress, pressPosition_);
}

void PointerArea::mouseMoveEvent(QMouseEvent* event)
{
    if (isPressed_)
        RaiseGuarded(OnDrag, event->scenePosition());
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isPressed_ || event->button() != Qt::LeftButton)
        return;
    // The flag is cleared first, so that an ungrab after the release raises no `OnCancel`.
    Set(isPressed_, false);
    RaiseGuarded(OnRelease, event->scenePosition());
    if (const auto swipe = SwipeOf((event->scenePosition() - pressPosition_) / Stage::Instance().Viewport().Scale()))
        RaiseGuarded(OnSwipe, *swipe);
}

void PointerArea::mouseUngrabEvent()
{
    if (!isPressed_)
        return;
    Set(isPressed_, false);
    RaiseGuarded(OnCancel);
}

void PointerArea::wheelEvent(QWheelEvent* event)
{
    // The wheel goes on to a list that holds this area, never to one that it covers.
    event->accept();
    for (const QQuickItem* item = parentItem(); item; item = item->parentItem())
        if (item->inherits("QQuickFlickable"))
            event->ignore();
}

void PointerArea::itemChange(ItemChange change, const ItemChangeData& data)
{
    // The base class may run `OnDisable` below, so the press is cancelled before that.
    if ((change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) && !data.boolValue) {
        Set(isHovered_, false);
        mouseUngrabEvent();
    }
    Behaviour::itemChange(change, data);
}

void PointerArea::Set(bool& flag, bool value)
{
    if (std::exchange(flag, value) != value)
        Q_EMIT pointerChanged();
}

} // namespace Platform
