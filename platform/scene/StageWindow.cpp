#include "platform/scene/StageWindow.h"

#include "platform/core/Application.h"

#include <optional>

namespace Platform {

bool StageWindow::event(QEvent* event)
{
    // The window may outlive the application: a test closes one and launches the next in it.
    std::optional<Preferences::Batch> oneSave;
    if (Application::HasCurrent())
        oneSave.emplace(Application::Current().Prefs());
    return QQuickWindow::event(event);
}

} // namespace Platform
