#pragma once

namespace Game {

void RegisterNavigationTypes();

} // namespace Game
