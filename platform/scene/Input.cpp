/*
 * Gathers key, mouse and touch events between frames and shows them to the game as one steady
 * snapshot. The event filter writes to `next_`; at the start of a frame that becomes `current_`,
 * which the queries read, and its swipes are raised. `BeginStroke` and `EndStroke` turn a press
 * and its release into a swipe.
 */
#include "platform/scene/Input.h"

#include "platform/core/Application.h"
#include "platform/scene/Viewport.h"

#include <QKeyEvent>
#include <QWindow>

namespace Platform {

Input::Input(QWindow& window, const Viewport& viewport)
    : viewport_(viewport), frameBegin_(Frames().OnFrameBegin.Subscribe([this] {
          // The swap comes before the swipes are raised, so their listeners already see this
          // frame's presses.
          current_ = std::exchange(next_, {});
          for (const QPointF& swipe : current_.Swipes)
              OnFingerSwipe.Raise(swipe);
      }))
{
    window.installEventFilter(this);
}

bool Input::WasKeyPressed(Qt::Key key) const
{
    return std::ranges::count(current_.Keys, key) != 0;
}

bool Input::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (const auto* key = static_cast<QKeyEvent*>(event); !key->isAutoRepeat())
            next_.Keys.push_back(key->key());
        break;
    case QEvent::MouseButtonPress:
        if (const auto* mouse = static_cast<QMouseEvent*>(event); mouse->button() == Qt::LeftButton) {
            next_.IsPointerPressed = true;
            BeginStroke(mouse->scenePosition(), mouse->timestamp());
        }
        break;
    case QEvent::MouseButtonRelease:
        if (const auto* mouse = static_cast<QMouseEvent*>(event); mouse->button() == Qt::LeftButton)
            EndStroke(mouse->scenePosition(), mouse->timestamp());
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        const auto* touch = static_cast<QTouchEvent*>(event);
        next_.IsPointerPressed |= touch->isBeginEvent();
        // A second finger ends the stroke, and lifting it again does not bring the stroke back.
        if (touch->pointCount() != 1) {
            strokeStart_.reset();
        } else if (touch->isBeginEvent()) {
            BeginStroke(touch->points().front().scenePosition(), touch->timestamp());
        } else if (touch->isEndEvent()) {
            EndStroke(touch->points().front().scenePosition(), touch->timestamp());
        }
        break;
    }
    default: break;
    }
    // Nothing is consumed here, so the items still get the event.
    return false;
}

void Input::BeginStroke(QPointF position, quint64 timestamp)
{
    strokeStart_.emplace(position, timestamp);
}

void Input::EndStroke(QPointF position, quint64 timestamp)
{
    if (!strokeStart_)
        return;
    const auto [start, startTime] = *std::exchange(strokeStart_, std::nullopt);
    // At a scale of 2, a stroke of 200 right and 50 down becomes (100, 25), about 103 long. If it
    // was quick enough, the swipe is (100, -25).
    const QPointF delta = (position - start) / viewport_.Scale();
    if (timestamp - startTime <= SwipeMilliseconds && std::hypot(delta.x(), delta.y()) >= SwipeDistance)
        next_.Swipes.emplace_back(delta.x(), -delta.y());
}

} // namespace Platform
