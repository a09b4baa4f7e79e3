/*
 * Keeps one entry for each operation that blocks input and shows the catcher while there is at
 * least one. Overlapping operations need no order: if A and B both block and A ends first, B's
 * entry keeps the catcher up. InputBlock reaches this through the static calls, which also work
 * without a blocker.
 */
#include "game/Navigation/Managers/RaycastManager.h"

#include "game/Misuse.h"

#include <utility>

namespace Game {

OperationToken RaycastManager::EnableRaycastBlockers(std::string operationTokenName)
{
    RaycastManager* blocker = Instance();
    return blocker ? blocker->EnableRaycastBlocker(std::move(operationTokenName)) : OperationToken();
}

bool RaycastManager::DisableRaycastBlockers(OperationToken operationToken)
{
    RaycastManager* blocker = Instance();
    if (blocker && blocker->operations_.contains(operationToken))
        blocker->DisableRaycastBlocker(operationToken);
    // Tells whether a blocker exists, not whether the token was still held.
    return blocker != nullptr;
}

OperationToken RaycastManager::EnableRaycastBlocker(std::string operationTokenName, OperationToken operationToken)
{
    if (!operationToken.HasValue) {
        LogUndefinedArgument(*this, "RaycastManager", "EnableRaycastBlocker", "OperationToken", "operationToken",
                             operationToken);
        return {};
    }
    // A token that is already held only gets its name replaced, so one disable is still enough to
    // give it up.
    operations_[operationToken] = std::move(operationTokenName);
    Refresh();
    return operationToken;
}

OperationToken RaycastManager::EnableRaycastBlocker(OperationToken operationToken)
{
    return EnableRaycastBlocker(GetNameForToken(operationToken), operationToken);
}

void RaycastManager::DisableRaycastBlocker(OperationToken operationToken)
{
    if (!operationToken.HasValue)
        return LogUndefinedArgument(*this, "RaycastManager", "DisableRaycastBlocker", "OperationToken",
                                    "operationToken", operationToken);
    operations_.erase(operationToken);
    Refresh();
}

void RaycastManager::Refresh()
{
    const bool blocked = IsNavigationBlocked();
    // A second token, or giving up one of two, changes nothing for listeners. The visibility is
    // set regardless, which gives the catcher its initial state from OnCreate.
    if (std::exchange(isBlockerUp_, blocked) != blocked)
        Q_EMIT blockedChanged();
    raycastBlocker_->setVisible(blocked);
}

std::string RaycastManager::GetNameForToken(OperationToken operationToken) const
{
    const auto operation = operations_.find(operationToken);
    return operation == operations_.end() ? "" : operation->second;
}

void InputBlock::Release()
{
    // The token is emptied first, so the destructor may follow an explicit Release without effect.
    RaycastManager::DisableRaycastBlockers(std::exchange(token_, {}));
}

void InputBlock::Restore()
{
    if (!token_.HasValue)
        token_ = RaycastManager::EnableRaycastBlockers(operationName_);
}

} // namespace Game
