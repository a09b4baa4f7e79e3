/*
 * A click flips the box first and raises the event after, so listeners already read the new
 * checked state.
 */
#include "game/UI/XorCheckBoxButton.h"

namespace Game {

void XorCheckBoxButton::SetChecked(bool check)
{
    isChecked_ = check;
    Q_EMIT checkedChanged();
}

void XorCheckBoxButton::OnClick()
{
    SetChecked(!isChecked_);
    OnCheckEvent.Raise(index_);
}

void XorCheckBoxButton::OnEnable()
{
    KeepWhileEnabled(button_->OnClick.Subscribe([this] { OnClick(); }));
}

} // namespace Game
