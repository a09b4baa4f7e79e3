#pragma once

#include <string_view>

/// The keys under which the game keeps the player's data in the preferences. Each has one owner, which alone reads and
/// writes it; they are listed together so that nothing else has to repeat them.
namespace Game::StoredKeys {

// The player, the options and the match in progress: `UserDataHelper`.
constexpr std::string_view UserId = "uid";
constexpr std::string_view IsDarkModeEnabled = "IsDarkModeEnabled";
constexpr std::string_view IsSoundDisabled = "IsSoundDisabled";
constexpr std::string_view GameState = "GameState";
constexpr std::string_view RewindGameStateA = "RewindGameStateA";
constexpr std::string_view RewindGameStateB = "RewindGameStateB";
constexpr std::string_view SuggestedWord = "SuggestedWord";
constexpr std::string_view WordGaugeActivated = "WordGaugeActivated";
constexpr std::string_view LastGameIsVictory = "LastGameIsVictory";
constexpr std::string_view EloScore = "EloScore";
constexpr std::string_view AiEloScore = "AiEloScore";
constexpr std::string_view SelectedDifficulty = "SelectedDifficulty";
constexpr std::string_view TutorialStep = "TutorialStep";
constexpr std::string_view StarAndVortexTutorial = "StarAndVortexTutorial";
constexpr std::string_view WordGaugeExplained = "WordGaugeExplained";
constexpr std::string_view RewindExplained = "RewindExplained";
constexpr std::string_view Avatar = "Avatar";
constexpr std::string_view AvatarAi = "AvatarAi";
constexpr std::string_view ProfileSeen = "ProfileSeen";
constexpr std::string_view SuggestionCount = "sc";
constexpr std::string_view WordGaugeCount = "wgc";
constexpr std::string_view RewindCount = "rwc";
constexpr std::string_view RewardedSeen = "RewardedSeen";
constexpr std::string_view GameRated = "GameRated";
constexpr std::string_view NextGameForRating = "NextGameForRating";
constexpr std::string_view LeaderboardWelcomeSeen = "LeaderboardWelcomeSeen";
constexpr std::string_view LeaderboardPeriodSeen = "LeaderboardPeriodSeenKey";

// The install experiment: `ExperimentHelper`.
constexpr std::string_view Experiment = "experiment";
constexpr std::string_view ExperimentGroup = "experimentGroup";

// The games and the results by band: `UserStatisticsHelper`.
constexpr std::string_view GamesStarted = "s_gs";
constexpr std::string_view GamesEnded = "s_ge";
constexpr std::string_view EasyWin = "EasyWin";
constexpr std::string_view EasyLoss = "EasyLoss";
constexpr std::string_view MediumWin = "MediumWin";
constexpr std::string_view MediumLoss = "MediumLoss";
constexpr std::string_view HardWin = "HardWin";
constexpr std::string_view HardLoss = "HardLoss";

// The badge ladder: `BadgesDataHelper`.
constexpr std::string_view BadgeIndex = "BadgeIndex";
constexpr std::string_view BadgeProgress = "BadgeProgress";

// The trophies: `TrophiesData` and `TrophyManager`.
constexpr std::string_view Trophies = "Trophies";
constexpr std::string_view TrophySeenCount = "TrophySeenCount";

// The answer to the consent form of the local advertisements: `LocalMediationService`.
constexpr std::string_view LocalAdsConsent = "LocalAdsConsent";

} // namespace Game::StoredKeys
