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
    void start() override
    {
        start_ = frames_.Now();
        QAnimationDriver::start();
    }

private:
    FrameLoop& frames_ = Frames();
    Seconds start_{};
    Subscription tick_ = frames_.OnAnimate.Subscribe([this] {
        if (isRunning())
            advance();
    });
};

} // namespace Platform
