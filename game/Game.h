#pragma once

namespace Game {

/// Lets scenes use the behaviours of every feature.
void RegisterTypes();

/// Starts the game in the current application, whose stage is open: makes its types known and loads the first scene.
void Start();

} // namespace Game
