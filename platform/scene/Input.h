#pragma once

#include "platform/core/Event.h"

#include <QObject>

#include <vector>

class QWindow;

namespace Platform {

/// The keys and pointers as one frame sees them, whichever item took the events.
class Input : public QObject {
public:
    explicit Input(QWindow& window);

    /// Whether the key went down since the previous frame.
    bool WasKeyPressed(Qt::Key key) const;

    /// Whether the left button or a finger went down since the previous frame.
    bool WasPointerPressed() const { return current_.IsPointerPressed; }

protected:
    bool eventFilter(QObject* window, QEvent* event) override;

private:
    struct Presses {
        std::vector<int> Keys;
        bool IsPointerPressed = false;
    };

    Presses current_;
    Presses next_;
    Subscription frameBegin_;
};

} // namespace Platform
