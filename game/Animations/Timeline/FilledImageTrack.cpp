/*
 * Copies the fill settings at the timeline's start and sets the image's fill amount from the curve
 * at the progress it is given.
 */
#include "game/Animations/Timeline/FilledImageTrack.h"

#include "platform/scene/Items.h"

namespace Game {

void FilledImageTrack::OnTimelineStart()
{
    behaviour_ = {config_->Image, CurveFromScene(config_, config_->Curve), config_->From, config_->To};
    behaviour_.Show(0);
}

void FilledImageTrack::FilledImageBehaviour::Show(double progress) const
{
    Platform::SetFillAmount(Image, Interpolate(From, To, Curve, progress));
}

} // namespace Game
