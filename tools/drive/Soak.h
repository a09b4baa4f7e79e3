#pragma once

#include <string>
#include <vector>

namespace Drive {

/// Plays whole matches headless through pointer events; non-zero, with the seed and a screenshot, on a broken
/// invariant.
int RunSoak(const std::vector<std::string>& arguments);

} // namespace Drive
