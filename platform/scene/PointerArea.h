#pragma once

#include "platform/scene/Behaviour.h"

namespace Platform {

enum class SwipeDirection { Left, Right, Up, Down };

/// Takes the presses of the left button or of a finger in its rectangle, and follows each until it ends. Nothing below
/// it gets them, so an area that nobody listens to is an input catcher. With `enabled` off, input goes through it.
///
/// Positions are in window coordinates: see `QQuickItem::mapFromScene`. While one finger is down, others do nothing.
class PointerArea : public Behaviour {
    Q_OBJECT
    Q_PROPERTY(bool hovered READ IsHovered NOTIFY pointerChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pointerChanged)

public:
    explicit PointerArea(QQuickItem* parent = nullptr);

    /// The area that a press at `position` would reach, or null.
    static PointerArea* TopmostAt(QQuickItem* root, QPointF position);

    bool IsHovered() const { return isHovered_; }
    bool IsPressed() const { return isPressed_; }

    /// Whether a press at `position` would reach this area.
    bool IsReachableAt(QPointF position) const;

    Event<QPointF> OnPress;

    /// Every move of the pressed pointer, from the first pixel and wherever it goes.
    Event<QPointF> OnDrag;

    /// A press ends with exactly one of these two. It is cancelled when the area is hidden or disabled, or when a list
    /// or the window system takes the pointer away.
    Event<QPointF> OnRelease;
    Event<> OnCancel;

    /// After `OnRelease`, when the pointer has travelled far enough.
    Event<SwipeDirection> OnSwipe;

Q_SIGNALS:
    void pointerChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchUngrabEvent() override { mouseUngrabEvent(); }
    void hoverEnterEvent(QHoverEvent*) override { Set(isHovered_, true); }
    void hoverLeaveEvent(QHoverEvent*) override { Set(isHovered_, false); }
    void wheelEvent(QWheelEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Set(bool& flag, bool value);

    bool isHovered_ = false;
    bool isPressed_ = false;
    QPointF pressPosition_;
};

} // namespace Platform
