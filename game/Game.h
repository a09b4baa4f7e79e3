#pragma once

namespace Game {

/// Starts the game in the current application, whose stage is open: makes its types known and loads the first scene.
void Start();

} // namespace Game
