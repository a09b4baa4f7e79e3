#pragma once

namespace Game::Runtime {

/// Lets scenes use the board screen's behaviours.
void RegisterRuntimeTypes();

} // namespace Game::Runtime
