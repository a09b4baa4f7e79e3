#include "tools/drive/Soak.h"

#include "platform/core/CommandLine.h"
#include "platform/core/Format.h"
#include "tests/support/game/BoardDriver.h"

#include <charconv>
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

} // namespace

int RunSoak(const std::vector<std::string>& arguments)
{
    const CommandLine line(arguments, {.Options = {"--seed", "--matches", "--out"}, .Flags = {"--chaos"}});
    const auto seed = static_cast<std::uint64_t>(ParseCount(line.Get("--seed"), "--seed"));
    const int matches = ParseCount(line.Get("--matches"), "--matches");
    const Path out = line.Find("--out").value_or(".");

    Testing::GameApplication game({.Seed = seed}, Testing::Advertising::Local);
    game.WaitForView();
    Testing::BoardDriver driver(game, {.Seed = seed, .Chaos = line.Has("--chaos")});
    try {
        driver.PlayMatches(matches);
    } catch (const std::exception& error) {
        const Path picture = out / Format("soak-{0}.png", seed);
        game.SaveScreenshot(picture);
        std::cerr << "seed " << seed << ": " << error.what() << "\nscreenshot: " << picture.string() << '\n';
        return 1;
    }
    std::cout << Format("seed {0}: {1} matches in {2} steps\n", seed, matches, driver.Steps());
    return 0;
}

} // namespace Drive
