#pragma once

#include "game/Navigation/Enums/ActionId.h"
#include "game/Navigation/Enums/PopupEntityId.h"
#include "game/Navigation/Enums/ViewEntityId.h"
#include "platform/scene/Button.h"

// What a scene attaches to a button, so that it does something without code of its own.

namespace Game {

/// Answers the clicks of `button` while it is enabled. One that `isSingleUse` then disables itself.
class ButtonBehaviour : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(Platform::Button* button MEMBER button_)
    Q_PROPERTY(bool isSingleUse MEMBER isSingleUse_)

protected:
    virtual void OnClick() = 0;
    void OnEnable() override;

private:
    Platform::Button* button_ = nullptr;
    bool isSingleUse_ = false;
};

class ActionIdButton : public ButtonBehaviour {
    Q_OBJECT
    Q_PROPERTY(Game::ActionId::ActionIdEnum actionId MEMBER actionId_ REQUIRED)

    void OnClick() override;

    ActionIdEnum actionId_ = ActionIdEnum::None;
};

class PopupAskBehaviour : public ButtonBehaviour {
    Q_OBJECT
    Q_PROPERTY(Game::PopupId::PopupEntityId popupEntity MEMBER popupEntity_ REQUIRED)

    void OnClick() override;

    PopupEntityId popupEntity_ = PopupEntityId::None;
};

class ViewActionBehaviour : public ButtonBehaviour {
    Q_OBJECT
    Q_PROPERTY(Action action MEMBER action_)
    Q_PROPERTY(Game::ViewId::ViewEntityId viewEntityId MEMBER viewEntityId_)
    Q_PROPERTY(bool ignorePause MEMBER ignorePause_)
    Q_PROPERTY(bool trashHistory MEMBER trashHistory_)

public:
    enum class Action { Open, Back };
    Q_ENUM(Action)

private:
    void OnClick() override;

    Action action_ = Action::Open;
    ViewEntityId viewEntityId_ = ViewEntityId::None;
    bool ignorePause_ = false;
    bool trashHistory_ = false;
};

} // namespace Game
