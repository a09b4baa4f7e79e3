/*
 * Hands the command line to one of the two headless drivers of the game. The first argument picks
 * the tour or the soak, the remaining ones go to it as they are, and its return value travels back
 * through `Run` to `RunProgram`.
 */
#include "platform/core/CommandLine.h"
#include "platform/scene/QtSetup.h"
#include "tests/support/scene/HeadlessApplication.h"
#include "tools/drive/Soak.h"
#include "tools/drive/Tour.h"

#include <QGuiApplication>

namespace {

constexpr std::string_view Usage = R"(Usage: pelko-drive COMMAND [options]
Runs the real game without a display.

  tour --language CODE [--dark] [--size WxH] [--only PREFIX] --out DIR
      Saves NAME.png of every screen, popup, popin and advertisement, or of those whose names start with PREFIX.
      A picture with a text cut short, spilling out of its box, off the window, over another or untranslated
      is named with its faults, and the tour exits with 1.
  soak --seed S --matches N [--chaos] [--language CODE] [--out DIR]
      Plays N matches through pointer events, with helps, passes and popups, and checks after every step that the
      screen shows the engine's game. The seed chooses the language unless --language does. With --chaos it also
      taps at random, in the moment after an advertisement has gone as well, fails file operations and requests,
      and kills and relaunches the game. A broken invariant exits with 1 and a screenshot in DIR.
)";

int Run(std::vector<std::string> arguments)
{
    if (arguments.empty())
        throw Platform::UsageError("a command is missing");
    const std::string command = arguments.front();
    // Drops the command's own name, so that `tour --dark` hands `RunTour` only `--dark`.
    arguments.erase(arguments.begin());
    if (command == "tour")
        return Drive::RunTour(arguments);
    if (command == "soak")
        return Drive::RunSoak(arguments);
    throw Platform::UsageError("there is no command '" + command + "'");
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before the QGuiApplication, whose constructor picks the platform plugin.
    Testing::UseHeadlessQt();
    // Qt is told of one argument, the program's name; the options stay for `RunProgram`, which
    // gets the full `argc`. QGuiApplication keeps a reference to this count, so the variable must
    // outlive it.
    int qtArgumentCount = 1;
    const QGuiApplication qt(qtArgumentCount, argv);
    Platform::ForwardQtMessagesToLog();
    return Platform::RunProgram("pelko-drive", Usage, argc, argv, Run);
}
