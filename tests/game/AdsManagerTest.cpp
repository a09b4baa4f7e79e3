/*
 * Drives the advertising orchestrator against a scripted mediation service, on a test application
 * whose time moves when a test runs or steps it. A test marks ad units as ready, calls the
 * manager, and raises by hand the events a real service would send. Those events take effect on
 * the main thread, so a step has to follow before their outcome can be checked. Outcomes are read
 * from the calls the service recorded, from the preferences, and from the log and monitoring
 * messages. The time checks sit just before and just after a limit, so a delay that drifts either
 * way fails.
 */
#include "game/Ads/AdsManager.h"

#include "tests/support/ads/ScriptedMediationService.h"
#include "tests/support/core/TestApplication.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace Game {
namespace {

using namespace Platform;
using namespace Testing;
using Ad::Mediation::Config::MediationConfig;
using Ad::Mediation::Config::MediationSettings;

// For events whose network does not matter. Tests that check the network pass their own info,
// named "Far".
const ScriptedMediationService::AdInfo Info = ScriptedMediationService::Info();

/// The orchestrator over a scripted service, with no scene: analytics is not started, so each report reaches the
/// monitoring service as a call made too early, which names it.
class AdsApp : public TestApplication {
public:
    // One ended game lets advertising start by itself, while 0 holds it back until the board says
    // it is ready. The preferences are written before OnLaunched creates the manager. Service has
    // its value by now, because member initialisers run before this body.
    explicit AdsApp(int gamesEnded = 1)
    {
        App().Prefs().SetInt("s_ge", gamesEnded);
        App().Prefs().SetString("uid", "player");
        OnLaunched();
    }

    // Looked up anew on each call, because a relaunch replaces the manager. It dereferences the
    // instance, so it must not be called between Close and Launch.
    AdsManager& Ads() { return *AdsManager::Instance(); }

    /// Runs until advertising has started, and lets the service say that it has.
    void Started()
    {
        // The manager counts as initialized before the service has announced its own start. A
        // failed assertion here leaves this helper but not the test that called it.
        ASSERT_TRUE(RunUntil([this] { return Ads().IsInitialized(); }, 5s));
        Service->OnSdkInitialized.Raise();
        Step();
    }

    // Counts messages that contain the text, so one that holds it twice still counts once.
    int Reports(std::string_view what) const
    {
        int count = 0;
        for (const std::string& message : Monitoring.Messages())
            count += message.find(what) != std::string::npos;
        return count;
    }

    int RewardedSeen() { return App().Prefs().GetInt("RewardedSeen"); }

    /// Shows a rewarded advertisement and closes it, with or without its reward.
    bool Watch(bool earned)
    {
        // The unit stays ready after Watch returns, which matters to a test that later expects
        // nothing to be available.
        Service->Ready["reward"] = true;
        Task<bool> shown = Ads().ShowRewardedAdAsync("Rewind");
        Step();
        // The reward has to arrive before the hidden event, which is what ends the wait. Without
        // it the same closing gives false.
        if (earned)
            Service->OnRewardReceived.Raise("reward", ScriptedMediationService::Info("Far"));
        Service->OnRewardedHidden.Raise("reward", Info);
        return Await(std::move(shown), 5s);
    }

    // Belongs to the test application and is passed to the configuration by reference, so one
    // service lives through relaunches and its recorded calls add up across them.
    std::shared_ptr<ScriptedMediationService> Service = std::make_shared<ScriptedMediationService>();

protected:
    void OnLaunched() override
    {
        AdsManager::Create(std::make_unique<MediationConfig>(
            *Service, MediationSettings{.Units = {"banner", "inter", "reward"}, .SdkKey = "key"}));
    }
};

// A player with no ended game waits for the board's flag, and a returning player waits a second
// from launch.
TEST(AdsStart, WaitsForAnEndedGameOrTheBoardThenASecond)
{
    {
        AdsApp fresh(0);
        fresh.RunFor(5s);
        EXPECT_TRUE(fresh.Service->CallsOf("Initialize").empty());
        fresh.Ads().IsReadyToInitialize = true;
        // The 5 s already run cover the one-second wait, so the start follows the flag almost at
        // once.
        fresh.RunFor(0.2s);
        EXPECT_EQ(fresh.Service->Count("Initialize banner inter reward"), 1);
    }

    AdsApp returning(1);
    returning.RunFor(0.9s);
    EXPECT_TRUE(returning.Service->CallsOf("Initialize").empty());
    // 0.9 s + 0.3 s = 1.2 s, so the start is caught between 0.9 s and 1.2 s after launch.
    returning.RunFor(0.3s);
    EXPECT_EQ(returning.Service->Count("Initialize banner inter reward"), 1);
    EXPECT_EQ(returning.Service->UserId, MediationConfig::CustomUserId("player", ""));

    // The service's start loads the three formats, in this order.
    returning.Service->Calls.clear();
    returning.Service->OnSdkInitialized.Raise();
    returning.Step();
    EXPECT_EQ(returning.Service->Calls,
              (std::vector<std::string>{"CreateBanner banner", "LoadInterstitial inter", "LoadRewarded reward"}));

    // The advertising id comes later, and the ids are sent again.
    returning.Ads().SetAdid("ad-id");
    EXPECT_EQ(returning.Service->UserId, MediationConfig::CustomUserId("player", "ad-id"));
}

TEST(AdsStart, WithoutANavigationRootTheBannerStaysHiddenAndTheLoopGoesOn)
{
    AdsApp app;
    app.Started();
    app.Ads().ActivateBanner();
    app.RunFor(1s);
    EXPECT_TRUE(app.Service->CallsOf("ShowBanner").empty());
    // The flag tells that the banner was asked for, not that the service shows it: it is true here
    // without a single ShowBanner call.
    EXPECT_TRUE(app.Ads().IsBannerVisible());
}

// The cooldown is 180 s from the displayed event: a request after 179 s is refused, and one after
// 181 s is shown.
TEST(Interstitial, KeepsItsCooldownAndReportsOnlyAMissedChance)
{
    AdsApp app;
    app.Started();
    EXPECT_FALSE(app.Ads().ShowInterstitialAd("InGame"));
    EXPECT_EQ(app.Reports("interstitial opportunity missed"), 1);

    app.Service->Ready["inter"] = true;
    EXPECT_TRUE(app.Ads().ShowInterstitialAd("InGame"));
    app.Service->OnInterstitialDisplayed.Raise("inter", Info);
    app.Step();
    app.RunFor(179s);
    EXPECT_FALSE(app.Ads().ShowInterstitialAd("InGame"));
    // Still 1: a refusal by the cooldown, with an advertisement ready, is not a missed chance. The
    // first request counted because nothing was loaded.
    EXPECT_EQ(app.Reports("interstitial opportunity missed"), 1);
    app.RunFor(2s);
    EXPECT_TRUE(app.Ads().ShowInterstitialAd("InGame"));
    EXPECT_EQ(app.Service->Count("ShowInterstitial inter InGame"), 2);
}

// The next interstitial comes at the later of two times, 180 s after the last one or a minute
// after the rewarded advertisement. For 30 s that is max(180, 90) = 180, and for 150 s it is
// max(180, 210), with half a second on top.
TEST(Interstitial, ComesAtLeastAMinuteAfterARewardedAdvertisement)
{
    // A rewarded advertisement that ends 30 s after an interstitial leaves its cooldown; one that ends 150 s after
    // it holds the next one back for a minute.
    for (const auto& [rewardedAfter, nextAfter] : {std::pair{30s, 180.0}, std::pair{150s, 210.5}}) {
        AdsApp app;
        app.Started();
        app.Service->Ready["inter"] = true;
        ASSERT_TRUE(app.Ads().ShowInterstitialAd("InGame"));
        app.Service->OnInterstitialDisplayed.Raise("inter", Info);
        app.Step();
        const UtcTime displayed = app.Clock.UtcNow();
        app.RunFor(rewardedAfter);
        EXPECT_TRUE(app.Watch(true));
        // The condition itself tries to show the advertisement, so the wait ends at the first
        // moment the manager allows it. The tolerance of 0.2 s leaves room for the length of a
        // step.
        ASSERT_TRUE(app.RunUntil([&app] { return app.Ads().ShowInterstitialAd("InGame"); }, 300s));
        EXPECT_NEAR(std::chrono::duration<double>(app.Clock.UtcNow() - displayed).count(), nextAfter, 0.2)
            << rewardedAfter.count();
    }
}

TEST(Rewarded, GivesItsRewardOnlyWhenWatchedAndCountsWhatWasSeen)
{
    AdsApp app;
    app.Started();

    EXPECT_FALSE(app.Ads().IsRewardedAdAvailable());
    // With nothing ready the task ends with false and a log line, and neither the service nor the
    // count of seen advertisements is touched.
    EXPECT_FALSE(app.Await(app.Ads().ShowRewardedAdAsync("Rewind")));
    EXPECT_EQ(app.Log.Count("Rewarded ad not ready"), 1);
    EXPECT_EQ(app.RewardedSeen(), 0);

    EXPECT_TRUE(app.Watch(true));
    EXPECT_EQ(app.Ads().LastRewardReceivedNetwork(), "Far");
    EXPECT_EQ(app.RewardedSeen(), 1);
    EXPECT_FALSE(app.Watch(false));
    // An advertisement closed early gives no reward but still counts as seen, so the count goes
    // from 1 to 2.
    EXPECT_EQ(app.RewardedSeen(), 2);
    EXPECT_EQ(app.Service->CallsOf("ShowRewarded"), (std::vector<std::string>(2, "ShowRewarded reward Rewind")));

    // Half a second after it has closed, the next one loads.
    app.Service->Calls.clear();
    app.RunFor(0.4s);
    EXPECT_EQ(app.Service->Count("LoadRewarded reward"), 0);
    app.RunFor(0.2s);
    EXPECT_EQ(app.Service->Count("LoadRewarded reward"), 1);
}

// A failed display ends the wait with false, as an early close does, but leaves the count of seen
// advertisements at 0.
TEST(Rewarded, ThatFailsToShowEndsWithoutRewardAndIsNotCounted)
{
    AdsApp app;
    app.Started();
    app.Service->Ready["reward"] = true;
    Task<bool> shown = app.Ads().ShowRewardedAdAsync("CancelDefeat");
    app.Step();
    app.Service->Ready["reward"] = false;
    app.Service->OnRewardedDisplayFailed.Raise("reward", {.Code = 3, .Message = "broken"});
    EXPECT_FALSE(app.Await(std::move(shown), 1s));
    EXPECT_EQ(app.RewardedSeen(), 0);
    app.Service->Calls.clear();
    app.RunFor(1.1s);
    EXPECT_EQ(app.Service->Count("LoadRewarded reward"), 1);
}

// Cancelling surfaces as an exception, which lets a caller tell it from an advertisement that
// ended without its reward.
TEST(Rewarded, CancellingTheWaitEndsItAsCancelled)
{
    AdsApp app;
    app.Started();
    app.Service->Ready["reward"] = true;
    CancellationSource source;
    Task<bool> shown = app.Ads().ShowRewardedAdAsync("Rewind", source.Token());
    app.Step();
    source.Cancel();
    EXPECT_THROW(app.Await(std::move(shown), 1s), OperationCanceledException);
    EXPECT_EQ(app.RewardedSeen(), 0);
}

TEST(Rewarded, AvailabilityIsRaisedOnEachChangeOnly)
{
    AdsApp app;
    // Declared before the subscription whose handler writes to it, so it is destroyed after it.
    std::vector<bool> raised;
    const Subscription subscription =
        app.Ads().OnRewardedAdAvailable.Subscribe([&raised](bool available) { raised.push_back(available); });
    app.Service->Ready["reward"] = true;
    // Before the start nothing is available, whatever the service says.
    app.Service->OnRewardedLoaded.Raise("reward", Info);
    app.Step();
    EXPECT_TRUE(raised.empty());

    app.Started();
    app.Service->OnRewardedLoaded.Raise("reward", Info);
    // A second load changes nothing, so it must raise nothing. The list ends as one true from the
    // start or first load, and one false once the unit is shown and no longer ready.
    app.Service->OnRewardedLoaded.Raise("reward", Info);
    app.Step();
    app.Service->Ready["reward"] = false;
    app.Service->OnRewardedDisplayed.Raise("reward", Info);
    app.Step();
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST(Reloading, BacksOffAfterEachFailedLoadUpToAMinuteAndAHalf)
{
    using Service = ScriptedMediationService;
    // Pointers to the service's members let one loop test both formats, with each format's events
    // looked up on the service of a fresh application.
    struct Format {
        Ad::Mediation::ServiceEvent<std::string, Service::ErrorInfo> Service::* Failed;
        Ad::Mediation::ServiceEvent<std::string, Service::AdInfo> Service::* Loaded;
        const char* Unit;
        const char* Load;
    };
    for (const Format format :
         {Format{&Service::OnInterstitialLoadFailed, &Service::OnInterstitialLoaded, "inter", "LoadInterstitial inter"},
          Format{&Service::OnRewardedLoadFailed, &Service::OnRewardedLoaded, "reward", "LoadRewarded reward"}}) {
        SCOPED_TRACE(format.Load);
        AdsApp app;
        app.Started();
        // Checks both sides of the delay: for 4 s, no load after 3.9 s and exactly one after 4.1
        // s. Clearing the calls first keeps earlier loads out of the count.
        const auto failThenWait = [&](double expected) {
            app.Service->Calls.clear();
            ((*app.Service).*format.Failed).Raise(format.Unit, {});
            app.Step();
            app.RunFor(Seconds(expected - 0.1));
            EXPECT_EQ(app.Service->Count(format.Load), 0) << expected;
            app.RunFor(0.2s);
            EXPECT_EQ(app.Service->Count(format.Load), 1) << expected;
        };
        // The delay doubles from 1 s with each failure in a row and stops at 64 s, so the eighth
        // failure waits 64 s again and not 128 s.
        for (const double expected : {1, 2, 4, 8, 16, 32, 64, 64})
            failThenWait(expected);
        ((*app.Service).*format.Loaded).Raise(format.Unit, Info);
        app.Step();
        // A successful load resets the row of failures, so the next failure waits 1 s again.
        failThenWait(1);
    }
}

TEST(AdsCallbacks, FromAnotherThreadActOnTheMainThread)
{
    AdsApp app;
    app.Started();
    std::thread([&app] {
        app.Service->OnRewardReceived.Raise("reward", ScriptedMediationService::Info("Far"));
    }).join();
    // The thread has been joined, so the event has surely been raised, yet it has no effect until
    // the main thread takes a step.
    EXPECT_EQ(app.Ads().LastRewardReceivedNetwork(), "");
    app.Step();
    EXPECT_EQ(app.Ads().LastRewardReceivedNetwork(), "Far");
}

// One thread raises rewards without pause while the application relaunches 20 times, so that
// closing keeps meeting callbacks already under way.
TEST(AdsCallbacks, UnderWayOnAnotherThreadAreOverBeforeTheApplicationCloses)
{
    AdsApp app;
    std::atomic<bool> isOver = false;
    std::thread service([&app, &isOver] {
        while (!isOver)
            app.Service->OnRewardReceived.Raise("reward", ScriptedMediationService::Info("Far"));
    });
    for (int launch = 0; launch < 20; ++launch) {
        app.RunFor(0.05s);
        app.Relaunch();
    }
    // Closes while the thread still raises, and stops the thread afterwards. The join must come
    // before the end of the test, because the thread uses app and isOver by reference.
    app.Close();
    isOver = true;
    service.join();
}

TEST(AdsCallbacks, StopWhenTheManagerHasGone)
{
    AdsApp app;
    app.Started();
    app.Service->Ready["reward"] = true;
    // No step follows, so the work this event starts is still pending when the application closes.
    app.Service->OnRewardedHidden.Raise("reward", Info);
    app.Close();
    // With no application left, a callback that still listened would have nowhere to go.
    app.Service->OnRewardedLoaded.Raise("reward", Info);
    app.Service->OnSdkInitialized.Raise();
    app.Service->OnInterstitialDisplayed.Raise("inter", Info);
    app.Launch();
    // Two seconds are more than the one-second start delay, so the new manager must have started
    // by itself despite the events raised while none existed.
    app.RunFor(2s);
    EXPECT_TRUE(app.Ads().IsInitialized());
}

} // namespace
} // namespace Game
