/*
 * Reads the command line, then either prints the version or opens the game in a desktop window.
 * `main` hands the arguments and the usage text to `RunProgram` together with `Run`. `Run` passes
 * the language and the two paths on as optional values, so the defaults are not settled here.
 */
#include "game/Game.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Device.h"
#include "platform/core/Format.h"
#include "platform/core/Version.h"
#include "platform/desktop/DesktopHost.h"

#include <algorithm>
#include <iostream>

namespace {

using namespace Platform;

constexpr std::string_view Usage = R"(Usage: pelko [options]
A word duel against the computer.

  --language CODE   en, fr, de, it, pt or es (default: the system's language)
  --data-dir DIR    where the match and the profile are kept (default: $XDG_DATA_HOME/pelko)
  --settings FILE   the settings (default: $XDG_CONFIG_HOME/pelko/settings.json)
  --version         print the version
  --help            print this text
)";

int Run(const std::vector<std::string>& arguments)
{
    const CommandLine line(arguments, {.Options = {"--language", "--data-dir", "--settings"}, .Flags = {"--version"}});
    if (line.Has("--version")) {
        std::cout << "pelko " << ApplicationVersion() << '\n';
        return 0;
    }

    const auto language = line.Find("--language");
    // An option left out passes this test, and the host gets an empty optional. A code that is
    // given must equal an entry of `LocaleCodes` exactly, and is refused before a window opens.
    if (language && std::ranges::count(LocaleCodes, *language) == 0)
        throw UsageError(Format("there is no language '{0}'", *language));

    Desktop::RunInWindow(
        {.LocaleCode = language, .DataFolder = line.Find("--data-dir"), .SettingsFile = line.Find("--settings")},
        Game::Start);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return RunProgram("pelko", Usage, argc, argv, Run);
}
