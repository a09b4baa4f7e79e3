/*
 * Adds the tour's stops for the board screen, the options, the tutorial and the popins, and two
 * sheets that lay badges and avatars side by side. Stops that need the board run to the player's
 * turn first, on a game prepared with `PastTheTutorials`, and then open or drag what they picture.
 * The sheets are built from QML text and wait for no turn.
 */
#include "game/Badges/BadgesList.h"
#include "game/Navigation/Managers/ActionManager.h"
#include "game/Navigation/Managers/PopinManager.h"
#include "game/Runtime/GameboardController.h"
#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Runtime/Rack/RackLettersBuilder.h"
#include "game/SceneLoading/SceneLoader.h"
#include "game/UI/AvatarList.h"
#include "game/UI/BadgeBehaviour.h"
#include "game/UserData/StoredKeys.h"
#include "platform/scene/Items.h"
#include "tools/drive/Tour.h"

namespace Drive {

using namespace Game;
using namespace std::chrono_literals;
using Testing::GameApplication;

namespace {

/// A sheet over the board: every type at every rank, the step growing along each row, each with its title.
void ShowBadges(GameApplication& game)
{
    // Twenty pictures in five columns make four rows. The label finds its title through
    // `parent.children[0]`, so the picture must stay the first child of its column.
    QQuickItem* sheet = game.Show(R"(import "widgets"
        Rectangle {
            width: 1080; height: 1920; color: Theme.background
            Grid {
                x: 30; y: 40; columns: 5; columnSpacing: 12; rowSpacing: 8
                Repeater {
                    model: 20
                    Column {
                        width: 198
                        BadgePicture { objectName: "Badge" + index; width: 150; anchors.horizontalCenter: parent.horizontalCenter }
                        Label { width: parent.width; size: 26; minimumPixelSize: 16; text: parent.children[0].titleText }
                    }
                }
            }
        })");
    const BadgesList& ladder = BadgesList::Instance();
    for (BadgeBehaviour* picture : Platform::FindAll<BadgeBehaviour>(sheet)) {
        const int index = picture->objectName().mid(5).toInt();
        // The row moves 25 places up the ladder, the column 5 places and one step more. "Badge7"
        // gives index 7, row 1 and column 2, hence 25 + 10 + 2 = 37; the last one, 19, gives 75 +
        // 20 + 4 = 99.
        const Badge badge = ladder.GetBadge(index / 5 * 25 + index % 5 * 5 + index % 5, true);
        picture->Init(badge.Type, badge.Rank, badge.Step);
    }
    game.Step();
}

/// Every avatar: the player's, the computer's and the two of a player who has chosen none.
void ShowAvatars(GameApplication& game)
{
    const AvatarList& avatars = AvatarList::Instance();
    QStringList names;
    for (const AvatarList::Avatar& avatar : avatars.AvatarsPlayer)
        names << avatar.Sprite;
    for (const QString& picture : avatars.AvatarsAi)
        names << picture;
    names << avatars.UndefinedPlayerAvatar << avatars.UndefinedAiAvatar;
    // The quotes around `%1` and those in the separator together make a QML list: the names a and
    // b become `["a", "b"]`. A name with a quote in it would break the text.
    game.Show(QString(R"(Rectangle {
            width: 1080; height: 1920; color: Theme.background
            Grid {
                x: 60; y: 60; columns: 4; spacing: 60
                Repeater { model: ["%1"]; Art { name: modelData; width: 195 } }
            }
        })")
                  .arg(names.join(R"(", ")")));
    game.Step();
}

/// The player, one point from the win, lays the suggested word across the centre of an empty board: its badge says
/// that it wins.
void LayWinningMove(GameApplication& game)
{
    using namespace Game::Runtime::Rack;
    ReachPlayersTurn(game);
    RestartWithScores(game, 24, 17, true);
    // Fetched after the restart, as are the rack and the board cells, since the relaunch ends the
    // run that earlier ones would belong to.
    GameboardController& board = *GameboardController::Instance();
    const Pelko::Engine::PendingLetters word = game.Await(board.Service()->Suggest(*board.CurrentGame()));
    auto& rack = game.Get<RackLettersBuilder>("Rack");
    auto& cells = game.Get<BoardLettersBuilder>("Board");
    // A letter dragged across the rack moves the others aside: the letters are followed, not their slots.
    std::vector<std::pair<QPointer<LetterObject>, Pelko::Engine::PendingLetter>> moves;
    // All letters are looked up before the first drag, while the indices of the suggestion still
    // match the rack.
    for (const Pelko::Engine::PendingLetter letter : word)
        moves.emplace_back(rack.GetLetter(letter.RackIndex()), letter);
    for (const auto& [view, letter] : moves) {
        // The slot is asked for anew at each drag: a letter that was suggested from one slot may
        // have been moved to another by the drags before.
        game.Drag(GameApplication::CentreOf(*rack.GetContainer(view->IndexInRack())),
                  GameApplication::CentreOf(*cells.GetCell(letter.X(), letter.Y())), 6);
        // Gives the letters left in the rack time to move before the next one is located.
        game.RunFor(0.2s);
    }
    game.RunFor(0.5s);
}

} // namespace

void AddShellStops(TourStops& stops)
{
    stops.push_back({"Home", ReachPlayersTurn, GameApplication::PastTheTutorials});
    // A player who has earned many helps sees every digit of his stocks.
    stops.push_back({"HomeLargeStocks", ReachPlayersTurn, [](Testing::TestApplication& app) {
                         // Runs first, so that the counts set below stand whatever it stores.
                         GameApplication::PastTheTutorials(app);
                         app.App().Prefs().SetInt(StoredKeys::SuggestionCount, 12345);
                         app.App().Prefs().SetInt(StoredKeys::WordGaugeCount, 999);
                         app.App().Prefs().SetInt(StoredKeys::RewindCount, 88);
                     }});
    stops.push_back({"HomeWinningMove", LayWinningMove, GameApplication::PastTheTutorials});
    stops.push_back({"Badges", ShowBadges});
    stops.push_back({"Avatars", ShowAvatars});
    stops.push_back({"Options",
                     [](GameApplication& game) {
                         ReachPlayersTurn(game);
                         game.OpenPopup(PopupEntityId::Options);
                         game.RunFor(300ms);
                     },
                     GameApplication::PastTheTutorials});
    // Has no `Prepare`, so the scene opens for a player with nothing stored. The second of running
    // gives it time to load and appear.
    stops.push_back({"Tutorial", [](GameApplication& game) {
                         SceneLoader::Instance().LoadSceneAsync(SceneIdEnum::Tutorial);
                         game.RunFor(1s);
                     }});
    // Goes through the list of popins, so one that is added there gets its picture without a
    // change here. Each is opened by its own action, as in the game, and named with a common
    // prefix: `--only Popin` pictures them all. The capture copies the entry, which the stop needs
    // after the loop has ended.
    for (const PopinId::Entry& popin : PopinId::All())
        stops.push_back({"Popin" + ToString(popin.Id),
                         [popin](GameApplication& game) {
                             ReachPlayersTurn(game);
                             ActionManager::Instance().RaiseAction(popin.OpenedBy);
                             game.RunFor(900ms);
                         },
                         GameApplication::PastTheTutorials});
}

} // namespace Drive
