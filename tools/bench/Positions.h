#pragma once

#include "engine/Impl/Board/Board.h"
#include "engine/Impl/Board/PendingLetter.h"

#include <string_view>
#include <vector>

namespace Pelko::Tools::Bench {

struct BenchPosition {
    Impl::Engine::Board Board;
    Impl::Engine::Rack Rack{};
};

/// One position a line, in English letters: the 81 cells row by row with "." for an empty one, a blank, and the rack.
/// Any other line but an empty one is a `FormatException`.
std::vector<BenchPosition> ParsePositions(std::string_view text);

} // namespace Pelko::Tools::Bench
