#pragma once

#include "platform/scene/Behaviour.h"

namespace Game {

/// Starts the board scene: the services behind it, then its first screen.
class SceneManager : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(QString defaultLeaderboardName MEMBER defaultLeaderboardName_)

    void OnCreate() override;
    void OnStart() override;

    QString defaultLeaderboardName_;
};

} // namespace Game
