#pragma once

#include <string_view>

namespace Platform {

/// Whether the arrays and objects of `text` nest no deeper than `limit`. Parsing a text costs memory and time in
/// proportion to its depth as well as its length: a text refused by this scan first costs no more than its length.
/// Brackets within strings do not count, and a text that is not JSON is left to the parser.
bool NestsAtMost(std::string_view text, int limit);

/// The deepest that the configs and the settings may nest. Ours nest five deep at most, and the next one may hold a
/// level more: only a depth that none of them comes near is refused, since it would cost its depth to parse.
inline constexpr int DeepestConfigNesting = 16;

} // namespace Platform
