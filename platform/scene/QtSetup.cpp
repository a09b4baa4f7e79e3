#include "platform/scene/QtSetup.h"

#include "platform/core/Log.h"

#include <QQuickWindow>

namespace Platform {

void ConfigureQt()
{
    // Flat shapes need no GPU. The software renderer repaints only what changed, starts sooner, takes less memory, and
    // draws the same pixels in a window as in the tests. `Panel` relies on it.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
}

void ForwardQtMessagesToLog()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        const bool isNote = type == QtDebugMsg || type == QtInfoMsg;
        Log::WriteLine(isNote ? LogLevel::Information : LogLevel::Error, "[Qt] " + message.toStdString());
    });
}

} // namespace Platform
