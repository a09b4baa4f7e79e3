#include "game/Leaderboard/LeaderboardManager.h"
#include "game/Leaderboard/LeaderboardScreenController.h"
#include "game/Navigation/Managers/ActionManager.h"
#include "game/Navigation/Popups/MatchLinks.h"
#include "game/Runtime/GameboardController.h"
#include "game/Trophies/TrophyManager.h"
#include "game/UserData/UserDataHelper.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "tests/support/game/BoardDriver.h"
#include "tests/support/network/LoopbackNetwork.h"
#include "tools/services/HttpServer.h"

namespace {

using namespace Game;
using namespace Game::Leaderboard;
using namespace Platform;
using namespace Testing;
using namespace testing;
namespace Stats = Game::UserStatisticsHelper;

/// The stored trophies: the level of each by its period.
std::map<std::int64_t, int> Won()
{
    // Keyed by period, so a second trophy for the same period would be dropped by emplace; the
    // size counts periods.
    std::map<std::int64_t, int> won;
    for (const TrophyModel& trophy : TrophyManager::Instance().Data().Trophies())
        won.emplace(trophy.PeriodId, trophy.Level);
    return won;
}

/// The services, on the clock of the game.
struct Story {
    // Does nothing on a second call, so the scores and recorded requests of the first one survive.
    // The server is built on the services that emplace returns. With a period of 3600 s and a
    // break of 60 s, a test passes from one period to the next by advancing 3600 s and then 60 s.
    void Start(const IClock& clock)
    {
        if (!Services)
            Server.emplace(Services.emplace(clock, StandIn::Options{.Period = 3600s, .Break = 60s, .Rivals = 6}));
    }

    // Records the start and the end of a match in the statistics without playing on the board. The
    // second between them passes on the game's clock.
    static void PlayMatch(TestApplication& app, bool won)
    {
        Stats::AddStartGamePlayerStat();
        app.RunFor(1s);
        Stats::AddEndGamePlayerStat(Pelko::Engine::AiLevel(1), won);
    }

    std::optional<StandIn::Services> Services;
    // Declared after Services, on which it is built, so that it is destroyed before them.
    std::optional<StandIn::HttpServer> Server;
};

struct LeaderboardScreenTest : Test {
    // The lambda reads World and MatchesEnded, which are declared before Game and so are
    // initialised by the time Game can call it, even from its own constructor.
    LeaderboardScreenTest()
        : Game({.Prepare = [this](TestApplication& app) {
              // Has to come first: Server is an empty optional until then, and the settings are
              // read from it below.
              World.Start(app.Clock);
              UseLoopbackNetwork(app.Web);
              app.Settings.Overlay(World.Server->SettingsJson());
              MakeSeasonedPlayer(MatchesEnded);
          }})
    {}

    LeaderboardManager& Manager() { return LeaderboardManager::Instance(); }

    void ExpectStatus(Status status, Seconds limit = 120s)
    {
        Game.Expect([&] { return Manager().Info().Status == status; }, "the status " + ToString(status), limit);
    }

    // An item without a "text" property reads as an empty string, since an invalid QVariant
    // converts to one.
    QString Text(const QString& path) { return Game.Get(path).property("text").toString(); }

    /// Ends the editing with Enter, or else by a tap beside the field.
    void Type(const QString& text, bool withEnter = true)
    {
        // Sends one key press per character. The key code is left unknown, as the character itself
        // carries the text.
        for (const QChar character : text)
            Game.PressKey(Qt::Key_unknown, character);
        if (withEnter)
            Game.PressKey(Qt::Key_Return);
        else
            Game.Tap(Game.CentreOf(Game.Get("PseudoChange/ErrorMessage")));
        Game.RunFor(200ms);
    }

    /// The board waits for the player: its buttons take input.
    void WaitForTurn()
    {
        Game.Expect([&] { return BoardDriver::IsAtRest(Game); }, "the player's turn");
    }

    /// Ends the match on the board by giving it up, as the player would.
    void GiveUp()
    {
        // The button takes input only while the board is at rest, so the click has to wait for
        // that.
        WaitForTurn();
        Game.Click("NewGameButton");
        Game.WaitForPopup(PopupEntityId::NewGame);
        Game.Click("NewGame/GiveUpButton");
        Game.Expect([&] { return Game.FrontPopup() == PopupEntityId::None; }, "the next match");
    }

    // With nine matches ended, the one that the board starts is number ten. Declared before Game,
    // whose preparation reads it.
    int MatchesEnded = 9;
    Story World;
    GameApplication Game;
};

TEST_F(LeaderboardScreenTest, TheWholeStoryFromTheTenthMatch)
{
    // The board has started the tenth match, the first that counts.
    Game.WaitForView();
    ExpectStatus(Status::NotInGroup);
    EXPECT_EQ(Stats::GetRealGameStarted(), 10);
    EXPECT_FALSE(Game.IsShown("LeaderboardButton"));
    EXPECT_FALSE(Manager().CanShowLeaderboardHelp());

    GiveUp();
    ExpectStatus(Status::InGroup);
    EXPECT_FALSE(Manager().EndGameScoreAdded()) << "a defeat scores nothing";
    // A defeat is posted all the same: the single request goes with the change from NotInGroup to
    // InGroup, though it adds no point.
    EXPECT_THAT(World.Services->Requests("/Leaderboard/AddScore"), SizeIs(1));
    Game.RunFor(100ms);
    EXPECT_TRUE(Game.IsShown("LeaderboardButton"));
    // Less than a minute of the 3600 s period has gone, so the time left starts with 59.
    EXPECT_THAT(Text("LeaderboardTimeLeft").toStdString(), MatchesRegex("59:[0-5][0-9]"));

    // What the end-of-match popups open once they close.
    MatchLinks::OpenLeaderboardPopupIfDue();
    Game.WaitForPopup(PopupEntityId::LeaderboardTutorial);
    // Opening the tutorial is what marks the welcome and the current period as seen, so it is not
    // due again in this period.
    EXPECT_TRUE(UserDataHelper::LeaderboardWelcomeSeen());
    EXPECT_EQ(UserDataHelper::LeaderboardPeriodSeen(), Manager().Info().CurrentPeriodData.PeriodId);
    EXPECT_FALSE(Manager().CanShowLeaderboardStarted());
    Game.Click("LeaderboardTutorial/NextButton");
    Game.RunFor(500ms);
    Game.Click("LeaderboardTutorial/DoneButton");
    Game.WaitForView(ViewEntityId::Leaderboard);
    Game.WaitForPopup(PopupEntityId::PseudoChange);
    EXPECT_EQ(Text("PseudoChange/NameField"), "") << "cleared for the new name";

    // Two letters are too few. The rule is applied before anything is sent, hence no SetUserName
    // request.
    Type("Zo");
    Game.Expect([&] { return Game.IsShown("PseudoChange/ErrorMessage"); }, "the length rule");
    EXPECT_THAT(World.Services->Requests("/UserProfile/SetUserName"), IsEmpty());
    // Enter has ended the editing, so the field needs the focus again before it can receive keys.
    // Its text is then emptied, or the new name would be added to "Zo".
    Game.Tap(Game.CentreOf(Game.Get("PseudoChange/NameField")));
    Game.RunFor(100ms);
    ASSERT_TRUE(Game.Get("PseudoChange/NameField").hasActiveFocus());
    Game.Get("PseudoChange/NameField").setProperty("text", "");
    // The accent and the markup must reach the row unchanged, as plain characters. This time a tap
    // beside the field ends the editing, the other way to confirm a name.
    Type(u"Zoé <b>Z</b>"_qs, /*withEnter=*/false);
    Game.Expect([&] { return Game.IsShown("PseudoChange/ValidationMessage"); }, "the validation");
    EXPECT_EQ(Game.Get("PinnedRow").property("displayName").toString(), u"Zoé <b>Z</b>"_qs);
    Game.Click("PseudoChange/CloseButton");
    Game.Expect([&] { return Game.FrontPopup() == PopupEntityId::None; }, "no popup");

    // The player's row is pinned in view, and the list shows the group.
    ASSERT_TRUE(Game.IsShown("PinnedRow"));
    auto& list = LeaderboardScreenController::Instance()->List();
    // The six rivals and the player.
    EXPECT_THAT(list.Models(), SizeIs(7));
    EXPECT_EQ(list.Models().at(*list.StickyIdx()).UserId, Manager().UserId());
    Game.Click("PinnedRow/RowButton");
    Game.WaitForPopup(PopupEntityId::PseudoChange);
    Game.Click("PseudoChange/CloseButton");
    Game.Expect([&] { return Game.FrontPopup() == PopupEntityId::None; }, "no popup");

    // The avatar that the player picks becomes the leaderboard's picture.
    const std::size_t pictures = World.Services->Requests("/UserProfile/SetUserPicture").size();
    UserDataHelper::SetAvatarIndex(5);
    ActionManager::Instance().RaiseAction(ActionIdEnum::SelectAvatar);
    // Compared with the count taken before, since earlier steps may have sent a picture already.
    Game.Expect([&] { return World.Services->Requests("/UserProfile/SetUserPicture").size() == pictures + 1; },
                "the new picture");
    EXPECT_THAT(AsText(World.Services->Requests("/UserProfile/SetUserPicture").back().Body), HasSubstr("\"5\""));

    // Back on the board, a won match scores its point.
    Game.Click("Leaderboard/BackButton");
    Game.WaitForView();
    Story::PlayMatch(Game, true);
    EXPECT_TRUE(Manager().EndGameScoreAdded());
    // The defeat gave 0 and the win 1, so the total is exactly 1.
    Game.Expect([&] { return World.Services->TotalScore(Manager().UserId()) == 1; }, "the point");

    // The period ends: a result, and its trophy.
    World.Services->SetScore(Manager().UserId(), 99);
    // Part of the period has already passed, so a jump of its full length lands beyond its end, in
    // the break. The score of 99 was set before the jump, so that it counts for the period that
    // ends.
    Game.Clock.Advance(3600s);
    ExpectStatus(Status::HasResult, 30s);
    EXPECT_THAT(Won(), ElementsAre(Pair(Manager().Info().ResultPeriodData.PeriodId, TrophyModel::Gold)));
    EXPECT_EQ(Text("LeaderboardTimeLeft"), "Results");

    // The result is shown, and acknowledged once the player is back on the board.
    WaitForTurn();
    Game.Click("LeaderboardEntryButton");
    Game.WaitForView(ViewEntityId::Leaderboard);
    // The screen's controller may not exist yet, hence the null check. An empty StickyIdx differs
    // from 0, so the wait also covers a list that has not been filled.
    Game.Expect(
        [&] {
            auto* screen = LeaderboardScreenController::Instance();
            return screen && screen->List().StickyIdx() == 0;
        },
        "the result with the player first");
    EXPECT_EQ(Text("Countdown"), "This season is over");
    // Looking at the result sends nothing; leaving the screen does.
    EXPECT_THAT(World.Services->Requests("/Leaderboard/SetResultDisplayed"), IsEmpty());
    Game.Click("Leaderboard/BackButton");
    Game.WaitForView();
    Game.Expect([&] { return !World.Services->Requests("/Leaderboard/SetResultDisplayed").empty(); },
                "the acknowledgement", 10s);
    // In the break, with the result acknowledged, there is neither a group nor a result, so the
    // button goes too.
    ExpectStatus(Status::None);
    EXPECT_FALSE(Game.IsShown("LeaderboardButton"));

    // The trophy screen unveils it.
    WaitForTurn();
    Game.Click("TrophyButton");
    Game.WaitForView(ViewEntityId::Trophy);
    EXPECT_TRUE(Game.IsShown("Trophy/TrophyUnlock"));
    EXPECT_EQ(Game.Get("Trophy/TrophyList").property("count").toInt(), 1);
    EXPECT_THAT(Won(), SizeIs(1));
    EXPECT_THAT(Game.Log.Errors(), IsEmpty());
}

TEST_F(LeaderboardScreenTest, AGroupOfTenThousandMakesOnlyItsVisibleRows)
{
    Game.WaitForView();
    // Puts the player well past the tenth match, so that the next one counts.
    Stats::SetGameStarted(20);
    ExpectStatus(Status::NotInGroup);
    Story::PlayMatch(Game, true);
    ExpectStatus(Status::InGroup);
    // Scores run from 5 to 54, with 200 rivals on each. The 24 scores above 30 put 4800 rivals
    // ahead of the player, and 200 more tie, so the row lies near the middle of the group.
    for (int rival = 0; rival < 10000; ++rival)
        World.Services->SetScore("rival-" + std::to_string(rival), 5 + rival % 50);
    World.Services->SetScore(Manager().UserId(), 30);
    UserDataHelper::SetLeaderboardWelcomeSeen(true);

    WaitForTurn();
    Game.Click("LeaderboardEntryButton");
    Game.WaitForView(ViewEntityId::Leaderboard);
    auto& list = LeaderboardScreenController::Instance()->List();
    Game.Expect([&] { return list.Models().size() > 10000; }, "the whole group");
    Game.RunFor(200ms);
    // The children of a ListView's content item are the rows that exist, whether in view or not.
    // Fewer than 20 for over 10000 entries shows that rows are made on demand.
    const int made = static_cast<int>(
        qvariant_cast<QQuickItem*>(Game.Get("Leaderboard/List").property("contentItem"))->childItems().size());
    EXPECT_LT(made, 20);

    // The player's row, half-way down the group, is pinned to the edge that it lies beyond, and over itself in view.
    auto& view = Game.Get("Leaderboard/List");
    const auto& pinned = Game.Get("PinnedRow");
    // Measured anew at each call, in the view's coordinates, because scrolling moves the pinned
    // row.
    const auto pinnedAt = [&] { return pinned.mapToItem(&view, QPointF()).y(); };
    const double bottom = view.height() - pinned.height();
    const int me = *list.StickyIdx();
    // The row must be far from both ends; otherwise the three positions checked below could not be
    // told apart.
    ASSERT_GT(me, 4000);
    ASSERT_LT(me, 6000);
    EXPECT_TRUE(Game.IsShown("PinnedRow"));
    EXPECT_DOUBLE_EQ(pinnedAt(), bottom);

    QMetaObject::invokeMethod(&view, "positionViewAtIndex", Q_ARG(int, me), Q_ARG(int, 1 /* ListView.Center */));
    Game.RunFor(100ms);
    EXPECT_GT(pinnedAt(), 100);
    EXPECT_LT(pinnedAt(), bottom - 100);
    QQuickItem* row = nullptr;
    // Gives null for an index whose row does not exist, hence the assertion before its position is
    // read.
    QMetaObject::invokeMethod(&view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, me));
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(pinnedAt(), row->mapToItem(&view, QPointF()).y(), 0.5) << "over its own row";

    QMetaObject::invokeMethod(&view, "positionViewAtEnd");
    Game.RunFor(100ms);
    // At the end of the list the player's row lies above the view, so it is pinned to the top
    // edge.
    EXPECT_DOUBLE_EQ(pinnedAt(), 0);
    // A jump keeps the rows that it left for reuse, but not for ever.
    for (int jump = 0; jump < 10; ++jump) {
        // Steps of 997 go from 0 to 8973, inside the group and too far apart for two stops to
        // share rows.
        QMetaObject::invokeMethod(&view, "positionViewAtIndex", Q_ARG(int, jump * 997), Q_ARG(int, 1));
        Game.RunFor(100ms);
    }
    QMetaObject::invokeMethod(&view, "positionViewAtEnd");
    Game.RunFor(100ms);
    EXPECT_LT(qvariant_cast<QQuickItem*>(view.property("contentItem"))->childItems().size(), 40);
}

TEST_F(LeaderboardScreenTest, AMessageTakesThePlaceOfAListThatCannotBeShownUntilTheNextOpening)
{
    Game.WaitForView();
    ExpectStatus(Status::NotInGroup);
    GiveUp();
    ExpectStatus(Status::InGroup);
    UserDataHelper::SetLeaderboardWelcomeSeen(true);
    // Expects to start on the board with no popup open. The last second gives the service time to
    // answer, so callers can check the outcome at once.
    const auto open = [this] {
        WaitForTurn();
        Game.Click("LeaderboardEntryButton");
        Game.WaitForView(ViewEntityId::Leaderboard);
        Game.RunFor(1s);
    };

    // A slow service: the list's place says that it is loading, until the answer, here a failure, replaces it.
    World.Services->Break("/Leaderboard/GetCurrentGroup", StandIn::Fault::Stall, 1);
    // Off for as long as the stall lasts, and on again after Heal.
    Game.Web.WaitsForNetwork = false;
    open();
    Game.RunFor(9s);
    EXPECT_TRUE(Game.IsShown("Leaderboard/LoadingMessage"));
    World.Services->Heal();
    Game.Web.WaitsForNetwork = true;
    Game.Expect([&] { return Game.IsShown("Leaderboard/LoadingErrorMessage"); }, "the failure");
    EXPECT_FALSE(Game.IsShown("Leaderboard/LoadingMessage"));
    Game.Click("Leaderboard/BackButton");
    Game.WaitForView();

    // The fault is limited to one request, so it needs no Heal and does not reach the next
    // opening.
    World.Services->Break("/Leaderboard/GetCurrentGroup", StandIn::Fault::Unavailable, 1);
    open();
    EXPECT_TRUE(Game.IsShown("Leaderboard/MaintenanceMessage"));
    EXPECT_FALSE(Game.IsShown("Leaderboard/Viewport"));
    Game.Click("Leaderboard/BackButton");
    Game.WaitForView();

    World.Services->Break("/Leaderboard/GetCurrentGroup", StandIn::Fault::Fail, 1);
    open();
    EXPECT_TRUE(Game.IsShown("Leaderboard/LoadingErrorMessage"));
    EXPECT_FALSE(Game.IsShown("Leaderboard/MaintenanceMessage"));
    Game.Click("Leaderboard/BackButton");
    Game.WaitForView();

    // With no fault left the list returns, and no message of the earlier openings stays beside it.
    open();
    EXPECT_TRUE(Game.IsShown("Leaderboard/Viewport"));
    EXPECT_TRUE(Game.IsShown("PinnedRow"));
    for (const char* message : {"LoadingMessage", "LoadingErrorMessage", "MaintenanceMessage", "NoMoreResultMessage"})
        EXPECT_FALSE(Game.IsShown(QString("Leaderboard/") + message)) << message;
}

TEST_F(LeaderboardScreenTest, AResultLeftOnScreenUntilTheNextPeriodLeavesTheNextResultToBeShown)
{
    Game.WaitForView();
    ExpectStatus(Status::NotInGroup);
    UserDataHelper::SetLeaderboardWelcomeSeen(true);
    // Plays one period from joining the group to its result. It expects a period to be running, so
    // the break must be over before it is called again.
    const auto scoreAPeriod = [this] {
        Story::PlayMatch(Game, true);
        ExpectStatus(Status::InGroup);
        World.Services->SetScore(Manager().UserId(), 99);
        Game.Clock.Advance(3600s);
        ExpectStatus(Status::HasResult, 30s);
    };
    const auto acknowledged = [this] { return World.Services->Requests("/Leaderboard/SetResultDisplayed").size(); };
    scoreAPeriod();

    // The player looks at the result until the next period starts, which acknowledges it.
    WaitForTurn();
    Game.Click("LeaderboardEntryButton");
    Game.WaitForView(ViewEntityId::Leaderboard);
    Game.Expect([&] { return Text("Countdown") == "This season is over"; }, "the result");
    Game.Clock.Advance(60s);
    ExpectStatus(Status::NotInGroup, 30s);
    // The start of the next period acknowledges the result while the screen is still open, without
    // the player leaving it.
    Game.Expect([&] { return acknowledged() == 1; }, "the acknowledgement", 10s);
    Game.Click("Leaderboard/BackButton");
    Game.WaitForView();

    scoreAPeriod();
    // Leaves time for a wrong acknowledgement of the second result to arrive before the count is
    // checked.
    Game.RunFor(5s);
    EXPECT_EQ(Manager().Info().Status, Status::HasResult) << "the second result waits to be shown";
    EXPECT_EQ(acknowledged(), 1u);
}

TEST_F(LeaderboardScreenTest, AStalledServiceNeverDelaysTheNextMatch)
{
    Game.WaitForView();
    ExpectStatus(Status::NotInGroup);
    // Measures on the game's clock, from the moment the popup has closed to the start of the next
    // match. The count is read before giving up, as that is what lets the match start.
    const auto timeToNextMatch = [this] {
        const int started = Stats::GetRealGameStarted();
        GiveUp();
        const UtcTime gaveUp = Game.Clock.UtcNow();
        Game.Expect([&] { return Stats::GetRealGameStarted() > started; }, "the next match");
        return Game.Clock.UtcNow() - gaveUp;
    };
    // The yardstick, taken while the services still answer; the stalled run may exceed it by 100
    // ms.
    const auto usual = timeToNextMatch();

    World.Services->Break("/", StandIn::Fault::Stall);
    Game.Web.WaitsForNetwork = false;
    const std::size_t posted = World.Services->Requests("/Leaderboard/AddScore").size();
    EXPECT_LE(timeToNextMatch(), usual + 100ms);
    WaitForTurn();

    // The point is queued, and goes once the service is back.
    World.Services->Heal();
    Game.Web.WaitsForNetwork = true;
    // Two more requests than before the defeat: the stalled attempt was recorded as well, and the
    // second is the one sent again.
    Game.Expect([&] { return World.Services->Requests("/Leaderboard/AddScore").size() >= posted + 2; },
                "the point again", 120s);
}

} // namespace
