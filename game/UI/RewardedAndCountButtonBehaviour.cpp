/*
 * Remembers the last state it showed and returns early when asked for the same one again.
 */
#include "game/UI/RewardedAndCountButtonBehaviour.h"

#include "platform/scene/Items.h"

namespace Game {

void RewardedAndCountButtonBehaviour::SetButtonState(bool interactable, bool enabled, int count, bool showMarks)
{
    const ButtonState state{interactable, enabled, count, showMarks};
    if (std::exchange(lastButtonState_, state) == state)
        return;
    setEnabled(interactable);
    button_->SetInteractable(enabled);
    Platform::SetText(countText_, QString::number(count));
    // Enabled with count 0 shows the advertisement mark, count 3 shows the stock, and disabled
    // with count 0 shows neither.
    rewardedCanvasGroup_->setOpacity(showMarks && enabled && count <= 0 ? 1 : 0);
    countCanvasGroup_->setOpacity(showMarks && count > 0 ? 1 : 0);
}

void RewardedAndCountButtonBehaviour::PrepareSetButtonState()
{
    setEnabled(false);
    lastButtonState_.Interactable = false;
}

} // namespace Game
