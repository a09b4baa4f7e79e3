#pragma once

#include "platform/core/FrameLoop.h"

#include <QObject>
#include <QTimer>

namespace Platform::Desktop {

/// Runs the frames from Qt's event loop at their target rate. Qt draws only after a frame that changed something.
///
/// While nothing moves and nobody has touched the window for a while, the game only waits, and frames come at
/// `QuietFrameRate`: sixty wake-ups a second would then cost more than all of its work. Input, a posted call or an
/// animation brings the target rate back at once.
class FramePacer final : public QObject {
public:
    static constexpr int QuietFrameRate = 10;
    static constexpr Seconds QuietAfter{1.0};

    explicit FramePacer(FrameLoop& frames);
    ~FramePacer() override;

    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tick();
    bool IsQuiet(Seconds now) const;
    /// Runs the next frame at the target rate, if a quiet one would come later.
    void Hurry();

    FrameLoop& frames_;
    Seconds deadline_;
    Seconds lastFrame_;
    Seconds lastInput_;
    QTimer timer_;
};

} // namespace Platform::Desktop
