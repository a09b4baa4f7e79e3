/*
 * Flies items along a bent path, each a fixed delay behind the one before. The timeline's start
 * copies the configuration and picks the items, the clip's start measures the path, and each frame
 * places the items by their own progress. Positions are in the coordinates of Anim, the items'
 * parent.
 */
#include "game/Animations/Timeline/CollectItemsTrack.h"

#include "platform/scene/Items.h"

#include <cmath>

namespace Game {
namespace {

using namespace Platform;

QPointF Lerp(QPointF from, QPointF to, double share)
{
    return from + (to - from) * std::clamp(share, 0.0, 1.0);
}

QPointF Bezier(QPointF from, QPointF middle, QPointF to, double share)
{
    // Both legs are pulled toward the middle, so the path bends closer to it than a plain
    // quadratic curve: from (0, 0) over (50, -50) to (100, 0), a share of 0.5 gives (50, -37.5),
    // not (50, -25).
    const double rest = 1 - share;
    return Lerp(Lerp(from, middle, 1 - rest * rest), Lerp(middle, to, share * share), share);
}

/// On screen, where y grows downward.
QPointF LeftOf(QPointF direction)
{
    return {direction.y(), -direction.x()};
}

double RotationInScene(const QQuickItem* item)
{
    return item ? item->rotation() + RotationInScene(item->parentItem()) : 0;
}

} // namespace

void CollectItemsTrack::OnTimelineStart()
{
    behaviour_ = {.Anim = config_->Anim,
                  .From = config_->From,
                  .To = config_->To,
                  .Ratio = config_->Ratio,
                  .Curve = CurveFromScene(config_, config_->Curve),
                  .RotationCurve = CurveFromScene(config_, config_->RotationCurve),
                  .ScaleCurve = CurveFromScene(config_, config_->ScaleCurve),
                  .AlphaCurve = CurveFromScene(config_, config_->AlphaCurve),
                  .DurationForOneItem = std::min(config_->DurationForOneItem, Duration())};

    items_.clear();
    for (QQuickItem* item : behaviour_.Anim->childItems().mid(0, std::max(config_->ItemsCount, 0))) {
        // Transparent but visible, so that nothing shows before the clip places the items.
        item->setOpacity(0);
        item->setVisible(true);
        items_.push_back(item);
    }
    // Four flights of 0.5 in a clip of 2 start 0.5 apart, and the last lands at 2. The flight is
    // capped at the clip's duration above, which keeps this from going negative.
    delta_ =
        items_.size() > 1 ? (Duration() - behaviour_.DurationForOneItem) / static_cast<double>(items_.size() - 1) : 0;
}

void CollectItemsTrack::OnClipStart()
{
    fromPos_ = CentreIn(behaviour_.From, behaviour_.Anim);
    toPos_ = CentreIn(behaviour_.To, behaviour_.Anim);
    midPos_ = (fromPos_ + toPos_) / 2 + LeftOf(toPos_ - fromPos_) * behaviour_.Ratio;
    fromRotation_ = RotationInScene(behaviour_.From) - RotationInScene(behaviour_.Anim);
    // The shorter way round: from 350 to 10 degrees is a turn of 20, not -340.
    turn_ = std::remainder(RotationInScene(behaviour_.To) - RotationInScene(behaviour_.From), 360);
}

void CollectItemsTrack::OnFrame(double clipTime)
{
    const double flight = behaviour_.DurationForOneItem;
    for (QQuickItem* item : items_) {
        const double progress = flight > 0 ? std::clamp(clipTime / flight, 0.0, 1.0) : 1;
        Place(*item, Bezier(fromPos_, midPos_, toPos_, behaviour_.Curve.Evaluate(progress)), progress);
        clipTime -= delta_;
    }
}

void CollectItemsTrack::OnClipEnd()
{
    // Repeated subtraction in OnFrame can leave the last item just short of 1; this sets the exact
    // end.
    for (QQuickItem* item : items_)
        Place(*item, Lerp(fromPos_, toPos_, behaviour_.Curve.Evaluate(1)), 1);
}

void CollectItemsTrack::OnTimelineStop()
{
    for (QQuickItem* item : items_)
        item->setVisible(false);
    items_.clear();
}

void CollectItemsTrack::Place(QQuickItem& item, QPointF centre, double progress) const
{
    item.setPosition(centre - QPointF(item.width(), item.height()) / 2);
    item.setRotation(fromRotation_ + turn_ * std::clamp(behaviour_.RotationCurve.Evaluate(progress), 0.0, 1.0));
    item.setScale(behaviour_.ScaleCurve.Evaluate(progress));
    item.setOpacity(behaviour_.AlphaCurve.Evaluate(progress));
}

} // namespace Game
