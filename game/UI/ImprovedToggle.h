#pragma once

#include "platform/scene/Button.h"

namespace Game {

/// A switch that a click on its `button` flips. What it means is its owner's business. Its look is "Switch.qml".
class ImprovedToggle : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(Platform::Button* button MEMBER button_)
    Q_PROPERTY(bool isOn READ IsOn NOTIFY isOnChanged)

public:
    bool IsOn() const { return isOn_; }

    /// Shows a state without announcing it.
    void Initialize(bool isToggleOn);

    /// Shows a state, and announces it if it is new.
    void Toggle(bool isToggleOn);
    void OnClick() { Toggle(!isOn_); }

    Platform::Event<bool> OnToggleEvent;

Q_SIGNALS:
    void isOnChanged();

protected:
    void OnEnable() override;

private:
    Platform::Button* button_ = nullptr;
    bool isOn_ = false;
};

} // namespace Game
