/*
 * Adds the tour's pictures of the trophy view: with trophies all seen, with none, and with one
 * still unseen. The trophies are gained in `Prepare`, and each stop then opens the view and runs
 * it for a time of its own.
 */
#include "game/Navigation/Managers/NavigationManager.h"
#include "game/Trophies/TrophyManager.h"
#include "game/UserData/StoredKeys.h"
#include "libs/gameservices/leaderboard/Seasons.h"
#include "platform/core/Application.h"
#include "tools/drive/Tour.h"

namespace Drive {

using namespace Game;
using namespace std::chrono;
using Testing::GameApplication;

namespace {

/// Weekly periods that ended with every kind of trophy, of which the player has seen all but `unseen`.
std::function<void(Testing::TestApplication&)> WithTrophies(int count, int unseen)
{
    return [count, unseen](Testing::TestApplication&) {
        // With four trophies and one unseen, three count as seen.
        Platform::Prefs().SetInt(StoredKeys::TrophySeenCount, count - unseen);
        TrophyManager& trophies = TrophyManager::Instance();
        // Ids follow one another and the periods start a week apart. The last argument cycles
        // through 1, 2 and 3: `week * 7 % 3` is 0, 7 % 3 = 1, 14 % 3 = 2, then 0 again.
        for (int week = 0; week < count; ++week)
            trophies.Gain({.Id = 4100 + week, .StartDate = sys_days(2026y / 1 / 5) + weeks(week)},
                          std::to_string(1 + week * 7 % 3));
    };
}

void OpenTrophies(GameApplication& game, Platform::Seconds wait)
{
    NavigationManager::Instance()->Open(ViewEntityId::Trophy, false, false);
    game.WaitForView(ViewEntityId::Trophy);
    game.RunFor(wait);
}

} // namespace

void AddTrophyStops(TourStops& stops)
{
    stops.push_back({"Trophy", [](GameApplication& game) { OpenTrophies(game, 3s); }, WithTrophies(11, 0)});
    stops.push_back({"TrophyEmpty", [](GameApplication& game) { OpenTrophies(game, 0s); }});
    stops.push_back({"TrophyUnlock", [](GameApplication& game) { OpenTrophies(game, 0.3s); }, WithTrophies(4, 1)});
}

} // namespace Drive
