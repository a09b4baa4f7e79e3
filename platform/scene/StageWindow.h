#pragma once

#include <QQuickWindow>

namespace Platform {

/// The window that a stage shows in, on a desktop or in a test. Every input event reaches the game through it.
///
/// What the handling of one event delivered to it changes in the preferences is saved once, when the handling ends,
/// as what a frame changes is saved once after the frame: a tap that pays for a help and grants it is stored whole or
/// not at all, and no handler has to know.
class StageWindow final : public QQuickWindow {
public:
    using QQuickWindow::QQuickWindow;

protected:
    bool event(QEvent* event) override;
};

} // namespace Platform
