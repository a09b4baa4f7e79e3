/*
 * Tests the two partner configs: the one that fetches a pre-bid before an ad is loaded, and the
 * one that checks a consent status. PreBidApp joins the config to a scripted partner and a
 * scripted service. A request goes from the config to the partner, which hands out a HeldRequest.
 * The test answers it through the stored callbacks, and the answer reaches the service as a local
 * extra parameter before the load is allowed to go on. Done counts the loads that were let
 * through.
 */
#include "libs/ads/PartnerConfigs.h"

#include "tests/support/ads/ScriptedMediationService.h"
#include "tests/support/core/TestApplication.h"

#include <fmt/format.h>

namespace {

using namespace Platform;
using namespace Testing;
using namespace Ad::Mediation;
using namespace Ad::Mediation::PreBid;
using Ad::Mediation::Config::BannerFormat;
using Ad::Mediation::Config::LogLevelEnum;

/// A pre-bid that the test answers.
class HeldRequest final : public IPreBidRequest {
public:
    explicit HeldRequest(std::string what) : What(std::move(what)) {}

    void Load(std::function<void(std::any)> onSuccess, std::function<void(std::any)> onFailure) override
    {
        Success = std::move(onSuccess);
        Failure = std::move(onFailure);
    }
    void DestroyFetchManager() override { IsDestroyed = true; }

    std::string What;
    std::function<void(std::any)> Success;
    std::function<void(std::any)> Failure;
    bool IsDestroyed = false;
};

class ScriptedPartner final : public IPreBidPartner {
public:
    void Initialize(const std::string& appId) override { Calls.push_back("Initialize " + appId); }
    void SetMediationNetworkInfo() override { Calls.push_back("SetMediationNetworkInfo"); }
    void SetTestMode(bool enabled) override { Calls.push_back(enabled ? "SetTestMode true" : "SetTestMode false"); }
    void SetLogging(bool enabled) override { Calls.push_back(enabled ? "SetLogging true" : "SetLogging false"); }
    bool IsInitialized() const override { return Initialized; }

    std::shared_ptr<IPreBidRequest> VideoRequest(int width, int height, const std::string& slot) override
    {
        return Made(fmt::format("video {}x{} {}", width, height, slot));
    }
    std::shared_ptr<IPreBidRequest> InterstitialRequest(const std::string& slot) override
    {
        return Made("interstitial " + slot);
    }
    std::shared_ptr<IPreBidRequest> BannerRequest(int width, int height, const std::string& slot) override
    {
        return Made(fmt::format("banner {}x{} {}", width, height, slot));
    }

    // The same object is kept in the list and given to the config. A test can so answer, by its
    // index, the very request that the config is waiting for.
    std::shared_ptr<HeldRequest> Made(std::string what)
    {
        Requests.push_back(std::make_shared<HeldRequest>(std::move(what)));
        return Requests.back();
    }

    // Started by default. Tests of the waiting clear this before they make a request.
    bool Initialized = true;
    std::vector<std::string> Calls;
    std::vector<std::shared_ptr<HeldRequest>> Requests;
};

const PreBid::Config Ids{.AppId = "app",
                         .InterstitialSlotId = "i-slot",
                         .RewardedVideoSlotId = "r-slot",
                         .BannerSlotId320x50 = "small",
                         .BannerSlotId728x90 = "large"};

// The config is declared after the partner and the service and so is destroyed before them. The
// calls recorded by the partner survive a second Make, since that replaces the config alone.
struct PreBidApp : TestApplication {
    PreBidConfig& Make(PreBid::Config ids = Ids)
    {
        Config.emplace(Partner, Service, std::move(ids), true);
        return *Config;
    }

    // The callback refers to this app, so it must not be called after the app is gone.
    std::function<void()> Counting()
    {
        return [this] { ++Done; };
    }

    std::vector<std::string> RequestsMade() const
    {
        std::vector<std::string> made;
        for (const auto& request : Partner.Requests)
            made.push_back(request->What);
        return made;
    }

    ScriptedPartner Partner;
    ScriptedMediationService Service;
    std::optional<PreBidConfig> Config;
    int Done = 0;
};

TEST(PreBidInit, StartsThePartnerOnlyWithAnAppId)
{
    PreBidApp app;
    // Without an app id nothing is called, not even the logging switch.
    app.Make({}).Init(LogLevelEnum::DEBUG);
    EXPECT_TRUE(app.Partner.Calls.empty());

    app.Make().Init(LogLevelEnum::DEBUG);
    // Test mode is for debug builds alone.
#ifdef NDEBUG
    const char* testMode = "SetTestMode false";
#else
    const char* testMode = "SetTestMode true";
#endif
    EXPECT_EQ(app.Partner.Calls,
              (std::vector<std::string>{"Initialize app", "SetMediationNetworkInfo", testMode, "SetLogging true"}));
    // The last named level is below 4, so the cast makes a value that Init must refuse.
    EXPECT_THROW(app.Make().Init(static_cast<LogLevelEnum>(4)), ArgumentOutOfRangeException);
}

TEST(PreBidLoads, BidOnTheFirstInterstitialAndRewardedLoadOnly)
{
    // The setting changes the kind of the interstitial's request. The rewarded ad asks for a video
    // in both rounds.
    for (const bool video : {false, true}) {
        PreBidApp app;
        PreBid::Config ids = Ids;
        ids.UseVideoInterstitial = video;
        PreBidConfig& config = app.Make(ids);
        config.RequestInterstitial("inter", app.Counting());
        config.RequestRewardedVideo("reward", app.Counting());
        EXPECT_EQ(app.RequestsMade(), (std::vector<std::string>{video ? "video 320x480 i-slot" : "interstitial i-slot",
                                                                "video 320x480 r-slot"}));
        // Neither load may go on while its bid is open.
        EXPECT_EQ(app.Done, 0);

        // std::any keeps the exact type it is given. A bare literal would arrive as a char pointer
        // and not as a std::string.
        app.Partner.Requests[0]->Success(std::string("bid"));
        app.Partner.Requests[1]->Failure(std::string("no fill"));
        // A failed bid lets the load go on just as a successful one does. The two differ in the
        // key under which the service is told.
        EXPECT_EQ(app.Done, 2);
        ASSERT_EQ(app.Service.LocalExtraParameters.size(), 2U);
        EXPECT_EQ(app.Service.LocalExtraParameters[0].Format, AdFormat::Interstitial);
        EXPECT_EQ(app.Service.LocalExtraParameters[0].Key, "prebid_ad_response");
        EXPECT_EQ(app.Service.LocalExtraParameters[0].Value, "bid");
        EXPECT_EQ(app.Service.LocalExtraParameters[1].Format, AdFormat::Rewarded);
        EXPECT_EQ(app.Service.LocalExtraParameters[1].Key, "prebid_ad_error");

        // Later loads go straight to the service.
        config.RequestInterstitial("inter", app.Counting());
        config.RequestRewardedVideo("reward", app.Counting());
        // Both callbacks ran within the calls, 2 + 2 = 4, and the partner was not asked again.
        EXPECT_EQ(app.Done, 4);
        EXPECT_EQ(app.Partner.Requests.size(), 2U);
    }
}

TEST(PreBidLoads, NeverWaitForAPartnerThatHasNotStarted)
{
    PreBidApp app;
    app.Partner.Initialized = false;
    PreBidConfig& config = app.Make({});
    config.RequestInterstitial("inter", app.Counting());
    config.RequestRewardedVideo("reward", app.Counting());
    // Both loads are let through at once. Interstitial and rewarded requests do not wait for the
    // partner to start.
    EXPECT_EQ(app.Done, 2);
    EXPECT_EQ(app.Log.Count("Pre-bid partner not initialized"), 2);

    // A banner waits five seconds for it, then loads without a bid.
    config.RequestBanner("banner", BannerFormat::None, app.Counting());
    EXPECT_EQ(app.Log.Count("Pre-bid partner not initialized, waiting a little bit"), 1);
    app.RunFor(4.9s);
    EXPECT_EQ(app.Done, 2);
    // The clock now stands at 5.1 s, just past the limit. The callback has run without any request
    // having been made.
    app.RunFor(0.2s);
    EXPECT_EQ(app.Done, 3);
    EXPECT_TRUE(app.Partner.Requests.empty());
    // The waiting state outlasts the callback: it is still set at 5.1 s and has ended by 6.2 s.
    // Code that reads it must not take it for "the load has not gone on yet".
    EXPECT_TRUE(config.IsBannerWaiting());
    app.RunFor(1.1s);
    EXPECT_FALSE(config.IsBannerWaiting());
}

TEST(PreBidLoads, ABannerWaitsForThePartnerToStart)
{
    PreBidApp app;
    app.Partner.Initialized = false;
    PreBidConfig& config = app.Make();
    config.RequestBanner("banner", BannerFormat::None, app.Counting());
    app.RunFor(2.5s);
    app.Partner.Initialized = true;
    // The partner started at 2.5 s, yet at 2.9 s there is no request and at 3.1 s there is one.
    // The start is noticed at intervals, not at the moment it happens.
    app.RunFor(0.4s);
    EXPECT_TRUE(app.Partner.Requests.empty());
    app.RunFor(0.2s);
    EXPECT_EQ(app.RequestsMade(), std::vector<std::string>{"banner 320x50 small"});
    app.Partner.Requests[0]->Success(std::string("bid"));
    EXPECT_EQ(app.Done, 1);
}

TEST(PreBidLoads, BidOnEveryBannerInTheSizeOfTheDevice)
{
    struct Case {
        BannerFormat Format;
        bool Tablet;
        std::string LargeSlot;
        std::string Request;
    };
    // Without a format the device decides: a tablet gets the large size, but falls back to the
    // small one if the large slot has no id. A given format wins over the device in both
    // directions.
    const std::vector<Case> cases{
        {BannerFormat::None, false, "large", "banner 320x50 small"},
        {BannerFormat::None, true, "large", "banner 728x90 large"},
        {BannerFormat::None, true, "", "banner 320x50 small"},
        {BannerFormat::Format728X90, false, "large", "banner 728x90 large"},
        {BannerFormat::Format320X50, true, "large", "banner 320x50 small"},
    };
    for (const Case& test : cases) {
        PreBidApp app;
        app.Service.Tablet = test.Tablet;
        PreBid::Config ids = Ids;
        ids.BannerSlotId728x90 = test.LargeSlot;
        PreBidConfig& config = app.Make(ids);
        config.RequestBanner("banner", test.Format, app.Counting());
        config.RequestBanner("banner", test.Format, app.Counting());
        // The parentheses matter: they make two copies of the expected text, one for each of the
        // two requests.
        EXPECT_EQ(app.RequestsMade(), std::vector<std::string>(2, test.Request));
        // A new bid ends the one before.
        EXPECT_TRUE(app.Partner.Requests[0]->IsDestroyed);
        EXPECT_FALSE(app.Partner.Requests[1]->IsDestroyed);
    }
    PreBidApp app;
    PreBid::Config ids = Ids;
    ids.BannerSlotId320x50.clear();
    app.Make(ids).RequestBanner("banner", BannerFormat::None, app.Counting());
    // A banner without a slot id for its size has nothing to bid on, so the load is let through at
    // once.
    EXPECT_EQ(app.Done, 1);
    EXPECT_TRUE(app.Partner.Requests.empty());
}

TEST(ConsentPartner, ComplainsOnlyWhereConsentMayApplyAndItsStatusIsUnknown)
{
    // Stands for the ad config and gives a fixed answer. An empty value means that it is not known
    // whether consent applies.
    struct Applicability final : Ad::Mediation::Config::IAdConfig {
        std::optional<bool> Value;
        std::optional<bool> IsConsentFormApplicable() const override { return Value; }
    };
    struct Case {
        std::optional<bool> Applies;
        std::optional<bool> Status;
        const char* Complaint;
    };
    // A known status is accepted even if it is false. An unknown one is reported unless consent
    // surely does not apply, and the text tells "applies" from "cannot determine".
    const std::vector<Case> cases{
        {false, std::nullopt, nullptr},
        {true, false, nullptr},
        {true, std::nullopt, "ConsentPartner is missing from AC String. GDPR applies."},
        {std::nullopt, std::nullopt, "ConsentPartner is missing from AC String. Cannot determine if GDPR applies."},
    };
    for (const Case& test : cases) {
        // A new application for each case starts with an empty log, so the error count belongs to
        // this case alone.
        TestApplication app;
        ScriptedMediationService service;
        service.AdditionalConsent = test.Status;
        Applicability config;
        config.Value = test.Applies;
        // The level passed is NONE, and the complaint is still expected among the errors.
        ConsentPartner::ConsentPartnerConfig(service).Init(config, LogLevelEnum::NONE);
        EXPECT_EQ(app.Log.Errors().size(), test.Complaint ? 1U : 0U);
        if (test.Complaint)
            EXPECT_EQ(app.Log.Count(test.Complaint), 1);
    }
}

} // namespace
