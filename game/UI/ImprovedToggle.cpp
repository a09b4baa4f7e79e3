/*
 * Flips a shown state on a click and tells subscribers, while Initialize lets an owner set the
 * state silently.
 */
#include "game/UI/ImprovedToggle.h"

namespace Game {

void ImprovedToggle::Initialize(bool isToggleOn)
{
    isOn_ = isToggleOn;
    Q_EMIT isOnChanged();
}

void ImprovedToggle::Toggle(bool isToggleOn)
{
    if (isToggleOn == isOn_)
        return;
    // The state changes before the event, so a handler that calls IsOn gets the new value.
    Initialize(isToggleOn);
    OnToggleEvent.Raise(isToggleOn);
}

void ImprovedToggle::OnEnable()
{
    if (button_)
        KeepWhileEnabled(button_->OnClick.Subscribe([this] { OnClick(); }));
}

} // namespace Game
