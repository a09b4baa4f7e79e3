/*
 * Adds the tour's stops that picture popups. Most wait for a board at rest, open one popup over it
 * and run a while before the picture is taken. Preferences stored before the launch set the
 * player's past, and the stops of a won match also restart it with chosen scores.
 */
#include "game/Navigation/Managers/ActionManager.h"
#include "game/Navigation/Managers/NavigationManager.h"
#include "game/Navigation/Managers/PopinManager.h"
#include "game/UserData/StoredKeys.h"
#include "tests/support/game/BoardDriver.h"
#include "tools/drive/Tour.h"

namespace Drive {

using namespace Game;
using namespace std::chrono_literals;
using Testing::BoardDriver;
using Testing::GameApplication;
using Testing::TestApplication;

namespace {

/// A player who has ended a few matches, won most, climbed a little and been through every lesson.
void Seasoned(TestApplication& game)
{
    // The counts agree with one another: four wins and two losses make the six matches ended, and
    // one more has started.
    Platform::Preferences& prefs = game.App().Prefs();
    prefs.SetInt(StoredKeys::GamesStarted, 7);
    prefs.SetInt(StoredKeys::GamesEnded, 6);
    prefs.SetInt(StoredKeys::EasyWin, 4);
    prefs.SetInt(StoredKeys::EasyLoss, 2);
    prefs.SetInt(StoredKeys::BadgeIndex, 2);
    prefs.SetFloat(StoredKeys::BadgeProgress, 0.4f);
    prefs.SetInt(StoredKeys::Avatar, 3);
    prefs.SetInt(StoredKeys::TutorialStep, 5);
    prefs.SetInt(StoredKeys::StarAndVortexTutorial, 7);
    prefs.SetInt(StoredKeys::WordGaugeExplained, 1);
    prefs.SetInt(StoredKeys::RewindExplained, 1);
}

bool IsPopinShown()
{
    // Without a manager no popin counts as shown, so the wait below can ask at any moment.
    const PopinManager* popins = PopinManager::Instance();
    return popins && popins->CurrentPopinData().HasValue();
}

/// Runs until the match on the board waits for the player, closing the popins that come on the way.
void OnTheBoard(GameApplication& game)
{
    // The condition acts as well as asks: while a popin is shown, each call raises the action that
    // closes it. A popup ends the wait too, because the board might not come to rest beneath it.
    game.Expect(
        [&game] {
            if (IsPopinShown())
                ActionManager::Instance().RaiseAction(ActionIdEnum::ClosePopin);
            return BoardDriver::IsAtRest(game) || game.FrontPopup() != PopupEntityId::None;
        },
        "the player's turn");
    // A popup that nobody asked for fails the stop with its name, instead of ending up in the
    // picture along with the wanted one.
    if (game.FrontPopup() != PopupEntityId::None)
        throw std::logic_error("The popup " + ToString(game.FrontPopup()) + " came before the player's turn");
}

void AddPopupStop(TourStops& stops, PopupEntityId popup, std::function<void(TestApplication&)> prepare = Seasoned,
                  Platform::Seconds settle = 1s)
{
    // The popup's name becomes the picture's. `popup` and `settle` are captured by value, since
    // the stop runs long after this function has returned.
    stops.push_back({ToString(popup),
                     [popup, settle](GameApplication& game) {
                         OnTheBoard(game);
                         game.OpenPopup(popup);
                         game.RunFor(settle);
                     },
                     std::move(prepare)});
}

/// The result of a match that the player has won by 25 to 19, for the player that `prepare` stores.
void AddWonResultStop(TourStops& stops, std::string name, std::function<void(TestApplication&)> prepare)
{
    stops.push_back({std::move(name),
                     [](GameApplication& game) {
                         // The match must have reached the player's turn first, because
                         // `RestartWithScores` edits the state that the game has stored. The popup
                         // opens last: the restart kills the game and would take it along.
                         OnTheBoard(game);
                         RestartWithScores(game, 25, 19);
                         game.OpenPopup(PopupEntityId::Result);
                         game.RunFor(3s);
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
    // This result shows the match as it stands, with no scores set, and gets three seconds to
    // settle instead of one.
    AddPopupStop(stops, Result, Seasoned, 3s);
    // The win unlocks a badge, whose card lies over the result.
    AddWonResultStop(stops, "ResultNewBadge", [](TestApplication& game) {
        // `Seasoned` stores a progress of 0.4, so it has to run before the 0.8 is set.
        Seasoned(game);
        game.App().Prefs().SetFloat(StoredKeys::BadgeProgress, 0.8f);
    });
    // The end of the first match introduces the badges.
    AddWonResultStop(stops, "ResultBadgesIntroduction", [](TestApplication& game) {
        // Here too `Seasoned` goes first: its seven matches started and six ended are then
        // overwritten with one and one.
        Seasoned(game);
        game.App().Prefs().SetInt(StoredKeys::GamesStarted, 1);
        game.App().Prefs().SetInt(StoredKeys::GamesEnded, 1);
        game.App().Prefs().SetInt(StoredKeys::ProfileSeen, 1);
    });
    AddPopupStop(stops, Help);
    // Names the pictures Help1 to Help5; the stop above pictures the popup as it opens. These
    // stops have no `Prepare` and do not wait for the board, and `page` is captured by value
    // because the loop goes on changing it.
    for (int page = 1; page < 6; ++page)
        stops.push_back({"Help" + std::to_string(page), [page](GameApplication& game) {
                             game.OpenPopup(Help);
                             game.Click(QString("Help/PageButton%1").arg(page));
                             game.RunFor(2s);
                         }});
}

} // namespace Drive
