/*
 * Copies the counter's configuration when the timeline starts, then writes the interpolated number
 * into the label.
 */
#include "game/Animations/Timeline/CounterTrack.h"

#include "platform/scene/Items.h"
#include "platform/scene/Texts.h"

namespace Game {

using namespace Platform;

void CounterTrack::OnTimelineStart()
{
    behaviour_ = {config_->Text, CurveFromScene(config_, config_->Curve), config_->Format,
                  static_cast<float>(config_->From), static_cast<float>(config_->To)};
    behaviour_.Show(0);
}

void CounterTrack::CounterBehaviour::Show(double progress) const
{
    // From 10 to 20, a curve value of 0.25 puts 12.5 into Format.
    const std::array value{ToFormatArgument(Interpolate(From, To, Curve, progress))};
    SetText(Text, Texts::Instance().Fill(Format, value));
}

} // namespace Game
