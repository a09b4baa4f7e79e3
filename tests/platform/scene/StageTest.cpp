/*
 * Checks behaviours, the stage, texts and pointer input against a headless application, from
 * lifecycle order to clicks and saved preferences. Scenes are written as inline QML or loaded by
 * name, and time moves on through steps of the application. The pointer tests share a fixture with
 * two buttons beneath a hidden blocker and count the clicks of the first button.
 */
#include "Probe.h"
#include "platform/scene/Button.h"
#include "platform/scene/QmlTypes.h"
#include "platform/scene/Texts.h"
#include "tests/support/scene/HeadlessApplication.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace Testing;

std::string Joined(const QStringList& calls)
{
    return calls.join(' ').toStdString();
}

TEST(Behaviour, RunsItsHooksInOrderAndEndsItsTasksBeforeItsMembers)
{
    RegisterQmlTypes<Probe>();
    HeadlessApplication app;
    QQuickItem* root = app.Show("Item { Probe {} }");
    Probe* probe = FindInstance<Probe>();
    // Keeps the list alive for the checks that follow the probe's destruction.
    const auto calls = probe->Calls;
    auto owned = probe->Own(probe->Linger());

    app.Step();
    root->setVisible(false);
    app.Step();
    root->setVisible(true);
    app.App().SetPaused(true);
    Destroy(root);
    // Destroy only marks the item: the instance stays findable until the next step.
    EXPECT_EQ(FindInstance<Probe>(), probe);
    app.Step();

    // The first step ends with "update", and the step while hidden adds nothing after "disable".
    // The last step still updates the probe once before the task unwinds, ahead of "disable" and
    // "destroy".
    EXPECT_EQ(Joined(*calls), "create enable start update disable enable pause update unwind disable destroy");
    EXPECT_EQ(FindInstance<Probe>(), nullptr);
    // The task outlives its owner here, and awaiting it reports the cancellation instead of
    // waiting out the hour.
    EXPECT_THROW(app.Await(std::move(owned)), OperationCanceledException);
}

TEST(Behaviour, EndsInOrderWhenARepeaterOrTheApplicationDropsIt)
{
    RegisterQmlTypes<Probe>();
    HeadlessApplication app;
    QQuickItem* root = app.Show("Item { id: root; property int count: 2; Repeater { model: root.count; Probe {} } }");
    for (const auto& drop : std::vector<std::function<void()>>{[&] { root->setProperty("count", 1); },
                                                               [&] { app.Relaunch(Exit::Killed); }}) {
        // Looked up anew in each pass, because the first drop destroys the probe found before it.
        // The second pass relaunches the application as killed, and the same ending is expected.
        Probe* probe = FindInstance<Probe>();
        const auto calls = probe->Calls;
        probe->Spawn(probe->Linger());
        drop();
        app.Step();
        EXPECT_THAT(Joined(*calls), testing::EndsWith("unwind disable destroy"));
    }
}

TEST(Stage, AFailedLoadKeepsTheScene)
{
    HeadlessApplication app;
    app.Await(Stage::Instance().LoadSceneAsync("Backdrop"));
    // A QPointer turns null when its object is destroyed, so it shows whether the failed load took
    // the old scene away.
    const QPointer<QQuickItem> scene = Stage::Instance().Scene();
    EXPECT_THROW(app.Await(Stage::Instance().LoadSceneAsync("Nowhere")), InvalidOperationException);
    EXPECT_TRUE(scene);
}

TEST(Stage, FitsTheDesignSpaceToAnyWindowAndFollowsDarkMode)
{
    HeadlessApplication app;
    app.Show("Panel { width: 1080; height: 1920; radius: 100; color: Theme.card }");
    app.Resize({1000, 480});
    Stage::Instance().Viewport().SetDark(true);
    app.Step();

    const QImage picture = app.Screenshot();
    // A height of 480 for 1920 units scales by 0.25, so the panel is 270 wide and starts at (1000
    // - 270) / 2 = 365. Pixel 360 lies beside it and 370 inside it. Pixel (366, 1) is within the
    // panel's bounds but cut off by its corner radius of 25.
    EXPECT_EQ(picture.pixelColor(360, 240), QColor("#141b26"));
    EXPECT_EQ(picture.pixelColor(370, 240), QColor("#1f2937"));
    EXPECT_EQ(picture.pixelColor(366, 1), QColor("#141b26"));
}

TEST(Texts, FollowTheLocaleWithItsPluralsAndSeparators)
{
    HeadlessApplication app({.Locale = "de"});
    EXPECT_EQ(app.Show("Label { textId: 'common.close' }")->property("text"), "Schließen");
    EXPECT_EQ(Texts::Instance().plural("common.points", 1), "1 Punkt");
    EXPECT_EQ(Texts::Instance().plural("common.points", 2), "2 Punkte");
    EXPECT_EQ(Texts::Instance().Fill("{0:n0}", std::array{ToFormatArgument(1500)}), "1.500");
}

// The members build on one another in this order: the application, its scene, the buttons found in
// it, their centres and the click counter. Destruction runs in reverse, so the subscription ends
// before the application does. The blocker's canvas has the higher sorting order and covers the
// buttons once it is visible.
struct PointerTest : testing::Test {
    HeadlessApplication App;
    QQuickItem* Root = App.Show(R"(Item {
        SceneCanvas { sortingOrder: 2; Backdrop { objectName: "Blocker"; visible: false } }
        SceneCanvas { sortingOrder: 1; TextButton { objectName: "A" } TextButton { objectName: "B"; y: 200 } }
    })");
    Button& A = App.Get<Button>("A");
    Button& B = App.Get<Button>("B");
    QPointF OnA = HeadlessApplication::CentreOf(A);
    QPointF OnB = HeadlessApplication::CentreOf(B);
    int Clicks = 0;
    Subscription Counter = A.OnClick.Subscribe([this] { ++Clicks; });
};

TEST_F(PointerTest, AClickNeedsAPressAndAReleaseThatBothReachTheButton)
{
    App.Click("A");
    EXPECT_EQ(Clicks, 1);

    // None of these may count: a release on the other button, a release that the blocker catches,
    // a whole tap on the blocker, and a tap on a disabled button.
    App.Drag(OnA, OnB);
    App.Press(OnA);
    App.Get("Blocker").setVisible(true);
    App.Release(OnA);
    App.Tap(OnA);
    App.Get("Blocker").setVisible(false);
    A.SetInteractable(false);
    App.Tap(OnA);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(PointerTest, AFingerClicksAndASecondOneDoesNotDisturbIt)
{
    App.Touch(1, QEventPoint::Pressed, OnA);
    App.Touch(2, QEventPoint::Pressed, OnB);
    App.Step();
    EXPECT_TRUE(Stage::Instance().Input().WasPointerPressed());
    EXPECT_TRUE(A.IsPressed());
    // The second finger lifts first, while the first one still holds its button, whose click must
    // come through all the same.
    App.Touch(2, QEventPoint::Released, OnB);
    App.Touch(1, QEventPoint::Released, OnA);
    App.Step();

    EXPECT_EQ(Clicks, 1);
    EXPECT_FALSE(A.IsPressed() || B.IsPressed() || Stage::Instance().Input().WasPointerPressed());
}

TEST_F(PointerTest, ADragEndsWithASwipeOrIsCancelledWhenItsAreaHides)
{
    // Subscribed before the drag, since the swipe is raised during it. A move of 100 to the left
    // and 10 up counts as Left by its larger part.
    auto swipe = WaitForEvent(&B.OnSwipe);
    App.Drag(OnB, OnB - QPointF(100, 10));
    EXPECT_EQ(swipe.TakeResult(), SwipeDirection::Left);

    auto cancel = WaitForEvent(&B.OnCancel);
    App.Press(OnB);
    B.setVisible(false);
    App.Step();
    EXPECT_TRUE(cancel.IsDone());
}

// A click comes between frames, and its handlers may store several things: what the handling of one event changes is
// saved once, by mouse or by finger, as what a frame changes is.
TEST_F(PointerTest, WhatTheHandlingOfOneEventChangesIsSavedOnce)
{
    const Subscription store = A.OnClick.Subscribe([] {
        Prefs().SetInt("paid", Prefs().GetInt("paid") + 1);
        Prefs().SetInt("granted", Prefs().GetInt("granted") + 1);
    });
    // Counts saves by the renames that put the file in place. Two clicks that store two values
    // each must add 2, not 4.
    const int before = App.Files.RenamesTo("preferences.json");
    App.Press(OnA);
    App.Release(OnA);
    App.Touch(1, QEventPoint::Pressed, OnA);
    App.Touch(1, QEventPoint::Released, OnA);

    EXPECT_EQ(Clicks, 2);
    EXPECT_EQ(App.Files.RenamesTo("preferences.json") - before, 2);
    // A new Preferences object reads the values back from the files, not from the memory of the
    // running one.
    EXPECT_EQ(Preferences(App.Files, App.DataFolder()).GetInt("granted"), 2);
}

TEST_F(PointerTest, TheEarlierClickWinsARaceAndADestroyedButtonCancelsItsWait)
{
    // The result is the index in this list. B is clicked first, so it is 1, and the later click on
    // A does not change it.
    auto race = WaitForAnyClick({&A, &B});
    for (const QPointF position : {OnB, OnA}) {
        App.Press(position);
        App.Release(position);
    }
    EXPECT_EQ(App.Await(std::move(race)), 1U);

    auto click = A.OnClickAsync();
    // The wait has to end with its button, or awaiting it would never finish.
    Destroy(Root);
    EXPECT_THROW(App.Await(std::move(click)), OperationCanceledException);
}

} // namespace
} // namespace Platform
