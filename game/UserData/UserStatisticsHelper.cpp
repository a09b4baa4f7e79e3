/*
 * Keeps running totals of games in the stored preferences, under keys grouped by difficulty band.
 * A finished game raises the ended count and one win or loss counter, which FindBand picks from
 * the computer level. The getters read the same keys back, and the totals are sums over the three
 * bands, so no total is stored that could drift from its parts.
 */
#include "game/UserData/UserStatisticsHelper.h"

#include "game/Leaderboard/LeaderboardManager.h"
#include "game/UserData/StoredKeys.h"
#include "game/UserData/StoredValues.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace Game::UserStatisticsHelper {
namespace {

using namespace Platform;
using namespace StoredValues;
using Pelko::Engine::AiLevel;

using StoredKeys::GamesEnded;
using StoredKeys::GamesStarted;

/// The keys of a range of computer levels.
struct Band {
    int LastLevel;
    std::string_view Wins;
    std::string_view Losses;
};

// LastLevel is inclusive, and a band begins just after the one before it: level 3 fails 3 <= 2 for
// Easy and passes 3 <= 5 for Medium.
constexpr Band Easy{2, StoredKeys::EasyWin, StoredKeys::EasyLoss};
constexpr Band Medium{5, StoredKeys::MediumWin, StoredKeys::MediumLoss};
constexpr Band Hard{6, StoredKeys::HardWin, StoredKeys::HardLoss};

const Band* FindBand(int level)
{
    // The bands must stay in ascending order, since the first whose LastLevel is high enough wins.
    // There is no lower bound, so a negative level counts as easy; level 7 and above match nothing
    // and give null.
    for (const Band* band : {&Easy, &Medium, &Hard})
        if (level <= band->LastLevel)
            return band;
    Log::Error("Undefined Ai Level {0}", level);
    return nullptr;
}

} // namespace

int AddStartGamePlayerStat()
{
    Leaderboard::LeaderboardManager::Instance().ResetEndGameScoreAdded();
    return AddToCount(GamesStarted, 1);
}

void AddEndGamePlayerStat(AiLevel level, bool win)
{
    Leaderboard::LeaderboardManager::Instance().EndGame(win);
    AddToCount(GamesEnded, 1);
    // For a level without a band the game still counts as ended, but as neither a win nor a loss.
    if (const Band* band = FindBand(level))
        AddToCount(win ? band->Wins : band->Losses, 1);
}

void CancelDefeatPlayerStat(AiLevel level)
{
    // The ended count stays as it is, because the game was played; just the loss is taken back.
    if (const Band* band = FindBand(level))
        AddToCount(band->Losses, -1);
}

void SetGameStarted(int count)
{
    Prefs().SetInt(GamesStarted, count);
}

void ResetStats()
{
    for (const Band& band : {Easy, Medium, Hard}) {
        Prefs().SetInt(band.Wins, 0);
        Prefs().SetInt(band.Losses, 0);
    }
}

int GetRealGameStarted()
{
    return GetCount(GamesStarted);
}

int GetRealGameEnded()
{
    return GetCount(GamesEnded);
}

int GetEasyWin()
{
    return GetCount(Easy.Wins);
}

int GetEasyLoss()
{
    return GetCount(Easy.Losses);
}

int GetMediumWin()
{
    return GetCount(Medium.Wins);
}

int GetMediumLoss()
{
    return GetCount(Medium.Losses);
}

int GetHardWin()
{
    return GetCount(Hard.Wins);
}

int GetHardLoss()
{
    return GetCount(Hard.Losses);
}

int GetTotalWin()
{
    return GetEasyWin() + GetMediumWin() + GetHardWin();
}

int GetTotalLoss()
{
    return GetEasyLoss() + GetMediumLoss() + GetHardLoss();
}

} // namespace Game::UserStatisticsHelper
