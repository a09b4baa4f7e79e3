#include "platform/core/CommandLine.h"
#include "tools/services/HttpServer.h"

#include <csignal>
#include <iostream>

namespace {

constexpr std::string_view Usage = R"(Usage: pelko-services [--port N] [--period SECONDS] [--rivals N] [--stall PATH]

Stands in for the user, leaderboard and analytics services, on loopback and in memory, until it is interrupted.
It prints its address, and on a second line the settings that point the game at it.

  --port N          the port to listen on; 0 picks a free one (default 8470)
  --period SECONDS  the length of a period; a break of a tenth of that follows each (default 600)
  --rivals N        the simulated players in each group (default 29)
  --stall PATH      leaves the calls whose path begins with PATH unanswered until the stand-in receives SIGUSR1,
                    and then answers them with HTTP 504; the later calls are answered as usual, until SIGUSR2
                    stalls them again
)";

int Serve(const std::vector<std::string>& arguments)
{
    constexpr int DefaultPort = 8470;
    constexpr int Year = 365 * 24 * 60 * 60;

    const Platform::CommandLine line(arguments, {.Options = {"--port", "--period", "--rivals", "--stall"}});
    const auto port = static_cast<int>(line.GetNumber("--port", 0, 65535, DefaultPort));
    StandIn::Options options;
    options.Period = std::chrono::seconds(line.GetNumber("--period", 1, Year, options.Period.count()));
    // In whole seconds, so a period under ten seconds gets no break.
    options.Break = options.Period / 10;
    options.Rivals = static_cast<int>(line.GetNumber("--rivals", 0, 100000, options.Rivals));

    // Blocked before the server's threads start, so that they inherit the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGUSR1);
    sigaddset(&signals, SIGUSR2);
    // sigwait needs them blocked in this thread too; otherwise SIGUSR1 would by default end the
    // process.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const Platform::SystemClock clock;
    StandIn::Services services(clock, options);
    const auto stalled = line.Find("--stall");
    const auto stall = [&] {
        if (stalled)
            services.Break(*stalled, StandIn::Fault::Stall);
    };
    // Before the server starts, so that its first call already meets the stall.
    stall();
    // Declared after `services`, which its handler refers to, so that it is destroyed first.
    const StandIn::HttpServer server(services, port);
    // Flushed, so that a program reading a pipe gets the address while this one runs on.
    std::cout << server.Address() << '\n' << server.SettingsJson() << '\n' << std::flush;

    int received = 0;
    // SIGINT, SIGTERM or a failure of sigwait ends the loop.
    while (sigwait(&signals, &received) == 0 && (received == SIGUSR1 || received == SIGUSR2)) {
        if (received == SIGUSR1)
            services.Heal();
        else
            stall();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return Platform::RunProgram("pelko-services", Usage, argc, argv, Serve);
}
