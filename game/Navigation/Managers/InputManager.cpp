/*
 * Polls the input once a frame and raises at most one action, in a fixed order: Backspace, then
 * Escape, then Space or a press. On the way it counts how long the board has been waiting for the
 * player, and holds a frame rate token once that lasts long enough.
 */
#include "game/Navigation/Managers/InputManager.h"

#include "game/Navigation/Managers/ActionManager.h"
#include "game/Navigation/Managers/PopinManager.h"
#include "game/Runtime/GameboardController.h"
#include "platform/scene/Stage.h"

namespace Game {

using namespace Platform;

InputManager::InputManager()
{
    PublishInstance();
    WantUpdates();
}

void InputManager::OnUpdate()
{
    const Input& input = Stage::Instance().Input();
    ActionManager& actions = ActionManager::Instance();
    if (input.WasKeyPressed(Qt::Key_Backspace))
        return actions.RaiseAction(ActionIdEnum::ForceCloseAll);

    const bool isBlocked = raycastManager_->IsNavigationBlocked();
    // While navigation is blocked the idle timer stands still, and a token already held is kept.
    if (!isBlocked) {
        CheckIdle();
        if (input.WasKeyPressed(Qt::Key_Escape))
            return actions.RaiseAction(ActionIdEnum::Back);
    }
    if (!input.WasKeyPressed(Qt::Key_Space) && !input.WasPointerPressed())
        return;
    // The blocked state is passed on because some popins may be closed by a tap even then.
    if (const PopinManager* popins = PopinManager::Instance(); popins && popins->CanClosePopin(isBlocked)) {
        actions.RaiseAction(ActionIdEnum::ClosePopin);
        ResetIdleTimer();
    }
}

void InputManager::CheckIdle()
{
    // Only the wait for the player's move may slow the frames down; a drag, an animation or no board keeps them.
    const GameboardController* board = GameboardController::Instance();
    if (!board || !board->IsWaitingForPlayer() || board->IsDragging())
        return ResetIdleTimer();
    // The token is already held, and asking again would overwrite it, leaving the first one with
    // no one to release it.
    if (frameRenderDelayToken_.HasValue)
        return;
    frameRenderDelay_ -= Frames().DeltaTime();
    if (frameRenderDelay_ <= TimeTolerance)
        frameRenderDelayToken_ = frameRateManager_->EnableIdleFrameRate("InputDelay");
}

void InputManager::ResetIdleTimer()
{
    frameRenderDelay_ = IdleFrameRenderDelay;
    // The exchange empties the member as it hands the token over, so a second reset releases
    // nothing.
    if (frameRenderDelayToken_.HasValue)
        frameRateManager_->DisableIdleFrameRate(std::exchange(frameRenderDelayToken_, {}));
}

} // namespace Game
