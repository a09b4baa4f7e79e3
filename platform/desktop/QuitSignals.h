#pragma once

#include <QSocketNotifier>

namespace Platform::Desktop {

/// Turns SIGINT, SIGTERM and SIGHUP into the end of Qt's event loop, for as long as it lives.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();

private:
    QSocketNotifier notifier_;
};

} // namespace Platform::Desktop
