/*
 * Plays a half-second fade on a QML item and measures, in frame time, how long each way of waiting
 * on the timeline takes; it also checks the poses at both ends, a cancelled wait and a manual
 * clock. The opacity of the box is what shows that a pose was applied.
 */
#include "libs/playables/PlayableAssetData.h"

#include "platform/scene/QmlTypes.h"
#include "tests/support/scene/HeadlessApplication.h"

#include <gtest/gtest.h>

namespace Playables {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using WrapMode = Platform::Timeline::WrapMode;

/// A box that fades in over half a second.
struct Fade {
    Fade()
    {
        Platform::RegisterQmlTypes<PlayableAssetData>();
        // The box starts at 0.5, which is neither end of the track, so either pose shows as a
        // change.
        Box = App.Show("Item { id: box; opacity: 0.5; PlayableAssetData { Track { target: box; property: 'opacity';"
                       " keys: [[0, 0], [0.5, 1]] } } }");
        Timeline = Box->findChild<PlayableAssetData*>();
    }

    /// How long the task takes, in frame time.
    double Time(Platform::Task<> task)
    {
        const Platform::Seconds start = Platform::Frames().Now();
        App.Await(std::move(task), 5s);
        return (Platform::Frames().Now() - start).count();
    }

    HeadlessApplication App;
    QQuickItem* Box = nullptr;
    PlayableAssetData* Timeline = nullptr;
};

TEST(PlayableAssetData, WaitsForAClampedShareOfItsDuration)
{
    Fade fade;
    const double frame = 1.5 * TestApplication::FrameDuration.count(); // A wait ends at an update point.
    // Progress is held within 0 and 1: -0.5 counts as 0 and ends at once, 3 counts as 1 and takes
    // the whole 0.5 s.
    EXPECT_LE(fade.Time(fade.Timeline->PlayThenAtProgressAsync(-0.5F, WrapMode::Hold)), frame);
    EXPECT_NEAR(fade.Time(fade.Timeline->PlayThenAtProgressAsync(3, WrapMode::Hold)), 0.5, frame);
    EXPECT_TRUE(fade.Timeline->IsPlaying()); // Holding on its last frame.
    // A loop would go on, but the wait takes one pass of 0.5 s.
    EXPECT_NEAR(fade.Time(fade.Timeline->PlayThenWhenPausedAsync(WrapMode::Loop)), 0.5, frame);
    EXPECT_NEAR(fade.Time(fade.Timeline->PlayThenWhenPausedAsync()), 0.5, frame);
    EXPECT_FALSE(fade.Timeline->IsPlaying());
    EXPECT_EQ(fade.Box->opacity(), 1);
}

TEST(PlayableAssetData, PosesEitherEndWithoutPlaying)
{
    Fade fade;
    fade.Timeline->EvaluateLastFrame();
    EXPECT_EQ(fade.Box->opacity(), 1);
    fade.Timeline->EvaluateFirstFrame();
    EXPECT_EQ(fade.Box->opacity(), 0);
    // A frame goes by to show that nothing starts the track and moves the pose.
    fade.App.Step();
    EXPECT_FALSE(fade.Timeline->IsPlaying());
    EXPECT_EQ(fade.Box->opacity(), 0);
}

TEST(PlayableAssetData, ACancelledWaitLeavesItPlayingAndAnUnknownClockFails)
{
    Fade fade;
    Platform::CancellationSource source;
    auto wait = fade.Timeline->PlayThenWhenPausedAsync(source.Token());
    fade.App.Step();
    source.Cancel();
    EXPECT_THROW(fade.App.Await(std::move(wait)), Platform::OperationCanceledException);
    EXPECT_TRUE(fade.Timeline->IsPlaying());

    fade.Timeline->setProperty("updateMode", QVariant::fromValue(Platform::Timeline::UpdateMode::Manual));
    EXPECT_THROW(fade.App.Await(fade.Timeline->PlayThenAtProgressAsync(1, WrapMode::Hold)),
                 Platform::InvalidOperationException);
    // The refused wait does not stop a timeline that was playing.
    EXPECT_TRUE(fade.Timeline->IsPlaying());
}

} // namespace
} // namespace Playables
