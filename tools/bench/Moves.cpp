/*
 * Runs the move finder over every position of a file, either to time it or to list the moves it
 * finds. RunMoves reads the positions before it starts the load timer, then loads the lexicon and
 * builds one finder that both modes use through movesOf. Listing prints and returns before the
 * timing loop starts.
 */
#include "engine/Impl/Ai/SolutionFinder.h"
#include "platform/core/CommandLine.h"
#include "tools/bench/Commands.h"
#include "tools/bench/Positions.h"

#include <fmt/format.h>

#include <chrono>

namespace Pelko::Tools::Bench {
namespace {

using namespace Impl::Engine;
using Clock = std::chrono::steady_clock;

/// The tiles that a move lays, in reading order.
std::string MoveText(const Ai::Solution& move, const Board& board)
{
    std::vector<std::string> tiles;
    // Counting the index down to 0 gives the reading order. A cell that already has a letter on
    // the board is part of the word but is not laid, so it is skipped.
    for (int i = move.Letters.Length() - 1; i >= 0; --i)
        if (const Position cell = move.PositionOf(i); !board.HasLetter(cell))
            tiles.push_back(
                fmt::format("{},{},{}", cell.X, cell.Y, Engine::ToUtf8(Charsets::CharsetEN.ToChar(move.Letters[i]))));
    return fmt::format("{}", fmt::join(tiles, ";"));
}

} // namespace

void RunMoves(const std::vector<std::string>& arguments)
{
    const Platform::CommandLine line(arguments,
                                     {.Options = {"--lexicon", "--positions", "--repeat"}, .Flags = {"--list"}});
    const std::string lexiconPath = line.Get("--lexicon");
    const std::string positionsPath = line.Get("--positions");
    const std::int64_t repeat = line.GetNumber("--repeat", 1, 1'000'000, 1);

    Platform::DiskFileSystem files;
    const auto positions = ParsePositions(files.ReadText(positionsPath));
    const auto loadStart = Clock::now();
    const auto data = LexiconData::FromFile(files, lexiconPath, Language::English);
    const std::chrono::duration<double, std::milli> loadTime = Clock::now() - loadStart;

    const Ai::SolutionFinder finder(data);
    // The seed is fixed, so that runs over the same input start from the same random state.
    Platform::Random random(0);
    const auto movesOf = [&](const BenchPosition& position) {
        return finder.FindValidSolutions(position.Board, position.Rack, Lexicon::EveryLevel, random);
    };

    if (line.Has("--list")) {
        for (const BenchPosition& position : positions) {
            std::vector<std::string> moves;
            for (const Ai::Solution& move : movesOf(position))
                moves.push_back(MoveText(move, position.Board));
            // A position without moves still prints an empty line, so the lines of the output
            // match the positions one to one.
            fmt::print("{}\n", fmt::join(moves, " "));
        }
        return;
    }

    std::size_t moveCount = 0;
    const auto start = Clock::now();
    for (std::int64_t round = 0; round < repeat; ++round)
        for (const BenchPosition& position : positions)
            moveCount += movesOf(position)->size();
    const std::chrono::duration<double, std::micro> time = Clock::now() - start;

    fmt::print("words {}, loaded in {:.1f} ms\n", data.Lexicon.Count(), loadTime.count());
    // The count covers all rounds, hence the division: 600 moves over 3 rounds print as 200.
    fmt::print("positions {}\nmoves {}\n", positions.size(), moveCount / repeat);
    // With 20 positions and 50 rounds the time is divided by 1000. The floor of 1 avoids a
    // division by zero for a file with no positions.
    fmt::print("time {:.2f} us a position\n", time.count() / std::max<double>(1, positions.size() * repeat));
}

} // namespace Pelko::Tools::Bench
