/*
 * Lets a coroutine wait for a popup to close by listening to the popup manager's close event.
 */
#include "game/Navigation/Managers/ManagerAsyncHelpers.h"

namespace Game::ManagerAsyncHelpers {

using namespace Platform;

Task<> WaitForPopupClosedAsync(NavigationManager* manager, PopupEntityId popupEntityId)
{
    bool hasClosed = false;
    // The lambda refers to locals of this coroutine, so the subscription must not outlive them.
    // Once set, the flag stays set when other popups close.
    const Subscription subscription = manager->PopupManager().OnClosed.Subscribe(
        [&](const PopupClosedData& closed) { hasClosed = hasClosed || closed.Entity->Id() == popupEntityId; });
    co_await WaitUntil([&] { return hasClosed; }, manager->DestroyToken());
}

Task<> OpenAndWaitAsync(PopupEntityId popupEntityId)
{
    NavigationManager::Instance()->Open(popupEntityId);
    return WaitForPopupClosedAsync(NavigationManager::Instance(), popupEntityId);
}

} // namespace Game::ManagerAsyncHelpers
