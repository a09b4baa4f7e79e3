#include "tools/drive/Soak.h"

#include "game/UserData/UserDataHelper.h"
#include "game/UserData/UserStatisticsHelper.h"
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
/// without drawing, and without the engine's work on the pool, which a headless run finishes between frames. The
/// times are counted in microsecond bins, so that a long soak holds no more than a short one.
class TimedGame : public Testing::GameApplication {
public:
    using GameApplication::GameApplication;

    /// The given fraction of the frames took at most this long, in milliseconds.
    double Percentile(double fraction) const
    {
        if (frames_ == 0)
            return 0;
        if (fraction >= 1)
            return longest_;
        const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(frames_ - 1));
        std::size_t seen = 0;
        for (std::size_t bin = 0; bin < bins_.size(); ++bin) {
            seen += bins_[bin];
            if (seen > rank)
                return std::min(static_cast<double>(bin + 1) / BinsPerMillisecond, longest_);
        }
        return longest_;
    }

    std::size_t Frames() const { return frames_; }
    std::size_t RequestsSent() const { return requestsSent_ + Web.Requests.size(); }

protected:
    void RunFrame() override
    {
        const auto start = std::chrono::steady_clock::now();
        GameApplication::RunFrame();
        // The soak counts the requests and reads none, so that a long one holds no more than a short one.
        requestsSent_ += Web.Requests.size();
        Web.Requests.clear();
        const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const auto bin = static_cast<std::size_t>(took * BinsPerMillisecond);
        ++bins_[std::min(bin, bins_.size() - 1)];
        longest_ = std::max(longest_, took);
        ++frames_;
    }

private:
    static constexpr double BinsPerMillisecond = 1000;
    /// Up to a tenth of a second; the last bin holds every longer frame.
    std::vector<std::uint32_t> bins_ = std::vector<std::uint32_t>(100 * 1000 + 1);
    double longest_ = 0;
    std::size_t frames_ = 0;
    std::size_t requestsSent_ = 0;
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
                            // Nor does it read what the services were asked.
                            server.emplace(services.emplace(app.Clock, StandIn::Options{.History = 0}));
                            Testing::UseLoopbackNetwork(app.Web);
                            app.Settings.Overlay(server->SettingsJson());
                        }},
                   Testing::Advertising::Local);
    game.WaitForView();
    Testing::BoardDriver driver(game, {.Seed = seed, .Chaos = line.Has("--chaos")});
    const int savesBefore = game.Files.RenamesTo("preferences.json");
    try {
        driver.PlayMatches(matches);
    } catch (const std::exception& error) {
        const Path picture = out / Format("soak-{0}.png", seed);
        game.SaveScreenshot(picture);
        if (std::getenv("PELKO_TRACE")) {
            const std::vector<std::string> lines = game.Log.Lines();
            for (std::size_t line = lines.size() > 30 ? lines.size() - 30 : 0; line < lines.size(); ++line)
                std::cerr << "log: " << lines[line] << '\n';
        }
        std::cerr << "seed " << seed << " (" << language << "): " << error.what()
                  << "\nscreenshot: " << picture.string() << '\n';
        return 1;
    }
    const Testing::BoardDriver::HelpCounts& helps = driver.Helps();
    const int wins = Game::UserStatisticsHelper::GetTotalWin();
    const int losses = Game::UserStatisticsHelper::GetTotalLoss();
    std::cout << Format(
        "seed {0} ({1}): {2} matches ({3} won, {4} lost) in {5} steps, {6} passes, {7} suggestions, {8} "
        "gauges, {9} rewinds, {10} requests, game {11}\n",
        seed, language, matches, wins, losses, driver.Steps(), helps.Passes, helps.Suggestions, helps.Gauges,
        helps.Rewinds, game.RequestsSent(), std::hash<std::string>{}(Game::UserDataHelper::GetGameState()));
    std::cout << Format("preferences saved {0} times\n", game.Files.RenamesTo("preferences.json") - savesBefore);
    std::cout << Format("main thread a frame, over {0} frames: median {1:F3} ms, p99 {2:F3} ms, max {3:F3} ms\n",
                        game.Frames(), game.Percentile(0.5), game.Percentile(0.99), game.Percentile(1.0));
    // The median, which a busy machine moves less than the mean.
    Testing::BoardDriver::DrawnComparisons drawn = driver.Drawn();
    std::ranges::sort(drawn);
    const auto micro = [](std::chrono::nanoseconds took) {
        return std::chrono::duration<double, std::micro>(took).count();
    };
    std::cout << Format("drawn board compared {0} times: median {1:F1} µs, max {2:F1} µs\n", drawn.size(),
                        drawn.empty() ? 0.0 : micro(drawn[drawn.size() / 2]),
                        drawn.empty() ? 0.0 : micro(drawn.back()));
    return 0;
}

} // namespace Drive
