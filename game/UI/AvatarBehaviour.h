#pragma once

#include "platform/scene/Behaviour.h"

namespace Game {

/// Shows the current avatar of the player, or of the computer, on an `Art`. Its look is "Avatar.qml".
class AvatarBehaviour : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* avatarImage MEMBER avatarImage_ REQUIRED)
    Q_PROPERTY(bool isAi MEMBER isAi_)

public:
    void UpdateAvatar();
    void UpdateToRandomAvatarAi();

protected:
    void OnStart() override { UpdateAvatar(); }

private:
    QQuickItem* avatarImage_ = nullptr;
    bool isAi_ = false;
};

} // namespace Game
