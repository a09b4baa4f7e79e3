#pragma once

#include "platform/core/Event.h"

#include <QObject>
#include <QPointF>

#include <vector>

class QWindow;

namespace Platform {

class Viewport;

/// The keys and pointers as one frame sees them, whichever item took the events.
class Input : public QObject {
public:
    Input(QWindow& window, const Viewport& viewport);

    /// Whether the key went down since the previous frame.
    bool WasKeyPressed(Qt::Key key) const;

    /// Whether the left button or a finger went down since the previous frame.
    bool WasPointerPressed() const { return current_.IsPointerPressed; }

    /// A quick stroke of the left button or of one finger, raised at the start of the next frame. The vector goes
    /// from where it began to where it ended, in design units and with y upwards.
    Event<QPointF> OnFingerSwipe;

    /// How far and how quickly a stroke must go to count.
    static constexpr double SwipeDistance = 90;
    static constexpr int SwipeMilliseconds = 600;

protected:
    bool eventFilter(QObject* window, QEvent* event) override;

private:
    struct Presses {
        std::vector<int> Keys;
        bool IsPointerPressed = false;
        std::vector<QPointF> Swipes;
    };

    void BeginStroke(QPointF position, quint64 timestamp);
    void EndStroke(QPointF position, quint64 timestamp);

    const Viewport& viewport_;
    std::optional<std::pair<QPointF, quint64>> strokeStart_;

    Presses current_;
    Presses next_;
    Subscription frameBegin_;
};

} // namespace Platform
