#pragma once

#include "engine/Impl/Game/GameState.h"

// The save string is the Base64 of these fields, little-endian, without a header or a version:
//
//   game id (16 bytes), language (1), bag count n (int32), bag letters (n), rack (8, a coded word), board (81),
//   last move: is there one (1), board (81), rack (8), letter count k (int32), x, y and slot of each (3k), scores (4),
//   scores (4: points and stars of each player), player to move, turn, pass count, events (1 each).

namespace Pelko::Impl::Engine {

namespace GameStateWriter {

std::string WriteAsBase64(const GameState& state);

} // namespace GameStateWriter

namespace GameStateReader {

/// Throws `ArgumentOutOfRangeException` for an unknown language, and `FormatException` for any other text that no
/// game could have written.
GameState ReadFromBase64(std::string_view text);

} // namespace GameStateReader
} // namespace Pelko::Impl::Engine
