/*
 * Takes the pictures of the tour and holds the helpers that the stops share. For each stop whose
 * name has the wanted prefix, a new game is launched and brought to its scene, the window is
 * saved, and the log and the layout are then checked. A stop fails by throwing; `RunTour` prints
 * the message, counts it and goes on to the next.
 */
#include "tools/drive/Tour.h"

#include "engine/Impl/Game/SaveString.h"
#include "game/DarkMode/DarkModeManager.h"
#include "game/UserData/StoredKeys.h"
#include "game/UserData/UserDataHelper.h"
#include "platform/core/CommandLine.h"
#include "tests/support/game/BoardDriver.h"
#include "tools/drive/LayoutCheck.h"

#include <QRegularExpression>

#include <iostream>

namespace Drive {

using namespace Platform;

namespace {

struct TourOptions {
    std::string Language;
    bool IsDark = false;
    QSize Size;
    Path Out;
};

TourStops AllStops()
{
    TourStops stops;
    AddShellStops(stops);
    AddTrophyStops(stops);
    AddPopupStops(stops);
    AddAdStops(stops);
    AddLeaderboardStops(stops);
    return stops;
}

QSize ParseSize(const std::string& text)
{
    // Each side has two to four digits and no leading zero, so it lies between 10 and 9999 and
    // `toInt` cannot overflow. 540x960 passes, 5x960 and 0540x960 do not.
    const auto match = QRegularExpression(R"(^([1-9]\d{1,3})x([1-9]\d{1,3})$)").match(QString::fromStdString(text));
    if (!match.hasMatch())
        throw UsageError(Format("'{0}' is no size like 540x960", text));
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

void Picture(const TourStop& stop, const TourOptions& options)
{
    Testing::GameApplication game({.Locale = options.Language, .WindowSize = options.Size, .Prepare = stop.Prepare},
                                  Testing::Advertising::Local);
    game.WaitForView();
    Game::DarkModeManager::Instance().ToggleDarkMode(options.IsDark);
    stop.Reach(game);
    // Saved before the checks, so that a stop with faults still leaves its picture to look at.
    game.SaveScreenshot(options.Out / (stop.Name + ".png"));
    // A logged error ends the stop before its layout is checked, and only the first is reported.
    // Layout faults are gathered into one message.
    if (const auto errors = game.Log.Errors(); !errors.empty())
        throw std::runtime_error(errors.front());
    if (const std::vector<std::string> faults = FindLayoutFaults(game.Root()); !faults.empty()) {
        std::string all;
        for (const std::string& fault : faults)
            all += "\n  " + fault;
        throw std::runtime_error("the texts on screen:" + all);
    }
}

} // namespace

void ReachPlayersTurn(Testing::GameApplication& game)
{
    game.Expect([&] { return Testing::BoardDriver::IsAtRest(game); }, "the player's turn");
    game.RunFor(Seconds(1));
}

void RestartWithScores(Testing::GameApplication& game, int player, int computer, bool clearBoard)
{
    using namespace Pelko::Impl::Engine;
    // Reads the match that the game has stored, so callers first let it reach the player's turn.
    GameState state = GameStateReader::ReadFromBase64(Game::UserDataHelper::GetGameState());
    // Scores are kept in one byte and must lie between 0 and 255; 300 would become 44.
    state.Scores.One.Points = static_cast<std::uint8_t>(player);
    state.Scores.Two.Points = static_cast<std::uint8_t>(computer);
    if (clearBoard) {
        // The last move goes with the letters, since it would refer to some that are no longer on
        // the board.
        state.Board = {};
        state.LastPlayedMove.reset();
    }
    Preferences& prefs = game.App().Prefs();
    prefs.SetString(Game::StoredKeys::GameState, GameStateWriter::WriteAsBase64(state));
    // An orderly exit would save the match on the board over it.
    game.Relaunch(Testing::Exit::Killed);
    game.WaitForView();
    ReachPlayersTurn(game);
}

int RunTour(const std::vector<std::string>& arguments)
{
    const CommandLine line(arguments, {.Options = {"--language", "--size", "--only", "--out"}, .Flags = {"--dark"}});
    const TourOptions options{line.Get("--language"), line.Has("--dark"),
                              ParseSize(line.Find("--size").value_or("540x960")), line.Get("--out")};
    // Checked before any game is launched, so a mistyped code ends the tour at once.
    if (std::ranges::count(LocaleCodes, options.Language) == 0)
        throw UsageError(Format("there is no language '{0}'", options.Language));

    int failures = 0;
    for (const TourStop& stop : AllStops()) {
        // Without `--only` the prefix is empty and fits every name. `--only Home` takes Home,
        // HomeLargeStocks and HomeWinningMove.
        if (!stop.Name.starts_with(line.Find("--only").value_or("")))
            continue;
        try {
            Picture(stop, options);
        } catch (const std::exception& error) {
            std::cerr << stop.Name << ": " << error.what() << '\n';
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace Drive
