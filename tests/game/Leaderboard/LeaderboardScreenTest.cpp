#include "game/Leaderboard/ITrophyStore.h"
#include "game/Leaderboard/LeaderboardManager.h"
#include "game/Leaderboard/LeaderboardScreenController.h"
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

struct Trophies final : ITrophyStore {
    bool Owned(std::int64_t periodId) const override { return Won.contains(periodId); }
    void Gain(const Tamrin::GameServices::Leaderboard::Period& period, const std::string& reward) override
    {
        if (!reward.empty())
            Won.emplace(period.Id, reward);
    }
    std::map<std::int64_t, std::string> Won;
};

/// The services, on the clock of the game.
struct Story {
    void Start(const IClock& clock)
    {
        if (!Services)
            Server.emplace(Services.emplace(clock, StandIn::Options{.Period = 3600s, .Break = 60s, .Rivals = 6}));
    }

    static void PlayMatch(TestApplication& app, bool won)
    {
        Stats::AddStartGamePlayerStat();
        app.RunFor(1s);
        Stats::AddEndGamePlayerStat(Pelko::Engine::AiLevel(1), won);
    }

    std::optional<StandIn::Services> Services;
    std::optional<StandIn::HttpServer> Server;
};

struct LeaderboardScreenTest : Test {
    LeaderboardScreenTest()
        : Game({.Prepare =
                    [this](TestApplication& app) {
                        World.Start(app.Clock);
                        UseLoopbackNetwork(app.Web);
                        app.Settings.Overlay(World.Server->SettingsJson());
                        Stats::SetGameStarted(GamesStarted);
                        GameApplication::PastTheTutorials(app);
                    },
                .Start = [this] { Application::Current().Add<ITrophyStore>(std::shared_ptr<ITrophyStore>(Trophies)); }})
    {}

    LeaderboardManager& Manager() { return LeaderboardManager::Instance(); }

    /// The board has started its match, and its popins and popups no longer cover the screen.
    void WaitForPlayersTurn()
    {
        Game.Expect([this] { return BoardDriver::IsAtRest(Game); }, "the player's turn");
    }

    void ExpectStatus(Status status, Seconds limit = 120s)
    {
        Game.Expect([&] { return Manager().Info().Status == status; }, "the status " + ToString(status), limit);
    }

    QString Text(const QString& path) { return Game.Get(path).property("text").toString(); }

    void Type(const QString& text)
    {
        for (const QChar character : text)
            Game.PressKey(Qt::Key_unknown, character);
        Game.PressKey(Qt::Key_Return);
        Game.RunFor(200ms);
    }

    // The board starts the ninth match as the game opens.
    int GamesStarted = 8;
    std::shared_ptr<Trophies> Trophies = std::make_shared<struct Trophies>();
    Story World;
    GameApplication Game;
};

TEST_F(LeaderboardScreenTest, TheWholeStoryFromTheTenthMatch)
{
    WaitForPlayersTurn();
    ExpectStatus(Status::WaitForMinLevel);
    EXPECT_FALSE(Game.IsShown("LeaderboardButton"));

    Story::PlayMatch(Game, true);
    ExpectStatus(Status::InGroup);
    Game.RunFor(100ms);
    EXPECT_TRUE(Game.IsShown("LeaderboardButton"));
    EXPECT_THAT(Text("LeaderboardTimeLeft").toStdString(), MatchesRegex("59:[0-5][0-9]"));
    ASSERT_TRUE(Manager().CanShowLeaderboardHelp());

    Game.OpenPopup(PopupEntityId::LeaderboardTutorial);
    EXPECT_TRUE(UserDataHelper::LeaderboardWelcomeSeen());
    EXPECT_EQ(UserDataHelper::LeaderboardPeriodSeen(), Manager().Info().CurrentPeriodData.PeriodId);
    EXPECT_FALSE(Manager().CanShowLeaderboardStarted());
    Game.Click("LeaderboardTutorial/NextButton");
    Game.RunFor(500ms);
    Game.Click("LeaderboardTutorial/DoneButton");
    Game.WaitForView(ViewEntityId::Leaderboard);
    Game.WaitForPopup(PopupEntityId::PseudoChange);
    EXPECT_EQ(Text("PseudoChange/NameField"), "") << "cleared for the new name";

    Type("Zo");
    Game.Expect([&] { return Game.IsShown("PseudoChange/ErrorMessage"); }, "the length rule");
    EXPECT_THAT(World.Services->Requests("/UserProfile/SetUserName"), IsEmpty());
    Game.Tap(Game.CentreOf(Game.Get("PseudoChange/NameField")));
    Game.RunFor(100ms);
    ASSERT_TRUE(Game.Get("PseudoChange/NameField").hasActiveFocus());
    Game.Get("PseudoChange/NameField").setProperty("text", "");
    Type(u"Zoé <b>Z</b>"_qs);
    Game.Expect([&] { return Game.IsShown("PseudoChange/ValidationMessage"); }, "the validation");
    EXPECT_EQ(Game.Get("PinnedRow").property("displayName").toString(), u"Zoé <b>Z</b>"_qs);
    Game.Click("PseudoChange/CloseButton");
    Game.Expect([&] { return Game.FrontPopup() == PopupEntityId::None; }, "no popup");

    // The player's row is pinned in view, and the list shows the group.
    ASSERT_TRUE(Game.IsShown("PinnedRow"));
    auto& list = LeaderboardScreenController::Instance()->List();
    EXPECT_THAT(list.Models(), SizeIs(7));
    EXPECT_EQ(list.Models().at(*list.StickyIdx()).UserId, Manager().UserId());

    // The period ends: a result, then a trophy that waits for the screen.
    World.Services->SetScore(Manager().UserId(), 99);
    Game.Clock.Advance(3600s);
    ExpectStatus(Status::HasResult, 30s);
    EXPECT_THAT(Trophies->Won, ElementsAre(Pair(Manager().Info().ResultPeriodData.PeriodId, "1")));
    Game.Click("Leaderboard/BackButton");
    Game.WaitForView();
    EXPECT_EQ(Text("LeaderboardTimeLeft"), "Results");

    // The result is shown, and acknowledged once the player is back on the board.
    Game.Click("LeaderboardEntryButton");
    Game.WaitForView(ViewEntityId::Leaderboard);
    Game.Expect(
        [&] {
            auto* screen = LeaderboardScreenController::Instance();
            return screen && screen->List().StickyIdx() == 0;
        },
        "the result with the player first");
    EXPECT_EQ(Text("Countdown"), "This round is over");
    EXPECT_THAT(World.Services->Requests("/Leaderboard/SetResultDisplayed"), IsEmpty());
    Game.Click("Leaderboard/BackButton");
    Game.WaitForView();
    Game.Expect([&] { return !World.Services->Requests("/Leaderboard/SetResultDisplayed").empty(); },
                "the acknowledgement", 10s);
    ExpectStatus(Status::None);
    EXPECT_FALSE(Game.IsShown("LeaderboardButton"));
    EXPECT_THAT(Trophies->Won, SizeIs(1));
    EXPECT_THAT(Game.Log.Errors(), IsEmpty());
}

TEST_F(LeaderboardScreenTest, AGroupOfTenThousandMakesOnlyItsVisibleRows)
{
    WaitForPlayersTurn();
    Stats::SetGameStarted(20);
    ExpectStatus(Status::NotInGroup);
    Story::PlayMatch(Game, true);
    ExpectStatus(Status::InGroup);
    for (int rival = 0; rival < 10000; ++rival)
        World.Services->SetScore("rival-" + std::to_string(rival), 5 + rival % 50);
    UserDataHelper::SetLeaderboardWelcomeSeen(true);

    Game.Click("LeaderboardEntryButton");
    Game.WaitForView(ViewEntityId::Leaderboard);
    auto& list = LeaderboardScreenController::Instance()->List();
    Game.Expect([&] { return list.Models().size() > 10000; }, "the whole group");
    Game.RunFor(200ms);
    const auto& view = Game.Get("Leaderboard/List");
    const int made = static_cast<int>(qvariant_cast<QQuickItem*>(view.property("contentItem"))->childItems().size());
    EXPECT_LT(made, 20);
    EXPECT_TRUE(Game.IsShown("PinnedRow")) << "at the bottom, since the player is last";
}

} // namespace
