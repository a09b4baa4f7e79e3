#pragma once

#include "engine/Model/IGame.h"
#include "game/Badges/BadgesList.h"

#include <optional>

/// What the popups around a match use of the board screen and of the leaderboard. The popups exist only in the board
/// scene, so the board screen is there whenever they call.
namespace Game::MatchLinks {

/// The match on the board, or null between matches.
const Pelko::Engine::IGame* CurrentGame();

/// The ladder's move of the match that has ended, stored with its result; nothing if no match has ended on the board.
std::optional<LadderMove> EndedMatchLadderMove();

/// The band in which the last defeat was counted.
Pelko::Engine::AiLevel DefeatLevel();

/// Clears the board and starts the next match, once no popup is open. It runs in the board screen's scope, so it
/// goes on after the popup that started it has gone.
void StartNextMatch();

/// Ends the match as cancelled. Unless `cancelDefeat`, it counts as a defeat.
void CancelGame(bool cancelDefeat);

/// Counts the suggest-word step of the first match's tutorial.
void SuggestWordTutorialCompleted();

/// Whether the match that just ended added a winning score to the current leaderboard period.
bool EndGameScoreAdded();

/// Opens the leaderboard's introduction, or the news of a new period, if one is due.
void OpenLeaderboardPopupIfDue();

} // namespace Game::MatchLinks
