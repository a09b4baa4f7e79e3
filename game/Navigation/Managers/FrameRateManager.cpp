/*
 * Counts the holders of the idle frame rate by token, and goes back to the target rate when the
 * last one lets go. It also holds a label that shows the mean frame rate.
 */
#include "game/Navigation/Managers/FrameRateManager.h"

#include "game/Misuse.h"
#include "platform/core/Application.h"
#include "platform/scene/Items.h"

namespace Game {

using namespace Platform;

OperationToken FrameRateManager::EnableIdleFrameRate(std::string operationTokenName, OperationToken operationToken)
{
    if (!operationToken.HasValue) {
        LogUndefinedArgument(*this, "FrameRateManager", "EnableIdleFrameRate", "OperationToken", "operationToken",
                             operationToken);
        return {};
    }
    // Enabling again with the same token only replaces the name, so a single disable still
    // releases it.
    operations_[operationToken] = std::move(operationTokenName);
    Frames().SetTargetFrameRate(IdleFrameRate);
    return operationToken;
}

void FrameRateManager::DisableIdleFrameRate(OperationToken operationToken)
{
    if (!operationToken.HasValue)
        return LogUndefinedArgument(*this, "FrameRateManager", "DisableIdleFrameRate", "OperationToken",
                                    "operationToken", operationToken);
    operations_.erase(operationToken);
    // With tokens A and B held, releasing A changes nothing; releasing B then restores the target
    // rate.
    if (operations_.empty())
        Frames().SetTargetFrameRate(TargetFrameRate);
}

void RenderFrameIntervalBehaviour::OnUpdate()
{
    const double seconds = Frames().Now().count();
    // The mean covers the whole clock, so 600 frames in 10 seconds give 60. At time zero the
    // division is skipped.
    const double rate = seconds > 0 ? static_cast<double>(Frames().FrameCount()) / seconds : 0;
    SetText(frameIntervalText_, QString::fromStdString(Format("Rendered frames : \n {0:n0}", rate)));
}

} // namespace Game
