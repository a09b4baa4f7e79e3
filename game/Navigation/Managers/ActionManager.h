#pragma once

#include "game/Navigation/Enums/ActionId.h"
#include "platform/core/Application.h"

namespace Game {

/// The action bus. Buttons, keys, popups and the board raise ids here instead of calling each other.
class ActionManager {
public:
    static ActionManager& Instance() { return Platform::Application::Current().Get<ActionManager>(); }
    ActionManager() { loop_.Spawn(RunDelayedActions()); }

    /// Tells the listeners, cancels a delayed raise of the same id, and performs the effect without waiting for it.
    void RaiseAction(ActionIdEnum actionId);

    /// Raises the id after `delay` of frame time. A second call for an id replaces its delay.
    void RaiseActionLater(ActionIdEnum actionId, Platform::Seconds delay);
    void CancelLaterAction(ActionIdEnum actionId);

    Platform::Event<ActionIdEnum> OnRaisedAction;

private:
    struct LaterAction {
        ActionIdEnum Id;
        Platform::Seconds Remaining;
        /// The last frame whose time was taken off.
        std::optional<std::uint64_t> CountedFrame;
    };

    Platform::Task<> RunDelayedActions();

    std::vector<LaterAction> laterStack_;
    Platform::TaskScope loop_;
};

} // namespace Game
