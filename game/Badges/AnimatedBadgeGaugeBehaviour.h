#pragma once

#include "game/Animations/Timeline/CounterTrack.h"
#include "game/Animations/Timeline/FilledImageTrack.h"
#include "game/Animations/Timeline/SetTransformPosTrack.h"
#include "game/Animations/Timeline/SetupBadgeGaugeTrack.h"

namespace Game {

/// Sets the clips of the timelines that move a badge gauge from one status to the next.
class AnimatedBadgeGaugeBehaviour : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(Game::FilledImageConfig* gauge1 MEMBER gauge1_ REQUIRED)
    Q_PROPERTY(Game::FilledImageConfig* gauge2 MEMBER gauge2_ REQUIRED)
    Q_PROPERTY(Game::CounterConfig* numerator MEMBER numerator_ REQUIRED)
    Q_PROPERTY(Game::SetupBadgeGaugeConfig* badgeGauge MEMBER badgeGauge_ REQUIRED)
    Q_PROPERTY(Game::SetTransformPosConfig* setTransformPos MEMBER setTransformPos_ REQUIRED)
    Q_PROPERTY(QQuickItem* gain MEMBER gain_ REQUIRED)

public:
    /// The gauge will fill up to `progress`, and count `cups` more.
    void Setup(const BadgesStatus& status, const BadgesStatus& nextBadgesStatus, float progress, int cups);

private:
    FilledImageConfig* gauge1_ = nullptr;
    FilledImageConfig* gauge2_ = nullptr;
    CounterConfig* numerator_ = nullptr;
    SetupBadgeGaugeConfig* badgeGauge_ = nullptr;
    SetTransformPosConfig* setTransformPos_ = nullptr;
    QQuickItem* gain_ = nullptr;
};

} // namespace Game
