#pragma once

#include "tests/support/game/GameApplication.h"

namespace Drive {

/// One picture of the tour. Each has a game of its own, on an empty data folder.
struct TourStop {
    std::string Name;
    /// Brings the game, which has opened its board screen, to what is pictured.
    std::function<void(Testing::GameApplication&)> Reach;
    /// Stores preferences or overlays settings before the launch.
    std::function<void(Testing::TestApplication&)> Prepare;
};

using TourStops = std::vector<TourStop>;

/// Runs until the board of a match that has started waits for the player, with nothing over it. With
/// `GameApplication::PastTheTutorials` as its `Prepare`, no popup of a first match comes before.
void ReachPlayersTurn(Testing::GameApplication& game);

/// Starts the game again on the match that waits for the player, with these scores and perhaps on an empty board, as
/// after a vortex, and runs to the player's turn.
void RestartWithScores(Testing::GameApplication& game, int player, int computer, bool clearBoard = false);

// Each feature adds its pictures.
void AddShellStops(TourStops& stops);
void AddTrophyStops(TourStops& stops);
void AddPopupStops(TourStops& stops);
void AddAdStops(TourStops& stops);
void AddLeaderboardStops(TourStops& stops);

int RunTour(const std::vector<std::string>& arguments);

} // namespace Drive
