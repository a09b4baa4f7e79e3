#pragma once

#include <cstdint>
#include <string>
#include <utility>

/// What the game remembers about the player, in the preferences. Main thread only.
///
/// A stored value of the wrong type reads as the default. The preferences save each change before it can show: the
/// changes of a frame together. So what changes together (a stock and the help it pays for, the match, the
/// statistics, the badge) is changed in one frame, and a kill keeps all of it or none.
namespace Game::UserDataHelper {

/// Defines the id if there is none.
std::string UserId();
bool HasUserId();
void DefineUserId();

// Options

bool GetIsDarkModeEnabled();
void SetIsDarkModeEnabled(bool enabled);
bool GetIsSoundDisabled();
void SetIsSoundDisabled(bool disabled);

// The match in progress. Setting an empty save string clears: the game, or both rewind snapshots.

bool HasGameInProgress();
std::string GetGameState();
void SetGameState(std::string state);
void ClearGameState();

/// Whether both snapshots exist.
bool HasRewindGameState();

/// The game before the player's last move (A), and before the computer's (B).
std::pair<std::string, std::string> GetRewindGameState();
void SetRewindGameStateA(std::string state);
void SetRewindGameStateB(std::string state);
void ClearRewindGameState();

/// The suggested word paid for in the current turn, as `StoredSuggestion` writes it; empty when there is none.
std::string GetSuggestedWord();
void SetSuggestedWord(std::string suggestion);
/// Whether there was one to clear.
bool ClearSuggestedWord();

bool WordGaugeActivated();
void SetWordGaugeActivated(bool activated);
bool LastGameIsVictory();
void SetLastGameIsVictory(bool victory);

// Ratings

int GetEloScore();
void SetEloScore(int elo);
int GetAiEloScore();
void SetAiEloScore(int elo);
void SetSelectedDifficulty(int difficulty);

// Tutorials

/// How many steps of the first match's tutorial are done, from 0 to 5.
int GetTutorialStep();
void SetTutorialStep(int step);
void IncrementTutorialStep();
bool IsBluePlayerTutorialDone();
bool IsOneLetterOnePointTutorialDone();
bool IsYouStoleLettersTutorialDone();
bool IsStolenLettersTutorialDone();
bool IsSuggestWordTutorialDone();

/// A set of bits.
enum class StarAndVortexTutorialStep { None = 0, Star = 1, Vortex = 2, VortexIntroduced = 4 };

StarAndVortexTutorialStep GetStarAndVortexTutorialStep();

/// Adds the bits; none is ever cleared.
void SetStarAndVortexTutorialStep(StarAndVortexTutorialStep step);
bool IsStarTutorialDone();
void SetStarTutorialDone();
bool IsVortexTutorialDone();
void SetVortexTutorialDone();

bool WasWordGaugeExplained();
void SetWordGaugeExplained(bool explained);
bool WasRewindExplained();
void SetRewindExplained(bool explained);

/// Badges are introduced at the end of the first match, and count from the second.
bool WasBadgesExplained();

// Profile

/// Whether the player has ever chosen an avatar.
bool WasAvatarChanged();
int GetAvatarPlayerIndex();
void SetAvatarIndex(int index);
int GetAvatarAiIndex();
void SetAvatarAiIndex(int index);
bool WasProfileSeen();
void SetProfileSeen();

// The stocks of helps. The first read of each grants its welcome amount; using an empty one is logged. A use is made
// in the frame that stores the help it pays for.

int GetSuggestionCount();
void UseSuggestion();
int GetWordGaugeCount();
void UseWordGauge();
int GetRewindCount();
void UseRewind();

/// Counts a rewarded advertisement, and returns how many came before it.
int NewRewardedSeen();

// Rating the game

bool HasRatedGame();
void SetHasRatedGame(bool rated);

/// The number of started games from which the player may be asked.
int NextGameForRating();
void SetNextGameForRating(int game);

// Leaderboard

bool LeaderboardWelcomeSeen();
void SetLeaderboardWelcomeSeen(bool seen);

/// The id of the last period whose start was shown, or -1.
std::int64_t LeaderboardPeriodSeen();
void SetLeaderboardPeriodSeen(std::int64_t periodId);

} // namespace Game::UserDataHelper
