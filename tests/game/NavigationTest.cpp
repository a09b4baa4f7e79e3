/*
 * Drives the navigation manager in a running game through its less common paths: undeclared ids,
 * scenes that fail to load, and popups that are queued, paused or follow each other. Each test
 * opens something, advances the game by frames or seconds, then checks what is in front and
 * whether a new request still works. Load failures are produced by changing the address in the
 * scene's own definitions after the game has started.
 */
#include "game/Navigation/Bindings.h"
#include "game/Navigation/Managers/ManagerAsyncHelpers.h"
#include "game/Navigation/Managers/NavigationManager.h"
#include "tests/support/game/BoardDriver.h"
#include "tests/support/game/GameApplication.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

/// Points the scene's definition of `id` at a scene that does not exist, as a missing or broken file would.
template <typename Definition, typename Id>
void BreakAddress(Id id, const char* idProperty)
{
    // Counts the definitions that were really changed. `setProperty` returns true only for a
    // declared property that took the value, so a misspelt or missing `address` leaves the count
    // at 0, and a second definition with the same id makes it 2.
    int broken = 0;
    for (Definition* definition : NavigationManager::Instance()->findChildren<Definition*>())
        if (definition->property(idProperty).template value<Id>() == id)
            broken += definition->setProperty("address", "NoSuchScene") ? 1 : 0;
    ASSERT_EQ(broken, 1);
}

TEST(NavigationManager, RefusesIdsThatTheSceneDoesNotDeclare)
{
    GameApplication game;
    game.WaitForView();
    NavigationManager& navigation = *NavigationManager::Instance();
    // Caught by hand rather than with EXPECT_THROW, so that the message can be compared too.
    try {
        navigation.Open(PopupEntityId::None);
        ADD_FAILURE() << "It opened a popup that does not exist.";
    } catch (const Platform::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "PopupEntity None not found.");
    }
    EXPECT_THROW(navigation.Open(ViewEntityId::None, false, false), Platform::InvalidOperationException);
    // A refused request must not leave a popup behind, not even a queued one.
    EXPECT_FALSE(navigation.PopupManager().HasPopup());
}

TEST(NavigationManager, AScreenThatFailsToLoadLeavesTheBoardCurrentAndUsable)
{
    GameApplication game{{.Prepare = GameApplication::PastTheTutorials}};
    game.Expect([&] { return BoardDriver::IsAtRest(game); }, "the player's turn");
    NavigationManager& navigation = *NavigationManager::Instance();
    // Must come before `Open`, which is then given the broken address.
    BreakAddress<AddressableViewDefinitionImpl>(ViewEntityId::Trophy, "viewId");
    navigation.Open(ViewEntityId::Trophy, false, false);
    game.RunFor(1s);
    EXPECT_EQ(game.Log.Errors().size(), 1);
    EXPECT_EQ(navigation.CurrentView(), ViewEntityId::Home);
    // The failed view leaves no entry in the history: only the home view is there.
    EXPECT_EQ(navigation.ViewManager().History().size(), 1);
    EXPECT_EQ(navigation.ViewManager().ViewState().NavigationState, Navigation::NavigationState::ReadyToTransit);
    // Opening a popup proves that navigation is not stuck in the unfinished transition.
    game.OpenPopup(PopupEntityId::Options);
}

TEST(NavigationManager, TheBackgroundFadesInBehindPopupsAndStaysBetweenTwo)
{
    GameApplication game;
    game.WaitForView();
    QQuickItem& background = game.Get<QQuickItem>("PopupBackground");
    EXPECT_FALSE(background.isVisible());

    NavigationManager::Instance()->Open(PopupEntityId::Options);
    game.Step();
    game.Step();
    EXPECT_TRUE(background.isVisible());
    EXPECT_TRUE(background.isEnabled());
    game.WaitForPopup(PopupEntityId::Options);
    // The wait starts before the click, so the close cannot happen unobserved.
    auto closed = ManagerAsyncHelpers::WaitForPopupClosedAsync(NavigationManager::Instance(), PopupEntityId::Options);
    game.Click("Options/CloseButton");
    game.Await(std::move(closed), 2s);

    // The next popup comes while the background fades: it never goes.
    bool wasHidden = false;
    NavigationManager::Instance()->Open(PopupEntityId::Options);
    // Checked at every frame, since a background that vanished for a single frame would be visible
    // again by the end.
    for (int frame = 0; frame < 30; ++frame) {
        game.Step();
        wasHidden = wasHidden || !background.isVisible();
    }
    EXPECT_FALSE(wasHidden);

    game.WaitForPopup(PopupEntityId::Options);
    game.Click("Options/CloseButton");
    game.Expect([&] { return !background.isVisible(); }, "the background to go", 2s);
    EXPECT_FALSE(background.isEnabled());
}

TEST(NavigationManager, WaitsForNoPopupAlsoWhileOneIsOnlyQueued)
{
    GameApplication game;
    game.WaitForView();
    NavigationManager& navigation = *NavigationManager::Instance();
    navigation.Open(PopupEntityId::Options);
    // Requested in the same frame as `Open`, before the popup can be in front. A check that looked
    // only at the shown popup would complete at once.
    auto none = navigation.WaitForNoPopup();
    game.Step();
    EXPECT_FALSE(none.IsDone());
    game.WaitForPopup(PopupEntityId::Options);
    game.Click("Options/CloseButton");
    game.Await(std::move(none), 2s);
    EXPECT_EQ(game.FrontPopup(), PopupEntityId::None);
}

TEST(NavigationManager, APopupThatCannotLoadIsReportedClosedAndThePausedOneComesBack)
{
    GameApplication game;
    game.WaitForView();
    NavigationManager& navigation = *NavigationManager::Instance();
    game.OpenPopup(PopupEntityId::Options);
    BreakAddress<AddressablePopupDefinitionImpl>(PopupEntityId::ErrorNoAd, "popupId");
    // Subscribed before the popup is opened. Whoever waits for the close must be released even
    // though this popup never appears.
    auto closed = ManagerAsyncHelpers::WaitForPopupClosedAsync(&navigation, PopupEntityId::ErrorNoAd);
    navigation.Open(PopupEntityId::ErrorNoAd);
    game.RunFor(1s);
    EXPECT_EQ(game.Log.Errors().size(), 1);
    EXPECT_TRUE(closed.IsDone());
    // `Options` was in front before the failed popup and has to be there again, with its button
    // working.
    EXPECT_EQ(game.FrontPopup(), PopupEntityId::Options);
    game.Click("Options/CloseButton");
    game.Expect([&] { return game.FrontPopup() == PopupEntityId::None; }, "no popup", 2s);
}

} // namespace
} // namespace Game
