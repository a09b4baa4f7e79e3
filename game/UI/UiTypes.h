#pragma once

namespace Game {

void RegisterUiTypes();

} // namespace Game
