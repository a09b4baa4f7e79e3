/*
 * Times two costs on the calling thread and prints the mean, median and 99th percentile of each:
 * logging one play event, and running one frame while no event is logged. Run sets up a test
 * application with real threads before it builds the logger, then collects one time per event and
 * per frame. The application steps between events, outside the timed span, so that work does not
 * count towards an event.
 */
#include "libs/analytics/EventLoggerBuilder.h"
#include "libs/analytics/ParameterListPool.h"
#include "platform/core/CommandLine.h"
#include "tests/support/core/TestApplication.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <thread>

namespace {

using namespace Tamrin::Analytics;
using namespace std::chrono_literals;

constexpr std::string_view Usage = R"(Usage: pelko-analytics-bench [--events N]

Times what analytics costs the main thread: recording a move with its three parameters, and a frame with nothing to do.
)";

double MicrosecondsOf(const auto& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The list must hold at least one time, as the mean divides by its size and the median reads an
// element. Sorting turns ranks into plain indexes: of 3600 times, the median is element 1800 and
// the 99th percentile element 3564.
void Print(std::string_view name, std::vector<double> times)
{
    std::ranges::sort(times);
    fmt::print("{}: mean {:.2f} µs, median {:.2f} µs, 99th percentile {:.2f} µs\n", name,
               std::reduce(times.begin(), times.end()) / times.size(), times[times.size() / 2],
               times[times.size() * 99 / 100]);
}

int Run(const std::vector<std::string>& arguments)
{
    const Platform::CommandLine commandLine(arguments, {.Options = {"--events"}});
    const auto count = commandLine.GetNumber("--events", 1, 10'000'000, 3000);

    Testing::TestApplication app({.UsesRealThreads = true});
    const auto logger = EventLoggerBuilder::Build("", true, "user");
    ParameterListPool pool;

    // Frames pass between the events, so that batches are saved and cut as they are in a game.
    std::vector<double> events;
    for (int turn = 0; turn < count; ++turn) {
        // The parameters are built inside the timed action, so their cost is part of the event's.
        events.push_back(MicrosecondsOf([&] {
            logger->UserPlay(
                "1", 1, "Normal", "Play", "",
                pool.Get(NameValue("turn", turn), NameValue("ai_level", 1200.0F), NameValue("ai_mode", 0)));
        }));
        app.Step(100ms);
    }
    Print("event", std::move(events));

    std::vector<double> frames(3600);
    for (double& time : frames) {
        // The sleep and the clock step come before the timing, so the 500 µs of waiting do not
        // enter a frame's time.
        std::this_thread::sleep_for(500us);
        app.Clock.Advance(Testing::TestApplication::FrameDuration);
        time = MicrosecondsOf([] { Platform::Frames().RunFrame(); });
    }
    Print("idle frame", std::move(frames));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return Platform::RunProgram("pelko-analytics-bench", Usage, argc, argv, Run);
}
