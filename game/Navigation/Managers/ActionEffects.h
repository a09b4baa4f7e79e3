#pragma once

#include "game/Navigation/Enums/ActionId.h"

namespace Game {

/// What `ActionManager` does for an action. An id without an effect, or whose target is not there, is logged.
void PerformEffect(ActionIdEnum actionId);

} // namespace Game
