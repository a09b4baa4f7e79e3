/*
 * Checks the drawn trophy by itself and then the screen that lists the trophies. TrophyPicture
 * shows one trophy in a bare scene and reads back which parts, metal and placing it got for a
 * period and a level. TrophyScreen starts a whole game with trophies already won, and its Open has
 * to run before the list can be looked at. The later tests follow a player from the dot on the
 * entry through the unveiling to a list whose rows are reused while it scrolls.
 */
#include "game/Game.h"
#include "game/Leaderboard/RandomTrophyBehaviour.h"
#include "game/Trophies/TrophyManager.h"
#include "game/Trophies/TrophyScreenController.h"
#include "game/UserData/UserDataHelper.h"
#include "libs/gameservices/leaderboard/Seasons.h"
#include "tests/support/game/BoardDriver.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace Testing;

// What one configured trophy looks like, taken by value so that it can be compared after the same
// item has been drawn again or the application relaunched. Parts holds the names in the order
// stand, cup, left handle, right handle, gem.
struct Drawing {
    QStringList Parts;
    QColor Metal;
    bool IsRightMirrored = false;
    double GemScale = 0;

    friend bool operator==(const Drawing&, const Drawing&) = default;
};

struct TrophyPicture : testing::Test {
    TrophyPicture()
    {
        RegisterTypes();
        ShowTrophy();
    }

    // Runs again after a relaunch, since root and trophy point into the scene that was shown
    // before it.
    void ShowTrophy()
    {
        root = app.Show(R"(import "widgets"; RandomTrophy { width: 660 })");
        trophy = qobject_cast<RandomTrophyBehaviour*>(root);
    }

    // Gives null when the property holds no item, so the names passed in have to match those of
    // the behaviour.
    QQuickItem* Part(const char* property) const { return trophy->property(property).value<QQuickItem*>(); }

    // Configures the one shown trophy anew, so the items that Part returns afterwards belong to
    // the last drawing. The date is left empty, as the tests vary the period and the level alone.
    Drawing Draw(std::int64_t periodId, std::uint8_t level) const
    {
        trophy->Configure({{}, periodId, level});
        Drawing drawing;
        for (const char* part : {"stand", "cup", "leftHandle", "rightHandle", "gem"})
            drawing.Parts << Part(part)->property("name").toString();
        drawing.Metal = Part("cup")->property("tint").value<QColor>();
        drawing.IsRightMirrored = Part("rightHandle")->property("mirror").toBool();
        drawing.GemScale = Part("gem")->scale();
        return drawing;
    }

    HeadlessApplication app;
    QQuickItem* root = nullptr;
    RandomTrophyBehaviour* trophy = nullptr;
};

TEST_F(TrophyPicture, DrawsTheSamePartsForAPeriodOnEveryRun)
{
    // A copy of the shared generator, taken before the first drawing. If drawing took numbers from
    // the shared one, its next bits would no longer equal those of the copy, and showing a trophy
    // would change the game's other random choices.
    const Platform::Random shared = Platform::SharedRandom();
    const Drawing first = Draw(0x1'0000'0007, 0);
    // 0x1'0000'0007 and 7 agree in their low 32 bits, and the drawing follows those bits alone.
    EXPECT_EQ(Draw(7, 0), first);
    EXPECT_EQ(Platform::SharedRandom().NextBits(), Platform::Random(shared).NextBits());

    // The handles are a pair, and the parts differ from period to period.
    EXPECT_EQ(first.Parts[2], first.Parts[3]);
    EXPECT_TRUE(first.IsRightMirrored);
    std::set<QStringList> kinds;
    for (std::int64_t period = 0; period < 40; ++period)
        kinds.insert(Draw(period, 0).Parts);
    // Forty periods need not give forty different trophies, as two may draw the same parts; more
    // than half have to differ.
    EXPECT_GT(kinds.size(), 20U);

    app.Relaunch();
    ShowTrophy();
    EXPECT_EQ(Draw(7, 0), first);
}

TEST_F(TrophyPicture, TakesTheMetalOfItsLevelAndStandsTheCupOnItsStand)
{
    const QColor gold = Draw(1, 0).Metal;
    const QColor silver = Draw(1, 1).Metal;
    const QColor bronze = Draw(1, 2).Metal;
    // A level past the last metal falls back to bronze.
    EXPECT_EQ(Draw(1, 9).Metal, bronze);
    EXPECT_NE(gold, silver);
    EXPECT_NE(silver, bronze);

    for (std::int64_t period = 0; period < 12; ++period) {
        Draw(period, period % 3);
        const QRectF stand = Part("stand")->mapRectToItem(root, {{}, Part("stand")->size()});
        const QRectF cup = Part("cup")->mapRectToItem(root, {{}, Part("cup")->size()});
        // The cup sinks 8 units into the stand, whatever the sizes of the parts that the period
        // draws. Coordinates grow downwards, so the cup's bottom lies below the stand's top.
        EXPECT_NEAR(cup.bottom(), stand.top() + 8, 0.01);
        EXPECT_NEAR(cup.center().x(), root->width() / 2, 0.01);
        EXPECT_NEAR(stand.bottom(), root->height(), 0.01);
    }
}

/// A game whose player has played before and won `count` trophies, one a week, and seen all but `unseen` of them.
struct TrophyScreen {
    // The trophies get the period ids 0 to count - 1, so the highest id is the latest. The seen
    // count is written directly: with 2 trophies and 1 unseen it is 1, and the game finds one new
    // trophy when it starts.
    TrophyScreen(int count, int unseen)
        : game({.Prepare = [count, unseen](TestApplication& app) {
              using namespace std::chrono;
              GameApplication::PastTheTutorials(app);
              Platform::Prefs().SetInt("TrophySeenCount", count - unseen);
              for (int week = 0; week < count; ++week)
                  TrophyManager::Instance().Gain({.Id = week, .StartDate = sys_days(2026y / 1 / 5) + weeks(week)}, "2");
          }})
    {
        game.Expect([this] { return BoardDriver::IsAtRest(game); }, "the player's turn");
    }

    // Sets the adapter, which is null until then, so ShownRows and the checks of the rows need
    // this call first. Opening the screen again looks the adapter up again.
    void Open()
    {
        game.Click("TrophyButton");
        game.WaitForView(ViewEntityId::Trophy);
        adapter = Platform::FindFirst<TrophiesListAdapter>(game.FindItem("Trophy"));
    }

    /// Which places of each shown row hold a trophy.
    std::vector<std::string> ShownRows() const
    {
        std::vector<std::string> rows;
        for (Platform::RecycledRow* row : adapter->VisibleRows()) {
            std::string places;
            // A row has its three places even when it is not full, and the spare ones are hidden,
            // so a last row with one trophy reads "T--".
            for (auto* place : Platform::FindAll<TrophyUnlockedElementBehaviour>(row->Content()))
                places += place->isVisible() ? 'T' : '-';
            rows.push_back(places);
        }
        return rows;
    }

    GameApplication game;
    TrophiesListAdapter* adapter = nullptr;
};

TEST(TrophyScreenTest, ShowsTheTrophiesThreeARow)
{
    TrophyScreen screen(4, 0);
    EXPECT_FALSE(screen.game.IsShown("TrophyEntry/TrophyDot"));
    screen.Open();
    EXPECT_THAT(screen.ShownRows(), testing::ElementsAre("TTT", "T--"));
    EXPECT_FALSE(screen.game.IsShown("Trophy/NoTrophy"));
    EXPECT_FALSE(screen.game.IsShown("Trophy/TrophyUnlock"));
    // The list counts rows and not trophies: 4 trophies make a row of 3 and a row of 1.
    EXPECT_EQ(screen.game.Get("Trophy/TrophyList").property("count").toInt(), 2);
}

TEST(TrophyScreenTest, ShowsHowToWinOneWhenThereIsNone)
{
    TrophyScreen screen(0, 0);
    EXPECT_FALSE(screen.game.IsShown("TrophyEntry"));
    // Without a trophy the entry is hidden until the leaderboard's welcome has been seen; the step
    // lets the game take up the change before the click.
    UserDataHelper::SetLeaderboardWelcomeSeen(true);
    screen.game.Step();
    screen.Open();
    EXPECT_TRUE(screen.game.IsShown("Trophy/NoTrophy"));
    EXPECT_TRUE(screen.ShownRows().empty());
}

TEST(TrophyScreenTest, UnveilsANewTrophyOnce)
{
    TrophyScreen screen(2, 1);
    EXPECT_TRUE(screen.game.IsShown("TrophyEntry/TrophyDot"));
    screen.Open();
    EXPECT_TRUE(screen.game.IsShown("Trophy/TrophyUnlock"));
    // The trophy counts as seen once the screen is open, while the unveiling still runs, so
    // leaving early does not bring it back.
    EXPECT_EQ(Platform::Prefs().GetInt("TrophySeenCount"), 2);
    const auto* unveiled = Platform::FindFirst<RandomTrophyBehaviour>(screen.game.FindItem("Trophy/TrophyUnlock"));
    const auto* latest = Platform::FindFirst<RandomTrophyBehaviour>(screen.adapter->RowOf(0)->Content());
    // The unveiled trophy and the first one in the list are separate items, and the same cup in
    // both shows that the newest trophy is the one unveiled.
    EXPECT_EQ(unveiled->property("cup").value<QQuickItem*>()->property("name"),
              latest->property("cup").value<QQuickItem*>()->property("name"));

    screen.game.RunFor(4s);
    EXPECT_FALSE(screen.game.IsShown("Trophy/TrophyUnlock"));
    EXPECT_FALSE(screen.game.IsShown("TrophyEntry/TrophyDot"));
    screen.game.Click("Trophy/BackButton");
    screen.game.WaitForView();
    screen.Open();
    EXPECT_FALSE(screen.game.IsShown("Trophy/TrophyUnlock"));
}

TEST(TrophyScreenTest, ScrollsAThousandTrophiesWithOnlyTheVisibleRowsMade)
{
    TrophyScreen screen(1000, 0);
    screen.Open();
    // 333 full rows hold 999 trophies, and the last one needs row 334.
    EXPECT_EQ(screen.adapter->ItemCount(), 334);
    const int visible = static_cast<int>(screen.ShownRows().size());
    EXPECT_LE(screen.adapter->RowsMade(), visible + 1);

    QQuickItem& list = screen.game.Get("Trophy/TrophyList");
    const QPointF centre = screen.game.CentreOf(list);
    // Each flick drags 600 units upwards, which moves the list towards the older trophies.
    for (int flick = 0; flick < 6; ++flick) {
        screen.game.Drag(centre + QPointF(0, 300), centre - QPointF(0, 300), 6);
        screen.game.RunFor(0.5s);
    }
    EXPECT_GT(screen.adapter->VisibleRows().front()->ItemIndex(), 10);
    // Walks to the end in steps so that rows on the way are shown and reused, and reads the
    // content height anew each time round. The bound on RowsMade below would break if scrolling
    // made new rows instead of reusing those that left the view.
    for (double y = 0; y < list.property("contentHeight").toDouble(); y += 100) {
        list.setProperty("contentY", y);
        screen.game.Step();
    }
    EXPECT_EQ(screen.ShownRows().back(), "T--");
    EXPECT_LE(screen.adapter->RowsMade(), visible + 2);
}

} // namespace
} // namespace Game
