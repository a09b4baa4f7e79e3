/*
 * Switches a badge gauge to a prepared status at a set moment of a timeline. The status is copied
 * when the timeline starts and handed to the gauge when the clip starts, so a Setup in between
 * does not reach the running play.
 */
#pragma once

#include "game/Animations/Timeline/ClipTrack.h"
#include "game/Badges/BadgeGaugeBehaviour.h"

namespace Game {

class SetupBadgeGaugeConfig : public QObject {
    Q_OBJECT
    Q_PROPERTY(Game::BadgeGaugeBehaviour* badgeGaugeBehaviour MEMBER Gauge REQUIRED)

public:
    void Setup(const BadgesStatus& status) { Status = status; }

    // Must point to a gauge by the time the timeline starts.
    BadgeGaugeBehaviour* Gauge = nullptr;
    BadgesStatus Status;
};

/// Gives a badge gauge another status, when the clip starts.
class SetupBadgeGaugeTrack : public ClipTrack {
    Q_OBJECT
    Q_PROPERTY(Game::SetupBadgeGaugeConfig* config MEMBER config_ REQUIRED)

protected:
    void OnTimelineStart() override { behaviour_ = {config_->Gauge, config_->Status}; }
    void OnClipStart() override { behaviour_.Gauge->Setup(behaviour_.Status); }

private:
    struct SetupBadgeGaugeBehaviour {
        BadgeGaugeBehaviour* Gauge = nullptr;
        BadgesStatus Status;
    };

    SetupBadgeGaugeConfig* config_ = nullptr;
    SetupBadgeGaugeBehaviour behaviour_;
};

} // namespace Game
