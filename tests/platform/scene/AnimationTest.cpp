/*
 * Runs tweens, timelines and QML animations in a headless application and compares item properties
 * with values worked out from the easing curves. A test shows a small QML item, starts motion on
 * it, lets RunFor pass a stretch of time and reads the property back. The stretches add up, so an
 * expectation depends on those run before it.
 */
#include "platform/scene/Animator.h"
#include "platform/scene/Tween.h"
#include "tests/support/scene/HeadlessApplication.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

using namespace Testing;

TEST(Tween, RunsItsStepsInTurnUntilItIsReplacedOrItsTargetGoes)
{
    HeadlessApplication app;
    QQuickItem* item = app.Show("Item {}");
    int landings = 0;
    Animate(item, "x").Wait(1s).To(100, 1s).To(0, 1s, SmoothStep()).Then([&] { ++landings; });

    // Totals are 1, 1.5, 2.25 and 3 seconds. The wait leaves x at 0, then half of the linear step
    // gives 50. A quarter into the way back, SmoothStep gives 3 * 0.0625 - 2 * 0.015625 = 0.15625,
    // so x is 100 - 15.625 = 84.375.
    for (const auto& [duration, x] : {std::pair{1.0, 0.0}, {0.5, 50}, {0.75, 84.375}, {0.75, 0}}) {
        app.RunFor(Seconds(duration));
        EXPECT_NEAR(item->x(), x, 1e-3);
    }
    EXPECT_EQ(landings, 1);

    Animate(item, "x").To(100, 1s).Then([&] { ++landings; });
    // Takes over the same property, so the landing of the tween above never runs. The delayed call
    // is due at 3 s, after the item is destroyed at 2 s, and must not run either.
    Animate(item, "x").To(-10, 100ms);
    CallAfter(item, "late", 3s, [&] { ++landings; });
    app.RunFor(2s);
    EXPECT_EQ(item->x(), -10);
    Destroy(item);
    app.RunFor(2s);
    EXPECT_EQ(landings, 1);
}

TEST(Timeline, PosesPlaysAndGivesWayToAnotherOfItsAnimator)
{
    HeadlessApplication app;
    QQuickItem* item = app.Show(R"(Item { id: item; x: 5; y: animator.player ? 1 : 0
        Animator { id: animator; property bool player
            Timeline { objectName: "In"; Track { target: item; property: "x"; keys: [[0, 0], [1, 100, Easing.InQuad]] } }
            Timeline { objectName: "Out"; Track { target: item; property: "visible"; keys: [[1, 1], [1, 0]] } }
        }
    })");
    auto* animator = item->findChild<Animator*>();
    auto* in = item->findChild<Timeline*>("In");
    EXPECT_EQ(item->x(), 5);
    // Evaluate poses the item at a time without playing: the end of the timeline puts x at 100.
    in->Evaluate(in->Duration());
    EXPECT_EQ(item->x(), 100);

    animator->SetBool("Player", true);
    EXPECT_EQ(item->y(), 1);
    animator->SetTrigger("In");
    app.RunFor(500ms);
    animator->SetTrigger("Out");
    EXPECT_TRUE(item->isVisible());
    app.RunFor(1s);
    // "In" had run for 0.5 s when "Out" took over, and InQuad gives 0.5 * 0.5 * 100 = 25. x stays
    // there, since the replaced timeline no longer writes it.
    EXPECT_NEAR(item->x(), 25, 1e-3);
    EXPECT_FALSE(item->isVisible() || in->IsPlaying());

    in->Play(Timeline::WrapMode::Loop);
    app.RunFor(1500ms);
    // A loop of 1 s wraps 1.5 s to 0.5 s, hence 25 again.
    EXPECT_NEAR(item->x(), 25, 1e-3);
}

// The window runs few frames while nothing moves, so an animation must say when it has ended.
TEST(Animations, AreSeenMovingUntilTheyEndAndAHeldTimelineThenStill)
{
    HeadlessApplication app;
    QQuickItem* item = app.Show(R"(Item { id: item
        NumberAnimation on y { from: 0; to: 10; duration: 500 }
        Timeline { Track { target: item; property: "x"; keys: [[0, 0], [1, 100]] } }
    })");
    auto* timeline = item->findChild<Timeline*>();
    timeline->Play(Timeline::WrapMode::Hold);
    Animate(item, "opacity").To(0.5, 1500ms);

    // At 400 ms all three move, at 1200 ms only the opacity tween does, and at 1700 ms none does.
    // The held timeline still counts as playing but no longer as animating.
    for (const auto& [duration, moving] : {std::pair{400ms, true}, {800ms, true}, {500ms, false}}) {
        app.RunFor(duration);
        EXPECT_EQ(app.App().Frames().IsAnimating(), moving) << "after " << duration.count() << " ms more";
    }
    EXPECT_TRUE(timeline->IsPlaying());
    EXPECT_EQ(item->x(), 100);
    EXPECT_EQ(item->y(), 10);

    Animate(item, "opacity").To(1, 100ms);
    EXPECT_TRUE(app.App().Frames().IsAnimating());
}

TEST(QmlAnimation, FollowsFrameTimeThroughPausesAndRelaunches)
{
    HeadlessApplication app;
    for (int launch = 0; launch < 2; ++launch) {
        app.RunFor(1s);
        const QQuickItem* item = app.Show("Item { NumberAnimation on x { from: 0; to: 100; duration: 1000 } }");
        app.RunFor(500ms);
        app.App().SetPaused(true);
        app.RunFor(1s);
        // The second of pause must add nothing to the 500 ms already run. The tolerance of 4
        // equals 40 ms of this animation.
        EXPECT_NEAR(item->x(), 50, 4);
        app.Relaunch();
    }
}

} // namespace
} // namespace Platform
