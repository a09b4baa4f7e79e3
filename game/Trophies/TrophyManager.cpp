/*
 * Joins the trophy list with a stored count of those already seen. The two flags are cached, so
 * whatever changes the list must call UpdateFlags afterwards, as Refresh and Gain do. SeeTrophies
 * raises the seen count to the current one and so ends the newness.
 */
#include "game/Trophies/TrophyManager.h"

#include "game/UserData/StoredKeys.h"
#include "libs/gameservices/leaderboard/Seasons.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace Game {
namespace {

using namespace Platform;

constexpr std::string_view SeenCountKey = StoredKeys::TrophySeenCount;

} // namespace

TrophyManager& TrophyManager::Instance()
{
    return Application::Current().Get<TrophyManager>();
}

TrophyManager::TrophyManager()
{
    Refresh();
}

void TrophyManager::Refresh()
{
    data_.Load();
    UpdateFlags();
}

bool TrophyManager::Gain(const Period& period, std::string_view reward)
{
    if (reward.empty())
        return true;
    std::uint8_t level = 0;
    if (reward == "1") {
        level = TrophyModel::Gold;
    } else if (reward == "2") {
        level = TrophyModel::Silver;
    } else if (reward == "3") {
        level = TrophyModel::Bronze;
    } else {
        Log::Error("Unknown reward: {0}", reward);
        // True although nothing was gained: there is no trophy whose save could be tried again.
        return true;
    }
    const bool stored = data_.Gain({std::chrono::time_point_cast<Ticks>(period.StartDate), period.Id, level});
    UpdateFlags();
    return stored;
}

TrophyModel TrophyManager::GetUnseenTrophy() const
{
    // The flag implies a list that is not empty, which front() needs.
    return hasNewTrophy_ ? data_.Trophies().front() : TrophyModel();
}

void TrophyManager::SeeTrophies()
{
    Prefs().SetInt(SeenCountKey, data_.Count());
    hasNewTrophy_ = false;
}

void TrophyManager::UpdateFlags()
{
    hasTrophy_ = data_.Count() > 0;
    // With 4 trophies and a seen count of 3 one is new; once SeeTrophies has stored 4, none is.
    hasNewTrophy_ = data_.Count() > Prefs().GetInt(SeenCountKey);
}

} // namespace Game
