#pragma once

#include "platform/scene/Button.h"

namespace Game {

/// The button of a help: it shows the stock, or with none left the mark of an advertisement.
/// Its look is "HelpButton.qml".
class RewardedAndCountButtonBehaviour : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(Platform::Button* button MEMBER button_ NOTIFY buttonChanged REQUIRED)
    Q_PROPERTY(QQuickItem* countText MEMBER countText_ REQUIRED)
    Q_PROPERTY(QQuickItem* countCanvasGroup MEMBER countCanvasGroup_ REQUIRED)
    Q_PROPERTY(QQuickItem* rewardedCanvasGroup MEMBER rewardedCanvasGroup_ REQUIRED)

public:
    Platform::Button* Button() const { return button_; }

    void SetButtonState(bool enabled, int count) { SetButtonState(true, enabled, count, true); }

    /// Input goes through a button that is not `interactable`; one that is not `enabled` looks disabled.
    void SetButtonState(bool interactable, bool enabled, int count, bool showMarks);

    /// Lets input through until the next `SetButtonState`.
    void PrepareSetButtonState();

Q_SIGNALS:
    void buttonChanged();

private:
    struct ButtonState {
        bool Interactable = false;
        bool Enabled = false;
        int Count = -1;
        bool ShowMarks = false;

        bool operator==(const ButtonState&) const = default;
    };

    Platform::Button* button_ = nullptr;
    QQuickItem* countText_ = nullptr;
    QQuickItem* countCanvasGroup_ = nullptr;
    QQuickItem* rewardedCanvasGroup_ = nullptr;
    ButtonState lastButtonState_;
};

} // namespace Game
