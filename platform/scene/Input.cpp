#include "platform/scene/Input.h"

#include "platform/core/Application.h"

#include <QKeyEvent>
#include <QWindow>

namespace Platform {

Input::Input(QWindow& window)
    : frameBegin_(Frames().OnFrameBegin.Subscribe([this] { current_ = std::exchange(next_, {}); }))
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
        next_.IsPointerPressed |= static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: next_.IsPointerPressed |= static_cast<QTouchEvent*>(event)->isBeginEvent(); break;
    default: break;
    }
    return false;
}

} // namespace Platform
