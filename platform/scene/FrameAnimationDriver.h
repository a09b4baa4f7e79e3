#pragma once

#include "platform/core/Application.h"

#include <QAnimationDriver>

namespace Platform {

/// Runs the animations that QML declares in frame time, so that they stop in a pause and follow a virtual clock.
class FrameAnimationDriver final : public QAnimationDriver {
public:
    FrameAnimationDriver() { install(); }

    qint64 elapsed() const override
    {
        return std::chrono::round<std::chrono::milliseconds>(frames_.Now() - start_).count();
    }

protected:
    // It listens only while animations run, so that the frame loop knows when nothing moves.
    void start() override
    {
        start_ = frames_.Now();
        tick_ = frames_.OnAnimate.Subscribe([this] {
            if (isRunning())
                advance();
        });
        QAnimationDriver::start();
    }

    void stop() override
    {
        tick_ = {};
        QAnimationDriver::stop();
    }

private:
    FrameLoop& frames_ = Frames();
    Seconds start_{};
    Subscription tick_;
};

} // namespace Platform
