/*
 * Both popups wait for a click on a close button, play out and end, handing the caller's
 * cancellation to both waits.
 */
#include "game/Navigation/Popups/QuitPopups.h"

namespace Game {

using namespace Platform;

Task<> SimpleQuitPopup::LivingLoop(PopupToken, CancellationToken cancellation)
{
    co_await closeButton_->OnClickAsync(cancellation);
    co_await PlayOut(cancellation);
}

Task<> SimpleMultipleQuitPopup::LivingLoop(PopupToken, CancellationToken cancellation)
{
    co_await WaitForAnyClick({closeButtons_.begin(), closeButtons_.end()}, cancellation);
    co_await PlayOut(cancellation);
}

} // namespace Game
