/*
 * Reads and writes the player's data straight through the preferences, with no copy kept in
 * memory, so each getter sees the latest write. Yes-or-no facts mostly go through the flag
 * helpers, and numbers that are computed with are brought into range on reading. The three stocks
 * of helps share one type, which also reports their changes to analytics.
 */
#include "game/UserData/UserDataHelper.h"

#include "game/Analytics/AnalyticsManager.h"
#include "game/UserData/StoredKeys.h"
#include "game/UserData/StoredValues.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "platform/core/Application.h"
#include "platform/core/Guid.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <charconv>

namespace Game::UserDataHelper {
namespace {

using namespace Platform;
using namespace StoredValues;

namespace Key = StoredKeys;

constexpr int InitialElo = 150;
// Doubles as the stored value that means the whole tutorial is done.
constexpr int TutorialStepCount = 5;
constexpr int FirstGameForRating = 5;

/// Far beyond what play can reach, and far from where the rating arithmetic overflows.
constexpr int EloLimit = 1'000'000;

// One kind of help and how it is counted. A missing key means that the welcome amount was never
// granted, while a stored 0 means that the stock is used up.
struct Stock {
    std::string_view Key;
    int WelcomeAmount;
    AnalyticsManager::Currency Currency;
    std::string_view Name;

    int Count() const
    {
        // Storing the amount creates the key, so the grant and its report happen once; a stock
        // that has run down to 0 gets no second welcome.
        if (!Prefs().HasKey(Key)) {
            Prefs().SetInt(Key, WelcomeAmount);
            Report(AnalyticsManager::Reason::WelcomePack, WelcomeAmount, WelcomeAmount);
        }
        return GetCount(Key);
    }

    void Use() const
    {
        // Goes through Count so that a first use is granted its welcome amount before it is
        // charged. For suggestions that reports +5 with a total of 5, then -1 with a total of 4,
        // and stores 4.
        const int count = Count();
        // Count is never negative, so comparing with 0 covers every empty stock. The error is
        // logged rather than thrown, and the caller is not told that nothing was used.
        if (count == 0) {
            Log::Exception(InvalidOperationException(Format("Use {0} when no {0} left", Name)));
            return;
        }
        Report(AnalyticsManager::Reason::UseStock, -1, count - 1);
        Prefs().SetInt(Key, count - 1);
    }

    void Report(AnalyticsManager::Reason reason, int change, int total) const
    {
        AnalyticsManager::Instance().VirtualCurrency(Currency, reason, change, total, false);
    }
};

constexpr Stock Suggestions{Key::SuggestionCount, 5, AnalyticsManager::Currency::SuggestedWord, "suggestion"};
constexpr Stock WordGauges{Key::WordGaugeCount, 1, AnalyticsManager::Currency::WordGauge, "word gauge"};
constexpr Stock Rewinds{Key::RewindCount, 1, AnalyticsManager::Currency::Rewind, "rewind"};

bool HasText(std::string_view key)
{
    // An empty string counts the same as a missing one.
    return !Prefs().GetString(key).empty();
}

int GetElo(std::string_view key, int fallback)
{
    // Unlike counts, ratings may be negative, so the limit applies on both sides.
    return std::clamp(Prefs().GetInt(key, fallback), -EloLimit, EloLimit);
}

void SetSnapshot(std::string_view key, std::string state)
{
    // Rewinding needs both snapshots, so emptying either one drops the pair.
    if (state.empty())
        ClearRewindGameState();
    else
        Prefs().SetString(key, std::move(state));
}

bool IsDone(StarAndVortexTutorialStep step)
{
    // A stored 3 is Star and Vortex together: 3 & 2 is 2, so Vortex is done. A stored 4 answers no
    // for both.
    return (static_cast<int>(GetStarAndVortexTutorialStep()) & static_cast<int>(step)) != 0;
}

} // namespace

std::string UserId()
{
    // The first read creates and stores the id, so later reads return the same one.
    if (!HasUserId())
        DefineUserId();
    return Prefs().GetString(Key::UserId);
}

bool HasUserId()
{
    return HasText(Key::UserId);
}

// Replaces an id that is already stored; UserId avoids that by asking HasUserId first.
void DefineUserId()
{
    Prefs().SetString(Key::UserId, Guid::New().ToString());
}

bool GetIsDarkModeEnabled()
{
    // Only 1 means on, which agrees with SetFlag: it writes 1 or deletes the key.
    return Prefs().GetInt(Key::IsDarkModeEnabled) == 1;
}

void SetIsDarkModeEnabled(bool enabled)
{
    SetFlag(Key::IsDarkModeEnabled, enabled);
}

bool GetIsSoundDisabled()
{
    return GetFlag(Key::IsSoundDisabled);
}

void SetIsSoundDisabled(bool disabled)
{
    SetFlag(Key::IsSoundDisabled, disabled);
}

bool HasGameInProgress()
{
    return HasText(Key::GameState);
}

std::string GetGameState()
{
    return Prefs().GetString(Key::GameState);
}

void SetGameState(std::string state)
{
    if (state.empty())
        ClearGameState();
    else
        Prefs().SetString(Key::GameState, std::move(state));
}

void ClearGameState()
{
    Prefs().DeleteKey(Key::GameState);
}

bool HasRewindGameState()
{
    return HasText(Key::RewindGameStateA) && HasText(Key::RewindGameStateB);
}

std::pair<std::string, std::string> GetRewindGameState()
{
    return {Prefs().GetString(Key::RewindGameStateA), Prefs().GetString(Key::RewindGameStateB)};
}

void SetRewindGameStateA(std::string state)
{
    SetSnapshot(Key::RewindGameStateA, std::move(state));
}

void SetRewindGameStateB(std::string state)
{
    SetSnapshot(Key::RewindGameStateB, std::move(state));
}

void ClearRewindGameState()
{
    Prefs().DeleteKey(Key::RewindGameStateA);
    Prefs().DeleteKey(Key::RewindGameStateB);
}

std::string GetSuggestedWord()
{
    return Prefs().GetString(Key::SuggestedWord);
}

void SetSuggestedWord(std::string suggestion)
{
    Prefs().SetString(Key::SuggestedWord, std::move(suggestion));
}

bool ClearSuggestedWord()
{
    if (!Prefs().HasKey(Key::SuggestedWord))
        return false;
    Prefs().DeleteKey(Key::SuggestedWord);
    return true;
}

bool WordGaugeActivated()
{
    return GetFlag(Key::WordGaugeActivated);
}

void SetWordGaugeActivated(bool activated)
{
    SetFlag(Key::WordGaugeActivated, activated);
}

bool LastGameIsVictory()
{
    return GetFlag(Key::LastGameIsVictory);
}

void SetLastGameIsVictory(bool victory)
{
    SetFlag(Key::LastGameIsVictory, victory);
}

int GetEloScore()
{
    // A player without a stored rating starts at 150, the computer at 0.
    return GetElo(Key::EloScore, InitialElo);
}

void SetEloScore(int elo)
{
    Prefs().SetInt(Key::EloScore, elo);
}

int GetAiEloScore()
{
    return GetElo(Key::AiEloScore, 0);
}

void SetAiEloScore(int elo)
{
    Prefs().SetInt(Key::AiEloScore, elo);
}

void SetSelectedDifficulty(int difficulty)
{
    Prefs().SetInt(Key::SelectedDifficulty, difficulty);
}

int GetTutorialStep()
{
    // GetCount stops values below 0 and the minimum those above 5, so a stored 9 reads as a
    // finished tutorial.
    return std::min(GetCount(Key::TutorialStep), TutorialStepCount);
}

void SetTutorialStep(int step)
{
    Prefs().SetInt(Key::TutorialStep, step);
}

void IncrementTutorialStep()
{
    // Step 4 becomes 5, and 5 stays 5, so a surplus call does no harm.
    SetTutorialStep(std::min(GetTutorialStep() + 1, TutorialStepCount));
}

bool IsBluePlayerTutorialDone()
{
    // This and the next four questions compare one counter with rising thresholds, so the steps
    // can only be completed in this order. At step 3 the first three answer yes and the last two
    // no.
    return GetTutorialStep() > 0;
}

bool IsOneLetterOnePointTutorialDone()
{
    return GetTutorialStep() > 1;
}

bool IsYouStoleLettersTutorialDone()
{
    return GetTutorialStep() > 2;
}

bool IsStolenLettersTutorialDone()
{
    return GetTutorialStep() > 3;
}

bool IsSuggestWordTutorialDone()
{
    return GetTutorialStep() > 4;
}

StarAndVortexTutorialStep GetStarAndVortexTutorialStep()
{
    return static_cast<StarAndVortexTutorialStep>(Prefs().GetInt(Key::StarAndVortexTutorial));
}

void SetStarAndVortexTutorialStep(StarAndVortexTutorialStep step)
{
    // Merges with what is stored: 1 with Vortex (2) added becomes 3, and adding it again leaves 3.
    Prefs().SetInt(Key::StarAndVortexTutorial, Prefs().GetInt(Key::StarAndVortexTutorial) | static_cast<int>(step));
}

bool IsStarTutorialDone()
{
    return IsDone(StarAndVortexTutorialStep::Star);
}

void SetStarTutorialDone()
{
    SetStarAndVortexTutorialStep(StarAndVortexTutorialStep::Star);
}

bool IsVortexTutorialDone()
{
    return IsDone(StarAndVortexTutorialStep::Vortex);
}

void SetVortexTutorialDone()
{
    SetStarAndVortexTutorialStep(StarAndVortexTutorialStep::Vortex);
}

bool WasWordGaugeExplained()
{
    return GetFlag(Key::WordGaugeExplained);
}

void SetWordGaugeExplained(bool explained)
{
    SetFlag(Key::WordGaugeExplained, explained);
}

bool WasRewindExplained()
{
    return GetFlag(Key::RewindExplained);
}

void SetRewindExplained(bool explained)
{
    SetFlag(Key::RewindExplained, explained);
}

bool WasBadgesExplained()
{
    // Derived from the count of ended games, so there is no flag to store: a count of 1 still
    // gives false, 2 gives true.
    return UserStatisticsHelper::GetRealGameEnded() > 1;
}

bool WasAvatarChanged()
{
    // Asks for the key and not the index, so that choosing avatar 0 counts as a change too.
    return Prefs().HasKey(Key::Avatar);
}

int GetAvatarPlayerIndex()
{
    return Prefs().GetInt(Key::Avatar);
}

void SetAvatarIndex(int index)
{
    Prefs().SetInt(Key::Avatar, index);
}

int GetAvatarAiIndex()
{
    return Prefs().GetInt(Key::AvatarAi);
}

void SetAvatarAiIndex(int index)
{
    Prefs().SetInt(Key::AvatarAi, index);
}

bool WasProfileSeen()
{
    return GetFlag(Key::ProfileSeen);
}

void SetProfileSeen()
{
    SetFlag(Key::ProfileSeen, true);
}

int GetSuggestionCount()
{
    return Suggestions.Count();
}

void UseSuggestion()
{
    Suggestions.Use();
}

int GetWordGaugeCount()
{
    return WordGauges.Count();
}

void UseWordGauge()
{
    WordGauges.Use();
}

int GetRewindCount()
{
    return Rewinds.Count();
}

void UseRewind()
{
    Rewinds.Use();
}

int NewRewardedSeen()
{
    // AddToCount returns the new total, so one is taken off: with 3 seen before, 4 is stored and 3
    // returned.
    return AddToCount(Key::RewardedSeen, 1) - 1;
}

bool HasRatedGame()
{
    return GetFlag(Key::GameRated);
}

void SetHasRatedGame(bool rated)
{
    SetFlag(Key::GameRated, rated);
}

int NextGameForRating()
{
    return Prefs().GetInt(Key::NextGameForRating, FirstGameForRating);
}

void SetNextGameForRating(int game)
{
    Prefs().SetInt(Key::NextGameForRating, game);
}

bool LeaderboardWelcomeSeen()
{
    return GetFlag(Key::LeaderboardWelcomeSeen);
}

void SetLeaderboardWelcomeSeen(bool seen)
{
    SetFlag(Key::LeaderboardWelcomeSeen, seen);
}

std::int64_t LeaderboardPeriodSeen()
{
    // Kept in a local string because the parser works on pointers into it.
    const std::string text = Prefs().GetString(Key::LeaderboardPeriodSeen);
    const char* const end = text.data() + text.size();
    std::int64_t periodId = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, periodId);
    // The whole text must be a number: "12" gives 12, while "12x" stops before the end and gives
    // -1. A missing value is empty text, which fails to parse and also gives -1.
    return error == std::errc() && stop == end ? periodId : -1;
}

void SetLeaderboardPeriodSeen(std::int64_t periodId)
{
    // Written as decimal text, which holds the full 64 bits and is what LeaderboardPeriodSeen
    // parses.
    Prefs().SetString(Key::LeaderboardPeriodSeen, std::to_string(periodId));
}

} // namespace Game::UserDataHelper
