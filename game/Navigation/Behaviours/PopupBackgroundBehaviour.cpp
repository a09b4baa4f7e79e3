/*
 * Fades a background in when hasPopup becomes true and out when it becomes false, in a loop
 * without an end of its own.
 */
#include "game/Navigation/Behaviours/PopupBackgroundBehaviour.h"

#include "platform/core/Waits.h"

namespace Game {

using namespace Platform;

Task<> PopupBackgroundBehaviour::PopupBackgroundTask(std::function<bool()> hasPopup)
{
    for (TaskScope fadeOut;;) {
        co_await WaitUntil(hasPopup);
        // Drops a fade-out still running, whose last step would hide the background under the new
        // popup.
        fadeOut.Clear();
        popupBackgroundOut_->Stop();
        setVisible(true);
        setEnabled(true);
        popupBackgroundIn_->Play();

        co_await WaitWhile(hasPopup);
        fadeOut.Spawn(FadeOut());
    }
}

void PopupBackgroundBehaviour::OnCreate()
{
    setVisible(false);
    setEnabled(false);
    popupBackgroundOut_->EvaluateLastFrame();
}

Task<> PopupBackgroundBehaviour::FadeOut()
{
    // Input stops at once, while the picture stays visible until the fade has played.
    setEnabled(false);
    popupBackgroundIn_->Stop();
    co_await popupBackgroundOut_->PlayThenWhenPausedAsync();
    setVisible(false);
}

} // namespace Game
