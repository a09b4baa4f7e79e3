#pragma once

#include <string>
#include <vector>

/// The commands of pelko-bench. Each takes the arguments after its name, and prints to the standard output.
namespace Pelko::Tools::Bench {

void RunMoves(const std::vector<std::string>& arguments);
void RunDuels(const std::vector<std::string>& arguments);

} // namespace Pelko::Tools::Bench
