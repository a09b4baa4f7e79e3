#include "game/Leaderboard/LeaderboardManager.h"
#include "game/Leaderboard/LeaderboardScreenController.h"
#include "game/UserData/UserDataHelper.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "tests/support/game/BoardDriver.h"
#include "tests/support/network/LoopbackNetwork.h"
#include "tools/drive/Tour.h"
#include "tools/services/HttpServer.h"

namespace Drive {

using namespace Game;
using namespace std::chrono_literals;
using Testing::GameApplication;
using Testing::TestApplication;

namespace {

/// The stand-in services of one stop, on the clock of its game.
struct World {
    std::optional<StandIn::Services> Services;
    // Built from Services and declared after it, so it is destroyed first.
    std::optional<StandIn::HttpServer> Server;
};

/// Waits until the board takes the player's input.
void WaitForTurn(GameApplication& game)
{
    game.Expect([&] { return Testing::BoardDriver::IsAtRest(game); }, "the player's turn");
}

/// A game in a group of the running period, after its tenth match.
TourStop InGroup(std::string name, std::function<void(GameApplication&, World&)> reach)
{
    // Both functions below hold this pointer, so the services outlive the setup and last as long
    // as the stop's functions do.
    auto world = std::make_shared<World>();
    return {std::move(name),
            [world, reach = std::move(reach)](GameApplication& game) {
                Game::Leaderboard::LeaderboardManager& manager = Game::Leaderboard::LeaderboardManager::Instance();
                // The setup asks for a player with 9 matches, and the one recorded here is the
                // tenth.
                UserStatisticsHelper::AddStartGamePlayerStat();
                game.RunFor(1s);
                UserStatisticsHelper::AddEndGamePlayerStat(Pelko::Engine::AiLevel(1), true);
                game.Expect([&] { return manager.Info().Status == Game::Leaderboard::Status::InGroup; }, "a group");
                // Scores fall by 3 from rival to rival: rival-0 has 41, rival-1 has 38 and
                // rival-13 has 2.
                for (int rival = 0; rival < 14; ++rival)
                    world->Services->SetScore("rival-" + std::to_string(rival), 41 - 3 * rival);
                WaitForTurn(game);
                reach(game, *world);
            },
            [world](TestApplication& app) {
                // The inner emplace makes the services first and returns them for the server to be
                // built on. They take the application's clock, so a stop that advances it moves
                // their time too. Rivals is 0, which leaves it to the run to add rivals with known
                // scores.
                world->Server.emplace(world->Services.emplace(app.Clock, StandIn::Options{.Rivals = 0}));
                Testing::UseLoopbackNetwork(app.Web);
                // The settings come from the server, so it must exist by now.
                app.Settings.Overlay(world->Server->SettingsJson());
                Testing::MakeSeasonedPlayer(9);
            }};
}

} // namespace

void AddLeaderboardStops(TourStops& stops)
{
    stops.push_back(InGroup("Leaderboard", [](GameApplication& game, World&) {
        // Marked as seen before the click, so that the entry button leads on to the leaderboard
        // view awaited below.
        UserDataHelper::SetLeaderboardWelcomeSeen(true);
        game.Click("LeaderboardEntryButton");
        game.WaitForView(ViewEntityId::Leaderboard);
        game.RunFor(1s);
    }));
    stops.push_back(InGroup("LeaderboardLoading", [](GameApplication& game, World& world) {
        UserDataHelper::SetLeaderboardWelcomeSeen(true);
        // A service that takes its time over the group.
        world.Services->Break("/Leaderboard/GetCurrentGroup", StandIn::Fault::Stall, 1);
        // Both the fault and this switch are set before the click, so that the view opens with the
        // group's answer still to come.
        game.Web.WaitsForNetwork = false;
        game.Click("LeaderboardEntryButton");
        game.WaitForView(ViewEntityId::Leaderboard);
        game.RunFor(1s);
    }));
    stops.push_back(InGroup("LeaderboardTutorial",
                            [](GameApplication& game, World&) { game.OpenPopup(PopupEntityId::LeaderboardTutorial); }));
    stops.push_back(InGroup("LeaderboardTutorialHelp", [](GameApplication& game, World&) {
        game.OpenPopup(PopupEntityId::LeaderboardTutorial);
        game.Click("LeaderboardTutorial/NextButton");
        game.RunFor(1s);
    }));
    stops.push_back(InGroup("LeaderboardStarted",
                            [](GameApplication& game, World&) { game.OpenPopup(PopupEntityId::LeaderboardStarted); }));
    stops.push_back(InGroup("PseudoChange", [](GameApplication& game, World&) {
        game.OpenPopup(PopupEntityId::PseudoChange);
        game.RunFor(500ms);
    }));
    stops.push_back(InGroup("LeaderboardResult", [](GameApplication& game, World& world) {
        UserDataHelper::SetLeaderboardWelcomeSeen(true);
        // A score of 36 falls between rival-1 at 38 and rival-2 at 35, which puts the player
        // third. It is set before the clock jumps, so that it is in place when the result is drawn
        // up.
        world.Services->SetScore(Game::Leaderboard::LeaderboardManager::Instance().UserId(), 36);
        game.Clock.Advance(600s);
        // The jump of 600 s moves the services' time as well, but the result still has to reach
        // the game, hence a wait with its own limit.
        game.Expect(
            [] {
                return Game::Leaderboard::LeaderboardManager::Instance().Info().Status ==
                       Game::Leaderboard::Status::HasResult;
            },
            "a result", 30s);
        // The result can arrive while the board is busy, so the turn is awaited again before the
        // click.
        WaitForTurn(game);
        game.Click("LeaderboardEntryButton");
        game.WaitForView(ViewEntityId::Leaderboard);
        game.RunFor(1s);
    }));
}

} // namespace Drive
