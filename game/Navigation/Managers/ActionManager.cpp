/*
 * Raises actions at once or after a delay. An immediate raise goes to the listeners first, then to
 * PerformEffect. Delayed ones wait in laterStack_, with at most one entry per id, until the loop
 * started by the constructor counts them down at the end of each update and raises them the same
 * way.
 */
#include "game/Navigation/Managers/ActionManager.h"

#include "game/Navigation/Managers/ActionEffects.h"
#include "platform/core/Log.h"
#include "platform/core/Waits.h"

#include <algorithm>

namespace Game {

using namespace Platform;

void ActionManager::RaiseAction(ActionIdEnum actionId)
{
    OnRaisedAction.Raise(actionId);
    // Dropped before the effect runs, so an effect may schedule its own id again and keep that
    // entry.
    CancelLaterAction(actionId);
    PerformEffect(actionId);
}

void ActionManager::RaiseActionLater(ActionIdEnum actionId, Seconds delay)
{
    if (const auto pending = std::ranges::find(laterStack_, actionId, &LaterAction::Id); pending != laterStack_.end())
        pending->Remaining = delay;
    else
        laterStack_.push_back({actionId, delay});
}

void ActionManager::CancelLaterAction(ActionIdEnum actionId)
{
    std::erase_if(laterStack_, [actionId](const LaterAction& action) { return action.Id == actionId; });
}

Task<> ActionManager::RunDelayedActions()
{
    const auto isUncounted = [](const LaterAction& action) { return action.CountedFrame != Frames().FrameCount(); };
    for (;;) {
        co_await WaitWhile([this] { return laterStack_.empty(); }, {}, FramePoint::EndOfUpdate);
        // An effect may add and cancel entries, so each step looks for the next one afresh.
        for (auto action = laterStack_.begin(); action != laterStack_.end();
             action = std::ranges::find_if(laterStack_, isUncounted)) {
            // Marking the entry makes the search pass over it for the rest of this frame, so its
            // time is taken off once.
            action->CountedFrame = Frames().FrameCount();
            // A delay of 1 second at 0.25 seconds a frame falls to 0.75, 0.5, 0.25 and 0, and is
            // due on the fourth frame.
            action->Remaining -= Frames().DeltaTime();
            if (action->Remaining > TimeTolerance)
                continue;
            const ActionIdEnum due = action->Id;
            // The id is copied and the entry erased first, because RaiseAction may change the
            // vector and invalidate the iterator.
            laterStack_.erase(action);
            Log::Guard([&] { RaiseAction(due); });
        }
    }
}

} // namespace Game
