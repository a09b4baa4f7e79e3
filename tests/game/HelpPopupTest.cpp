/*
 * Checks how the help popup turns its pages by buttons and swipes, and how the scroll area beneath
 * it queues, reverses and stacks its moves. Most tests open the popup in a running game through a
 * shared fixture, act on it, and then read the page from where the strip has come to rest. The
 * rule that tells a swipe from other drags is tested directly on vectors, and the upright layout
 * on a small QML scene without the game.
 */
#include "game/Navigation/Popups/HelpPopup.h"

#include "game/Game.h"
#include "game/Navigation/Behaviours/DiscreteScrollArea.h"
#include "tests/support/game/GameApplication.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Game {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

/// A swipe of unit length, `degrees` clockwise from straight up.
QPointF SwipeAt(double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    // Here y grows upwards: 0 degrees gives {0, 1} and 90 gives {1, 0}.
    return {std::sin(radians), std::cos(radians)};
}

TEST(HelpPopup, TakesOnlySwipesNearlyAcross)
{
    // The cases close in on the limit from both sides: 71 and 109 degrees lie 19 from level and
    // turn the page, while 69 and 111 lie 21 from it and do not.
    struct Case {
        double Degrees;
        // The change of page: 1 for the next, -1 for the previous, 0 when the drag is no swipe.
        int Move;
    };
    // Clockwise from up: 90 is a swipe to the right, back to the previous page.
    for (const Case test : {Case{90, -1},
                            {-90, 1},
                            {45, 0},
                            {-45, 0},
                            {0, 0},
                            {180, 0},
                            {71, -1},
                            {109, -1},
                            {-71, 1},
                            {-109, 1},
                            {69, 0},
                            {111, 0}})
        EXPECT_EQ(HelpPopup::MoveOf(SwipeAt(test.Degrees) * 300, true), test.Move) << test.Degrees;
    // A drag of no length has no direction and must not turn a page.
    EXPECT_EQ(HelpPopup::MoveOf({0, 0}, true), 0);
}

// The game with its help popup open on the first page, ready for input when the constructor ends.
struct HelpScreen {
    HelpScreen()
    {
        game.WaitForView();
        game.Click("HelpButton");
        game.WaitForPopup(PopupEntityId::Help);
        // The wait is for the second button because the first is disabled while its own page is
        // shown.
        game.Expect([this] { return game.CanPress("Help/PageButton1"); }, "the help to open");
        area = &game.Get<DiscreteScrollArea>("Help/Carousel");
    }

    /// The page that the strip rests on, once every move is done.
    int RestingPage()
    {
        game.Expect([this] { return !area->IsSwiping(); }, "the pages to come to rest");
        game.RunFor(1s);
        const QQuickItem& pages = game.Get("Help/Pages");
        // The first page's offset tells how far the strip has moved: with pages 540 wide, an x of
        // -1080 means page 2.
        const double x = pages.childItems().front()->x();
        // The remainder is the distance to the nearest whole page, so a strip stopped halfway
        // fails here instead of being rounded to a page below.
        EXPECT_DOUBLE_EQ(std::remainder(x, pages.width()), 0) << "between two pages";
        return static_cast<int>(std::lround(-x / pages.width()));
    }

    void Swipe(QPointF designDelta)
    {
        const QPointF centre = game.CentreOf(game.Get("Help/Pages"));
        // Turns design units into those of the window. A delta of 400 becomes a drag of 200, from
        // 100 left of the centre to 100 right of it.
        const double scale = 540.0 / 1080;
        game.Drag(centre - designDelta * scale / 2, centre + designDelta * scale / 2, 4);
    }

    GameApplication game{{.Prepare = GameApplication::PastTheTutorials}};
    // Belongs to the popup and not to this struct. The test that closes and reopens the help looks
    // the carousel up again instead of using this pointer.
    DiscreteScrollArea* area = nullptr;
};

TEST(HelpPopup, GoesToThePageOfEachButtonAndDisablesThatButton)
{
    HelpScreen help;
    EXPECT_FALSE(help.game.CanPress("Help/PageButton0"));
    help.game.Click("Help/PageButton3");
    EXPECT_EQ(help.RestingPage(), 3);
    EXPECT_FALSE(help.game.CanPress("Help/PageButton3"));
    EXPECT_TRUE(help.game.CanPress("Help/PageButton0"));
    help.game.Click("Help/PageButton1");
    EXPECT_EQ(help.RestingPage(), 1);
}

TEST(HelpPopup, APageButtonLandsOnItsPageWhileMovesAreQueued)
{
    HelpScreen help;
    help.game.Click("Help/PageButton4");
    // One step sets the first move going, so that the second button is pressed in the middle of
    // it.
    help.game.Step();
    ASSERT_TRUE(help.area->IsSwiping());
    help.game.Click("Help/PageButton2");
    // The target changes with the press itself, before the strip has got there.
    EXPECT_EQ(help.area->NextItem(), 2);
    EXPECT_EQ(help.RestingPage(), 2);
    // Neither press waits for the strip to rest, and the later one decides the page.
    help.game.Click("Help/PageButton5");
    help.game.Click("Help/PageButton0");
    EXPECT_EQ(help.RestingPage(), 0);
}

TEST(HelpPopup, SwipesMoveOnePageWithinTheRange)
{
    HelpScreen help;
    help.Swipe({400, 0});
    EXPECT_EQ(help.RestingPage(), 0) << "no page before the first";
    help.Swipe({-400, 0});
    // Sent without waiting for the first swipe to come to rest; both must count, which gives page
    // 2.
    help.Swipe({-400, 0});
    EXPECT_EQ(help.RestingPage(), 2);
    // This drag lies 45 degrees from level, well outside the range taken as a swipe.
    help.Swipe({-300, -300});
    EXPECT_EQ(help.RestingPage(), 2) << "a diagonal is no swipe";
    help.Swipe({400, 0});
    EXPECT_EQ(help.RestingPage(), 1);
    help.game.Click("Help/PageButton5");
    EXPECT_EQ(help.RestingPage(), 5);
    help.Swipe({-400, 0});
    EXPECT_EQ(help.RestingPage(), 5) << "no page after the last";
}

TEST(DiscreteScrollArea, AMoveAgainstTheOneUnderWayTurnsItBack)
{
    HelpScreen help;
    help.area->ScrollItem(1, false);
    help.area->ScrollItem(-1, false);
    help.game.Step();
    EXPECT_FALSE(help.area->IsSwiping()) << "the two moves cancel in the queue";

    // Unlike the pair above, this move gets two steps to leave the queue and start, so the
    // opposite one meets a strip already in motion.
    help.area->ScrollItem(1, false);
    help.game.Step();
    help.game.Step();
    ASSERT_TRUE(help.area->IsSwiping());
    help.area->ScrollItem(-1, false);
    help.game.Step();
    EXPECT_EQ(help.area->CurrentItem(), 0) << "turned back at once";
    EXPECT_EQ(help.RestingPage(), 0);
}

TEST(DiscreteScrollArea, StacksUprightPagesUpwards)
{
    // The QML below can name DiscreteScrollArea only once the type is registered.
    RegisterTypes();
    HeadlessApplication app;
    // The three pages are given no position or size here, so any distance between them comes from
    // the scroll area.
    QQuickItem* root = app.Show(R"(Item {
        width: 100; height: 100
        Item { id: viewport; objectName: "Viewport"; width: 100; height: 100
            Item { id: strip; objectName: "Strip"; Item {} Item {} Item {} }
        }
        DiscreteScrollArea { objectName: "Area"; direction: DiscreteScrollArea.Vertical; panelsCount: 3
            itemsRootRectTransform: viewport; itemsRectTransform: strip }
    })");
    auto& area = *root->findChild<DiscreteScrollArea*>("Area");
    const auto* viewport = root->findChild<QQuickItem*>("Viewport");
    const QList<QQuickItem*> pages = root->findChild<QQuickItem*>("Strip")->childItems();
    // A page counts as shown when its top left corner meets the viewport's, within a tiny
    // tolerance for rounding; -1 means that none does.
    const auto shownPage = [&] {
        for (qsizetype page = 0; page < pages.size(); ++page)
            if (QPointF corner = pages[page]->mapToItem(viewport, QPointF()); corner.manhattanLength() < 1e-6)
                return static_cast<int>(page);
        return -1;
    };

    area.Initialize(0);
    area.EnableScroll(true);
    EXPECT_EQ(shownPage(), 0);
    // In Qt Quick y grows downwards, so the smaller value is the higher place.
    EXPECT_LT(pages[1]->y(), pages[0]->y()) << "the next page lies above";
    // Both moves are asked for before any time passes, and neither may be lost.
    area.ScrollItem(1, false);
    area.ScrollItem(1, false);
    app.RunFor(1s);
    EXPECT_EQ(shownPage(), 2);
}

TEST(HelpPopup, ClosesByItsButtonAndOpensAgainOnTheFirstPage)
{
    HelpScreen help;
    help.game.Click("Help/PageButton2");
    // Called only to wait: the help has to be closed while it rests on a page other than the
    // first, or the last check would prove nothing.
    help.RestingPage();
    help.game.Click("Help/CloseButton");
    help.game.Expect([&] { return help.game.FrontPopup() == PopupEntityId::None; }, "the help to close");
    help.game.Click("HelpButton");
    help.game.WaitForPopup(PopupEntityId::Help);
    EXPECT_EQ(help.game.Get<DiscreteScrollArea>("Help/Carousel").CurrentItem(), 0);
}

} // namespace
} // namespace Game
