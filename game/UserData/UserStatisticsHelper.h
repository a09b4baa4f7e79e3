#pragma once

#include "engine/Model/Values.h"

/// Counts the games, and the wins and losses by band: levels 0 to 2 are easy, 3 to 5 medium, and 6 is hard.
namespace Game::UserStatisticsHelper {

/// Returns the number of games started, this one included.
int AddStartGamePlayerStat();

/// Store the rating and clear the saved match in the same frame, so that they are saved together: a result is then
/// neither lost nor counted twice, whenever the process stops.
void AddEndGamePlayerStat(Pelko::Engine::AiLevel level, bool win);

/// Takes one loss off the band of `level`, if it has one.
void CancelDefeatPlayerStat(Pelko::Engine::AiLevel level);
void SetGameStarted(int count);

/// Forgets the wins and losses, but not how many games were started and ended.
void ResetStats();

int GetRealGameStarted();
int GetRealGameEnded();
int GetEasyWin();
int GetEasyLoss();
int GetMediumWin();
int GetMediumLoss();
int GetHardWin();
int GetHardLoss();
int GetTotalWin();
int GetTotalLoss();

} // namespace Game::UserStatisticsHelper
