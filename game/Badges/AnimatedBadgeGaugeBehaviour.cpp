#include "game/Badges/AnimatedBadgeGaugeBehaviour.h"

#include "platform/scene/Items.h"

namespace Game {

void AnimatedBadgeGaugeBehaviour::Setup(const BadgesStatus& status, const BadgesStatus& nextBadgesStatus,
                                        float progress, int cups)
{
    gauge1_->Setup(status.Progress, progress);
    gauge2_->Setup(status.Progress, progress);
    numerator_->Setup(status.Cups, status.Cups + cups);
    badgeGauge_->Setup(nextBadgesStatus);

    // The gain shows over the middle of the part that fills, and keeps clear of the gauge's ends.
    QQuickItem* bar = gauge1_->Image;
    setTransformPos_->Setup(bar, {bar->width() * (status.Progress + progress) / 2, bar->height() / 2});
    Platform::SetText(gain_, QString("+%1").arg(cups));
    const Qt::AlignmentFlag alignment = status.Progress < 0.05f ? Qt::AlignRight
                                        : progress > 0.95f      ? Qt::AlignLeft
                                                                : Qt::AlignHCenter;
    gain_->setProperty("horizontalAlignment", static_cast<int>(alignment));
}

} // namespace Game
