/*
 * Plays matches between two computer levels and reports how long their moves take, how many
 * matches each wins and a hash of all moves. RunDuels reads the options, loads the configuration,
 * checks the two levels against it, then loads the letter set and lexicon into a GameService. Each
 * match is a loop that replaces the state with the one PlaySync returns until the Won flag is set,
 * adding to the times and wins of the side that moved. With --trace the states are printed and the
 * summary is left out.
 */
#include "engine/Impl/Game/SaveString.h"
#include "engine/Impl/GameService.h"
#include "platform/core/CommandLine.h"
#include "tools/bench/Commands.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <numeric>

namespace Pelko::Tools::Bench {
namespace {

using namespace Impl::Engine;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// One of the two bands, and how it has done.
struct Side {
    AiLevel Level;
    int Wins = 0;
    std::vector<double> MoveTimes;
};

// Accepts the text only if the whole of it is a number below bandCount. With a count of 3, "2"
// passes, while "3", "1x", an empty text and "300", which does not fit the byte, all throw.
AiLevel ParseBand(std::string_view text, std::size_t bandCount)
{
    std::uint8_t level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (error != std::errc() || end != text.data() + text.size() || level >= bandCount)
        throw Platform::UsageError(fmt::format("--bands takes two levels from 0 to {}, as in 0,1", bandCount - 1));
    return AiLevel(level);
}

std::array<Side, 2> ParseBands(std::string_view text, std::size_t bandCount)
{
    const std::string_view first = text.substr(0, text.find(','));
    // For "0,1" the second part starts at index 2. Without a comma the first part is the whole
    // text and the min keeps the start in range, so the second part is empty and ParseBand rejects
    // it.
    const std::string_view second = text.substr(std::min(text.size(), first.size() + 1));
    return {Side{ParseBand(first, bandCount)}, Side{ParseBand(second, bandCount)}};
}

/// FNV-1a over the moves, to show at a glance that a change has left the play as it was.
class Fingerprint {
public:
    void Add(const PlayedMove& move)
    {
        // The number of letters goes in ahead of them, so that the hash also takes in where one
        // move ends and the next begins.
        Add(move.Letters.Count());
        for (const PendingRackLetter letter : move.Letters) {
            Add(Position::At(letter.X(), letter.Y()).Index());
            Add(move.Rack[letter.RackIndex()].Letter().Index());
        }
    }

    std::uint64_t Value() const { return value_; }

private:
    void Add(unsigned byte) { value_ = (value_ ^ byte) * 0x100000001B3; }

    std::uint64_t value_ = 0xCBF29CE484222325;
};

// Takes the side by value, so the sort works on a copy and the caller's times keep their order.
// The side needs at least one move; of 250 times, p99 is element 247.
void PrintTimes(char name, Side side)
{
    std::vector<double>& times = side.MoveTimes;
    std::ranges::sort(times);
    fmt::print("{} (level {}): {} moves, mean {:.3f} ms, p99 {:.3f} ms, max {:.3f} ms\n", name, int{side.Level},
               times.size(), std::reduce(times.begin(), times.end()) / times.size(), times[times.size() * 99 / 100],
               times.back());
}

} // namespace

void RunDuels(const std::vector<std::string>& arguments)
{
    const Platform::CommandLine line(
        arguments, {.Options = {"--language", "--bands", "--matches", "--seed"}, .Flags = {"--trace"}});
    const auto language = Engine::LanguageFromCode(line.Get("--language"));
    if (!language)
        throw Platform::UsageError("--language takes en, fr, de, it, pt or es");
    const std::int64_t matches = line.GetNumber("--matches", 1, 10'000'000);
    Platform::Random random(line.GetNumber("--seed", 0, std::numeric_limits<std::int64_t>::max()));
    const bool isTracing = line.Has("--trace");

    Platform::DiskFileSystem files;
    const Platform::Path packaged = Platform::FindPackagedDataFolder();
    const auto configuration = Engine::EngineConfiguration::Load(files, packaged);
    const Engine::EngineDataSO& paths = configuration.DataOf(*language);
    // The configuration has to be loaded by now, as its number of selectors sets the highest level
    // allowed.
    auto sides = ParseBands(line.Get("--bands"), configuration.Ai.AiSelectors.size());

    const auto loadStart = Clock::now();
    const GameService service(*language, LetterSet::FromFile(files, packaged / paths.LetterSetPath, *language),
                              LexiconData::FromFile(files, packaged / paths.LexiconPath, *language), configuration.Rack,
                              configuration.Ai, {});
    const Milliseconds loadTime = Clock::now() - loadStart;

    const auto trace = [isTracing](const GameState& state) {
        if (isTracing)
            fmt::print("{}\n", GameStateWriter::WriteAsBase64(state));
    };
    Fingerprint fingerprint;
    for (std::int64_t match = 0; match < matches; ++match) {
        // Even matches are opened by One and odd ones by Two, so an even number of matches gives
        // both sides the first move equally often.
        GameState state = service.StartNewGame(match % 2 == 0 ? PlayerIndex::One : PlayerIndex::Two, random);
        trace(state);
        while (!HasFlag(state.GameEvents, GameEventFlags::Won)) {
            // The side is picked before the step, because the result of PlaySync replaces the
            // state, and the time and any win belong to whoever was to move.
            Side& side = sides[static_cast<int>(state.CurrentPlayerIndex)];
            const auto start = Clock::now();
            state = service.PlaySync(state, side.Level, random);
            side.MoveTimes.push_back(Milliseconds(Clock::now() - start).count());
            // The step that sets Won also ends the loop, so a match adds one win in all.
            side.Wins += HasFlag(state.GameEvents, GameEventFlags::Won);
            fingerprint.Add(*state.LastPlayedMove);
            trace(state);
        }
    }
    if (isTracing)
        return;

    const auto& [a, b] = sides;
    fmt::print("loaded in {:.1f} ms\n", loadTime.count());
    PrintTimes('A', a);
    PrintTimes('B', b);
    // A step is one timed move of either side: 30 and 31 moves over 2 matches print 30.5.
    fmt::print("steps {:.1f} a match\n", static_cast<double>(a.MoveTimes.size() + b.MoveTimes.size()) / matches);
    fmt::print("fingerprint {:016x}\nwins {} {}\n", fingerprint.Value(), a.Wins, b.Wins);
}

} // namespace Pelko::Tools::Bench
