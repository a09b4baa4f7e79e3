#include "game/Navigation/Managers/NavigationManager.h"
#include "tools/drive/Tour.h"

namespace Drive {

using namespace Game;
using namespace std::chrono_literals;
using Testing::GameApplication;
using Testing::TestApplication;

namespace {

/// A player who has ended a few matches, won most and climbed a little.
void Seasoned(TestApplication& game)
{
    Platform::Preferences& prefs = game.App().Prefs();
    prefs.SetInt("s_gs", 7);
    prefs.SetInt("s_ge", 6);
    prefs.SetInt("EasyWin", 4);
    prefs.SetInt("EasyLoss", 2);
    prefs.SetInt("BadgeIndex", 2);
    prefs.SetFloat("BadgeProgress", 0.4f);
    prefs.SetInt("Avatar", 3);
}

void AddPopupStop(TourStops& stops, PopupEntityId popup, std::function<void(TestApplication&)> prepare = Seasoned,
                  Platform::Seconds settle = 1s)
{
    stops.push_back({ToString(popup),
                     [popup, settle](GameApplication& game) {
                         game.OpenPopup(popup);
                         game.RunFor(settle);
                     },
                     std::move(prepare)});
}

} // namespace

void AddPopupStops(TourStops& stops)
{
    using enum PopupEntityId;
    for (const PopupEntityId popup : {GameStart,
                                      GetStarPlayer,
                                      GetStarAI,
                                      GetStarBeforeVortexPlayer,
                                      GetStarBeforeVortexAI,
                                      GetVortex,
                                      AvatarTutorial,
                                      NewGame,
                                      LettersBag,
                                      CancelDefeat,
                                      Profile,
                                      AskDeleteStats,
                                      DeletedStats,
                                      FromProfileAvatar,
                                      DirectAvatar,
                                      RateGame,
                                      SuggestWordTutorial,
                                      WordGaugeTutorial,
                                      RewindTutorial,
                                      ErrorNoAd})
        AddPopupStop(stops, popup);
    AddPopupStop(stops, Result, Seasoned, 3s);
    AddPopupStop(stops, Help);
    for (int page = 1; page < 6; ++page)
        stops.push_back({"Help" + std::to_string(page), [page](GameApplication& game) {
                             game.OpenPopup(Help);
                             game.Click(QString("Help/PageButton%1").arg(page));
                             game.RunFor(2s);
                         }});
}

} // namespace Drive
