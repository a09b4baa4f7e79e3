#pragma once

#include "platform/scene/Behaviour.h"

namespace Game {

/// The one object of the first scene: sets the process up, gives a new player an identity, and loads the board.
class Startup : public Platform::Behaviour {
    Q_OBJECT

    void OnCreate() override;
    void OnStart() override;
};

} // namespace Game
