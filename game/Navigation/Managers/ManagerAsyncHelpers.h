#pragma once

#include "game/Navigation/Managers/NavigationManager.h"

namespace Game::ManagerAsyncHelpers {

/// Ends at the update point after a popup of that id has closed, counting from this call; or as cancelled, if the
/// scene goes first.
Platform::Task<> WaitForPopupClosedAsync(NavigationManager* manager, PopupEntityId popupEntityId);

/// Queues the popup, and waits until it has closed.
Platform::Task<> OpenAndWaitAsync(PopupEntityId popupEntityId);

} // namespace Game::ManagerAsyncHelpers
