/*
 * Turns clicks on a button into an action id, a popup, or a step to a view or back, through one
 * shared subscription that lasts while the behaviour is enabled.
 */
#include "game/Navigation/Behaviours/ButtonBehaviours.h"

#include "game/Navigation/Managers/ActionManager.h"
#include "game/Navigation/Managers/NavigationManager.h"

namespace Game {

void ButtonBehaviour::OnEnable()
{
    if (!button_)
        return;
    KeepWhileEnabled(button_->OnClick.Subscribe([this] {
        Platform::Log::Guard([this] { OnClick(); });
        // Comes after OnClick, so that the click is handled before the behaviour switches itself
        // off.
        if (isSingleUse_)
            SetActive(false);
    }));
}

void ActionIdButton::OnClick()
{
    ActionManager::Instance().RaiseAction(actionId_);
}

void PopupAskBehaviour::OnClick()
{
    NavigationManager::Instance()->Open(popupEntity_);
}

void ViewActionBehaviour::OnClick()
{
    if (action_ == Action::Open)
        NavigationManager::Instance()->Open(viewEntityId_, ignorePause_, trashHistory_);
    else
        NavigationManager::Instance()->Back(ignorePause_);
}

} // namespace Game
