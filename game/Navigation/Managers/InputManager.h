#pragma once

#include "game/Navigation/Managers/FrameRateManager.h"
#include "game/Navigation/Managers/RaycastManager.h"
#include "platform/core/Clock.h"

namespace Game {

/// Turns the keys and the presses of each frame into actions, and asks for the idle frame rate when the player thinks.
class InputManager : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(Game::RaycastManager* raycastManager MEMBER raycastManager_ REQUIRED)
    Q_PROPERTY(Game::FrameRateManager* frameRateManager MEMBER frameRateManager_ REQUIRED)

public:
    static constexpr Platform::Seconds IdleFrameRenderDelay{1};

    static InputManager* Instance() { return Platform::FindInstance<InputManager>(); }
    InputManager();

private:
    void OnUpdate() override;
    void CheckIdle();
    void ResetIdleTimer();

    RaycastManager* raycastManager_ = nullptr;
    FrameRateManager* frameRateManager_ = nullptr;
    Platform::Seconds frameRenderDelay_ = IdleFrameRenderDelay;
    OperationToken frameRenderDelayToken_;
};

} // namespace Game
