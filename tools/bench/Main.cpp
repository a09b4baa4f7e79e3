/*
 * Picks one of two benchmarks by the first argument and runs it with the remaining ones. Run
 * returns 0 whenever the command returns, so a command can report failure only by throwing, as Run
 * itself does for an unknown name.
 */
#include "platform/core/CommandLine.h"
#include "tools/bench/Commands.h"

namespace {

constexpr std::string_view Usage = R"(Usage:
  pelko-bench moves --lexicon FILE --positions FILE [--repeat N] [--list]
      Times move generation, with English letters and words of every level. A position is a line: 81 cells
      row by row with "." for an empty one, a blank, and the rack. --list prints instead a line a position:
      its moves parted by blanks, each the tiles that it lays, "x,y,L", parted by ";".

  pelko-bench duels --language CODE --bands A,B --matches N --seed S [--trace]
      Lets two levels of the computer play each other, opening in turn. Prints their move times, a fingerprint
      of all moves and, last, "wins A_WINS B_WINS". --trace prints instead the save string of each new game
      and after every step.
)";

int Run(std::vector<std::string> arguments)
{
    if (arguments.empty() || (arguments[0] != "moves" && arguments[0] != "duels"))
        throw Platform::UsageError("the command is 'moves' or 'duels'");
    // Only two names get this far, so whatever is not "moves" is "duels"; a third command needs a
    // branch here as well as a place in the check above.
    const auto command = arguments[0] == "moves" ? Pelko::Tools::Bench::RunMoves : Pelko::Tools::Bench::RunDuels;
    command({arguments.begin() + 1, arguments.end()});
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return Platform::RunProgram("pelko-bench", Usage, argc, argv, Run);
}
