#pragma once

#include "platform/scene/Behaviour.h"

namespace Game {

/// Slides between two points of its parent, as `interpolation` is animated from 0 to 1. Disabled, it rests at `from`.
class TutorialHandPosition : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(QPointF from MEMBER from_)
    Q_PROPERTY(QPointF to MEMBER to_)
    Q_PROPERTY(double interpolation MEMBER interpolation_)

public:
    TutorialHandPosition() { WantUpdates(); }

protected:
    // Late, so that it follows the animations of the same frame.
    void OnLateUpdate() override { setPosition(from_ + (to_ - from_) * std::clamp(interpolation_, 0.0, 1.0)); }
    void OnDisable() override { setPosition(from_); }

private:
    QPointF from_;
    QPointF to_;
    double interpolation_ = 0;
};

} // namespace Game
