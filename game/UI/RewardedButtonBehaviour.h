#pragma once

#include "platform/scene/Button.h"

namespace Game {

/// A button that needs a rewarded advertisement: `available` shows while one is ready, `unavailable` otherwise.
/// Without advertising it stays as the scene made it.
class RewardedButtonBehaviour : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(Platform::Button* button MEMBER button_ REQUIRED)
    Q_PROPERTY(QQuickItem* available MEMBER available_ REQUIRED)
    Q_PROPERTY(QQuickItem* unavailable MEMBER unavailable_ REQUIRED)

public:
    void CheckAvailability();
    void SetAvailable(bool available);

protected:
    void OnStart() override;

private:
    Platform::Button* button_ = nullptr;
    QQuickItem* available_ = nullptr;
    QQuickItem* unavailable_ = nullptr;
};

} // namespace Game
