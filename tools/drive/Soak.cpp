#include "tools/drive/Soak.h"

#include "platform/core/CommandLine.h"
#include "platform/core/Device.h"
#include "platform/core/Format.h"
#include "tests/support/game/BoardDriver.h"
#include "tests/support/network/LoopbackNetwork.h"
#include "tools/services/HttpServer.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iostream>

namespace Drive {

using namespace Platform;

namespace {

int ParseCount(const std::string& text, const char* what)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        throw UsageError(Format("{0} must be a whole number, not '{1}'", what, text));
    return value;
}

/// The game, timing the main thread's work of each frame: the game's logic and the scene's animations and layout,
/// without drawing, and without the engine's work on the pool, which a headless run finishes between frames.
class TimedGame : public Testing::GameApplication {
public:
    using GameApplication::GameApplication;

    /// The given fraction of the frames took at most this long, in milliseconds.
    double Percentile(double fraction)
    {
        if (durations_.empty())
            return 0;
        const auto rank = static_cast<std::ptrdiff_t>(fraction * static_cast<double>(durations_.size() - 1));
        std::ranges::nth_element(durations_, durations_.begin() + rank);
        return durations_[static_cast<std::size_t>(rank)];
    }

    std::size_t Frames() const { return durations_.size(); }

protected:
    void RunFrame() override
    {
        const auto start = std::chrono::steady_clock::now();
        GameApplication::RunFrame();
        durations_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

private:
    std::vector<double> durations_;
};

} // namespace

int RunSoak(const std::vector<std::string>& arguments)
{
    const CommandLine line(arguments,
                           {.Options = {"--seed", "--matches", "--language", "--out"}, .Flags = {"--chaos"}});
    const auto seed = static_cast<std::uint64_t>(ParseCount(line.Get("--seed"), "--seed"));
    const int matches = ParseCount(line.Get("--matches"), "--matches");
    const Path out = line.Find("--out").value_or(".");
    const std::string language =
        line.Find("--language").value_or(std::string(LocaleCodes.at(seed % LocaleCodes.size())));
    if (std::ranges::count(LocaleCodes, language) == 0)
        throw UsageError(Format("there is no language '{0}'", language));

    // The leaderboard, the profile and analytics talk to the stand-in services on loopback.
    std::optional<StandIn::Services> services;
    std::optional<StandIn::HttpServer> server;
    TimedGame game({.Seed = seed,
                    .Locale = language,
                    .Prepare =
                        [&](Testing::TestApplication& app) {
                            server.emplace(services.emplace(app.Clock));
                            Testing::UseLoopbackNetwork(app.Web);
                            app.Settings.Overlay(server->SettingsJson());
                        }},
                   Testing::Advertising::Local);
    game.WaitForView();
    Testing::BoardDriver driver(game, {.Seed = seed, .Chaos = line.Has("--chaos")});
    try {
        driver.PlayMatches(matches);
    } catch (const std::exception& error) {
        const Path picture = out / Format("soak-{0}.png", seed);
        game.SaveScreenshot(picture);
        if (std::getenv("PELKO_TRACE")) {
            const std::vector<std::string> lines = game.Log.Lines();
            if (QQuickItem* item = game.FindItem("RateGame"))
                std::cerr << "RateGame visible " << item->isVisible() << " enabled " << item->isEnabled() << " opacity "
                          << item->opacity() << '\n';
            for (std::size_t line = lines.size() > 30 ? lines.size() - 30 : 0; line < lines.size(); ++line)
                std::cerr << "log: " << lines[line] << '\n';
        }
        std::cerr << "seed " << seed << " (" << language << "): " << error.what()
                  << "\nscreenshot: " << picture.string() << '\n';
        return 1;
    }
    const Testing::BoardDriver::HelpCounts& helps = driver.Helps();
    const Preferences& prefs = game.App().Prefs();
    int wins = 0;
    int losses = 0;
    for (const char* band : {"Easy", "Medium", "Hard"}) {
        wins += prefs.GetInt(std::string(band) + "Win", 0);
        losses += prefs.GetInt(std::string(band) + "Loss", 0);
    }
    std::cout << Format(
        "seed {0} ({1}): {2} matches ({3} won, {4} lost) in {5} steps, {6} passes, {7} suggestions, {8} "
        "gauges, {9} rewinds, {10} requests, game {11}\n",
        seed, language, matches, wins, losses, driver.Steps(), helps.Passes, helps.Suggestions, helps.Gauges,
        helps.Rewinds, game.Web.Requests.size(), std::hash<std::string>{}(prefs.GetString("GameState", "")));
    std::cout << Format("main thread a frame, over {0} frames: median {1:F3} ms, p99 {2:F3} ms, max {3:F3} ms\n",
                        game.Frames(), game.Percentile(0.5), game.Percentile(0.99), game.Percentile(1.0));
    return 0;
}

} // namespace Drive
