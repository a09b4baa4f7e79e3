/*
 * Checks single widgets in small QML scenes, without the game around them. Each test writes its
 * scene as text, wires the widgets by id, and then drives them by clicks, by calls or by setting
 * properties. Widgets shows the scene and records the actions raised from then on, so a test can
 * compare both what is shown and what the rest of the game would have been told.
 */
#include "game/Game.h"
#include "game/Navigation/Managers/ActionManager.h"
#include "game/Runtime/ScoreAnimator.h"
#include "game/UI/ImprovedToggle.h"
#include "game/UI/RewardedAndCountButtonBehaviour.h"
#include "game/UI/XorCheckBoxButton.h"
#include "platform/scene/Items.h"
#include "tests/support/scene/HeadlessApplication.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace Testing;
using testing::ElementsAre;

// The scene, and the actions raised since it was shown, in their order and with repeats.
struct Widgets {
    explicit Widgets(const QString& qml)
    {
        RegisterTypes();
        Root = App.Show(qml);
        // Subscribed after Show, so an action raised while the scene is being made is not
        // recorded.
        listening_ = ActionManager::Instance().OnRaisedAction.Subscribe(
            [this](ActionIdEnum action) { Raised.push_back(action); });
    }

    // The name has to be the objectName of an object of type T below the root, as the result of
    // the search is dereferenced at once.
    template <typename T>
    T& Find(const char* name)
    {
        return *Root->findChild<T*>(name);
    }

    HeadlessApplication App;
    QQuickItem* Root = nullptr;
    std::vector<ActionIdEnum> Raised;

private:
    // Declared last and so destroyed first, before Raised, which its handler writes to, and before
    // App.
    Platform::Subscription listening_;
};

TEST(ImprovedToggle, RaisesItsActionsOnlyForTheUsersChanges)
{
    Widgets widgets(R"(Item {
        Button { id: button; objectName: "Button"; width: 100; height: 100 }
        ImprovedToggle { id: toggle; objectName: "Toggle"; button: button }
        ActionIdToggle { toggle: toggle; actionIdToggleOn: ActionIdEnum.ToggleSoundOn;
                         actionIdToggleOff: ActionIdEnum.ToggleSoundOff } })");
    auto& toggle = widgets.Find<ImprovedToggle>("Toggle");
    // Sets the starting state without raising an action; otherwise showing a saved setting would
    // look like a change of it.
    toggle.Initialize(true);
    widgets.App.Step();
    EXPECT_TRUE(widgets.Raised.empty());

    widgets.App.Click("Button");
    EXPECT_FALSE(toggle.IsOn());
    // The click has already turned the toggle off, so this call changes nothing and raises
    // nothing. The next one does change it, and raises the action for on although no click was
    // made.
    toggle.Toggle(false);
    toggle.Toggle(true);
    EXPECT_THAT(widgets.Raised, ElementsAre(ActionIdEnum::ToggleSoundOff, ActionIdEnum::ToggleSoundOn));
}

TEST(XorCheckBoxButton, TheGroupChecksTheClickedIndexAndRaisesItsActionAgainWhenClickedTwice)
{
    Widgets widgets(R"(Item {
        Button { id: a; objectName: "A"; width: 100; height: 100 }
        Button { id: b; objectName: "B"; y: 200; width: 100; height: 100 }
        XorCheckBoxButton { id: boxA; objectName: "BoxA"; index: 0; button: a }
        XorCheckBoxButton { id: boxB; objectName: "BoxB"; index: 1; button: b }
        ActionIdXorCheckbox { buttons: [boxA, boxB];
                              actionIds: [ActionIdEnum.ToggleDarkModeOff, ActionIdEnum.ToggleDarkModeOn] } })");
    // Index 1 stands for the second entry of actionIds. The second click leaves the box checked,
    // unlike a toggle, but raises the action once more.
    widgets.App.Click("B");
    widgets.App.Click("B");
    EXPECT_TRUE(widgets.Find<XorCheckBoxButton>("BoxB").IsChecked());
    EXPECT_FALSE(widgets.Find<XorCheckBoxButton>("BoxA").IsChecked());
    widgets.App.Click("A");
    EXPECT_FALSE(widgets.Find<XorCheckBoxButton>("BoxB").IsChecked());
    EXPECT_THAT(widgets.Raised, ElementsAre(ActionIdEnum::ToggleDarkModeOn, ActionIdEnum::ToggleDarkModeOn,
                                            ActionIdEnum::ToggleDarkModeOff));
}

TEST(RewardedAndCountButton, ShowsTheCountOrTheAdvertisementMarkAndSkipsARepeat)
{
    Widgets widgets(R"(Item {
        Button { id: button; objectName: "Button" }
        Text { id: count; objectName: "Count" }
        Item { id: counter; objectName: "Counter" }
        Item { id: mark; objectName: "Mark" }
        RewardedAndCountButtonBehaviour { objectName: "Helps"; button: button; countText: count;
                                          countCanvasGroup: counter; rewardedCanvasGroup: mark } })");
    auto& helps = widgets.Find<RewardedAndCountButtonBehaviour>("Helps");
    auto& count = widgets.Find<QQuickItem>("Count");
    // The opacity of the counter first, then that of the advertisement mark.
    const auto opacities = [&] {
        return std::pair(widgets.Find<QQuickItem>("Counter").opacity(), widgets.Find<QQuickItem>("Mark").opacity());
    };

    helps.SetButtonState(true, 2);
    EXPECT_EQ(count.property("text").toString(), "2");
    EXPECT_EQ(opacities(), std::pair(1.0, 0.0));
    // A mark left in the text by the test: if the repeated call below wrote the count again, it
    // would be "2" once more.
    count.setProperty("text", "changed");
    helps.SetButtonState(true, 2);
    EXPECT_EQ(count.property("text").toString(), "changed");
    // Disables the widget until the next SetButtonState, which then takes effect even with the
    // same values as before. Without that, a repeat would be skipped and the button stay disabled.
    helps.PrepareSetButtonState();
    EXPECT_FALSE(helps.isEnabled());
    helps.SetButtonState(true, 2);
    EXPECT_TRUE(helps.isEnabled());

    // An available button with nothing left to count shows the advertisement mark in place of the
    // counter. An unavailable one shows neither and cannot be pressed.
    helps.SetButtonState(true, 0);
    EXPECT_EQ(opacities(), std::pair(0.0, 1.0));
    helps.SetButtonState(false, 0);
    EXPECT_EQ(opacities(), std::pair(0.0, 0.0));
    EXPECT_FALSE(widgets.Find<Platform::Button>("Button").IsInteractable());
}

TEST(SimpleLerpText, CountsBetweenItsValuesWithASignWhenAsked)
{
    Widgets widgets(R"(Item {
        Text { id: text; objectName: "Text" }
        SimpleLerpText { objectName: "Lerp"; text: text; startValue: 10; endValue: 0; floatRange: 0.5 } })");
    auto& lerp = *widgets.Root->findChild<QObject*>("Lerp");
    const auto shown = [&] { return widgets.Find<QQuickItem>("Text").property("text").toString().toStdString(); };
    // Half of the way from 10 to 0 is 10 + (0 - 10) * 0.5 = 5.
    EXPECT_EQ(shown(), "5");
    lerp.setProperty("showSign", true);
    EXPECT_EQ(shown(), "+5");
    lerp.setProperty("floatRange", 1);
    // Zero takes no sign, even with showSign on.
    EXPECT_EQ(shown(), "0");
    lerp.setProperty("startValue", 2000);
    lerp.setProperty("floatRange", 0);
    // At range 0 the start value itself is shown, with a comma between the thousands.
    EXPECT_EQ(shown(), "+2,000");
}

// Where its scene sets no times, the score counts for a second and a star flies for one.
TEST(ScoreAnimator, CountsThePointsForASecondAndFliesAStarForOne)
{
    Widgets widgets(R"(Item {
        Item { id: stars }
        ScoreAnimator { objectName: "Score"; starsRect: stars; starsParentRoot: stars } })");
    auto& score = widgets.Find<Runtime::ScoreAnimator>("Score");
    score.InitializeScore(0);
    score.InitializeStarCounts(0);
    EXPECT_TRUE(score.UpdateScore({}, {.Points = 100}, 0, false));
    // The star comes back as two things: a task that ends when it has landed, and the length of
    // its flight in seconds.
    auto [landed, flight] = score.GiveStar({}, 1);
    EXPECT_DOUBLE_EQ(flight, 1);
    // At 0.8 seconds both are still under way: the score is short of 100, and the star is not
    // counted before it lands. The next 0.25 seconds bring the time to 1.05, just past the end of
    // both.
    widgets.App.RunFor(0.8s);
    EXPECT_LT(score.ShownScore(), 100);
    EXPECT_EQ(score.ShownStars(), 0);
    widgets.App.RunFor(0.25s);
    EXPECT_EQ(score.ShownScore(), 100);
    EXPECT_EQ(score.ShownStars(), 1);
    widgets.App.Await(std::move(landed));
}

} // namespace
} // namespace Game
