/*
 * Recomputes the label from all properties whenever one of them changes, and once at creation for
 * values that never do.
 */
#include "game/UI/SimpleLerpText.h"

#include "platform/scene/Items.h"
#include "platform/scene/Texts.h"

namespace Game {

using namespace Platform;

void SimpleLerpText::OnCreate()
{
    connect(this, &SimpleLerpText::changed, this, &SimpleLerpText::Refresh);
    Refresh();
}

void SimpleLerpText::Refresh()
{
    // From 10 to 20, a range of 0.25 gives 12.5; the format then drops the decimals.
    const float value = std::lerp(static_cast<float>(startValue_), static_cast<float>(endValue_), floatRange_);
    const std::array arguments{ToFormatArgument(value)};
    SetText(text_, Texts::Instance().Fill(showSign_ && value > 0 ? "+{0:n0}" : "{0:n0}", arguments));
}

} // namespace Game
