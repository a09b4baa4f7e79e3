#pragma once

#include "platform/core/FrameLoop.h"

#include <QTimer>

namespace Platform::Desktop {

/// Runs the frames from Qt's event loop at their target rate. Qt draws only after a frame that changed something.
class FramePacer {
public:
    explicit FramePacer(FrameLoop& frames);

private:
    void Tick();

    FrameLoop& frames_;
    Seconds deadline_;
    QTimer timer_;
};

} // namespace Platform::Desktop
