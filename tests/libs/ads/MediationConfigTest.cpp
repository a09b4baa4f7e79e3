/*
 * Drives MediationConfig against a scripted service that records its calls as text, so that most
 * tests compare lists of strings. MediationApp builds the config over that service, and the tests
 * start it with InitializeAds before they load or show ads. HoldingPartner stands between a load
 * request and the service, and keeps each request open until it is released. NamedPostInit writes
 * into a log shared by several partners, which makes their order visible.
 */
#include "libs/ads/MediationConfig.h"

#include "tests/support/ads/ScriptedMediationService.h"
#include "tests/support/core/TestApplication.h"

namespace {

using namespace Platform;
using namespace Testing;
using namespace Ad::Mediation;
using namespace Ad::Mediation::Config;
using Category = MediationConfig::Category;

const AdUnitConfig Units{"banner", "inter", "reward"};

/// Counts the requests that it is asked, and finishes them only when told.
class HoldingPartner final : public ExternalPartnerConfig {
public:
    void Init(LogLevelEnum) override { Log.push_back("Init"); }
    void RequestBanner(const std::string& unit, BannerFormat, Done onDone) override { Hold("banner " + unit, onDone); }
    void RequestInterstitial(const std::string& unit, Done onDone) override { Hold("inter " + unit, onDone); }
    void RequestRewardedVideo(const std::string& unit, Done onDone) override { Hold("reward " + unit, onDone); }

    void ReleaseAll()
    {
        // The list is emptied before the callbacks run. A callback that makes a new request then
        // adds to a fresh list and not to the one being walked, and a second release does not
        // finish the same request twice.
        for (Done& done : std::exchange(held_, {}))
            done();
    }

    std::vector<std::string> Log;

private:
    void Hold(std::string what, Done onDone)
    {
        Log.push_back(std::move(what));
        held_.push_back(std::move(onDone));
    }

    std::vector<Done> held_;
};

// The log is held by reference, so it must live as long as Init may still be called.
class NamedPostInit final : public PostInitExternalPartnerConfig {
public:
    NamedPostInit(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void Init(const IAdConfig&, LogLevelEnum) override { log_.push_back(name_); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// Config is declared after Service and is therefore destroyed before the service that it was built
// with.
struct MediationApp : TestApplication {
    MediationConfig& Make(MediationSettings settings = {.Units = Units, .SdkKey = "key"},
                          std::shared_ptr<ExternalPartnerConfig> partner = nullptr,
                          std::vector<std::shared_ptr<PostInitExternalPartnerConfig>> postInit = {})
    {
        // Building again destroys the config before it, so a reference from an earlier call is no
        // longer valid.
        Config.emplace(Service, std::move(settings), std::move(partner), std::move(postInit));
        return *Config;
    }

    // Asks for all three kinds whatever the category or the units allow, because leaving some out
    // is the config's task and not the test's. Make must have been called first.
    void LoadAll()
    {
        Config->LoadBanner(BannerPosition::BottomCenter, BannerFormat::None);
        Config->LoadInterstitial();
        Config->LoadRewarded();
    }

    ScriptedMediationService Service;
    std::optional<MediationConfig> Config;
};

TEST(MediationIds, AreTheHashesOfBothIdsJoinedBySeparator)
{
    const std::string abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    // With no id at all there is not even a separator. With one id the separator stays and shows
    // which side is missing.
    EXPECT_EQ(MediationConfig::CustomUserId("", ""), "");
    EXPECT_EQ(MediationConfig::CustomUserId("abc", ""), abc + "_-_");
    EXPECT_EQ(MediationConfig::CustomUserId("", "abc"), "_-_" + abc);
    // Each hash has 64 characters and the separator 3, so 64 + 3 + 64 = 131.
    EXPECT_EQ(MediationConfig::CustomUserId("abc", "abc").size(), 131U);

    MediationApp app;
    app.Make().SetIds({"abc", ""});
    EXPECT_EQ(app.Service.UserId, abc + "_-_");
}

TEST(MediationStart, OffersTheServiceTheUnitsThatTheCategoryAllows)
{
    struct Case {
        Category Category;
        AdUnitConfig Units;
        std::vector<std::string> Calls;
    };
    // A value without a name, such as 5, is treated like Other. NoBanner removes the banner unit
    // alone, and Excluded removes every unit but still initializes the service. A unit with an
    // empty id is neither offered nor loaded.
    const std::vector<Case> cases{
        {Category::Other,
         Units,
         {"Initialize banner inter reward", "CreateBanner banner", "LoadInterstitial inter", "LoadRewarded reward"}},
        {static_cast<Category>(5),
         Units,
         {"Initialize banner inter reward", "CreateBanner banner", "LoadInterstitial inter", "LoadRewarded reward"}},
        {Category::NoBanner, Units, {"Initialize inter reward", "LoadInterstitial inter", "LoadRewarded reward"}},
        {Category::Excluded, Units, {"Initialize"}},
        {Category::Other, {"", "inter", ""}, {"Initialize inter", "LoadInterstitial inter"}},
    };
    for (const Case& test : cases) {
        MediationApp app;
        app.Make({.Units = test.Units}).InitializeAds(test.Category);
        app.LoadAll();
        std::vector<std::string> calls;
        // The settings calls are left out, as they do not depend on the category and have a test
        // of their own.
        for (const std::string& call : app.Service.Calls)
            if (!call.starts_with("Set"))
                calls.push_back(call);
        EXPECT_EQ(calls, test.Calls) << static_cast<int>(test.Category);
    }
}

TEST(MediationStart, PassesTheSettingsAndSetsUpThePartnersOnceTheServiceHasStarted)
{
    MediationApp app;
    auto partner = std::make_shared<HoldingPartner>();
    std::vector<std::string> log;
    app.Make({.Units = Units, .SdkKey = "key", .AgeRestricted = true, .DoNotSell = false}, partner,
             {std::make_shared<NamedPostInit>("first", log), std::make_shared<NamedPostInit>("second", log)})
        .InitializeAds(Category::Other);
    // The order is part of the expectation: the key comes first, and the settings not given here
    // are still sent with their defaults.
    EXPECT_EQ(app.Service.CallsOf("Set"),
              (std::vector<std::string>{"SetSdkKey key", "SetIsAgeRestrictedUser true", "SetDoNotSell false",
                                        "SetVerboseLogging false", "SetTargetingKeywords 0"}));
    // InitializeAds alone must not set up the partners. They wait for the service's event.
    EXPECT_TRUE(partner->Log.empty());

    app.Service.OnSdkInitialized.Raise();
    // The results are looked at after one step of the app, not straight after the event.
    app.Step();
    EXPECT_EQ(partner->Log, std::vector<std::string>{"Init"});
    // The partners that follow the start are set up from the last to the first of the list.
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
}

TEST(MediationLoading, WaitsForThePartnerToFinishItsRequest)
{
    MediationApp app;
    auto partner = std::make_shared<HoldingPartner>();
    app.Make({.Units = Units}, partner).InitializeAds(Category::Other);
    app.LoadAll();
    // The partner has been asked for all three units, while the service has seen no load yet.
    EXPECT_EQ(partner->Log, (std::vector<std::string>{"banner banner", "inter inter", "reward reward"}));
    EXPECT_TRUE(app.Service.CallsOf("Load").empty());
    EXPECT_TRUE(app.Service.CallsOf("Create").empty());

    partner->ReleaseAll();
    // Four calls remain without the settings: one Initialize, one CreateBanner and one load each
    // for the interstitial and the rewarded ad.
    EXPECT_EQ(app.Service.Calls.size() - app.Service.CallsOf("Set").size(), 4U);
    EXPECT_EQ(app.Service.Count("LoadRewarded reward"), 1);
}

TEST(MediationLoading, SetsTheBannerWidthOfTheFormat)
{
    // A null width means that no width call is expected at all: with BannerFormat::None the
    // service keeps its own width.
    for (const auto& [format, width] : std::vector<std::pair<BannerFormat, const char*>>{
             {BannerFormat::Format320X50, "320"}, {BannerFormat::Format728X90, "768"}, {BannerFormat::None, nullptr}}) {
        MediationApp app;
        app.Make().InitializeAds(Category::Other);
        app.Config->LoadBanner(BannerPosition::BottomCenter, format);
        const auto widths = app.Service.CallsOf("SetBannerWidth");
        EXPECT_EQ(widths, width ? std::vector<std::string>{std::string("SetBannerWidth banner ") + width}
                                : std::vector<std::string>{});
    }
    MediationApp app;
    app.Make().InitializeAds(Category::Other);
    EXPECT_THROW(app.Config->LoadBanner(BannerPosition::BottomCenter, static_cast<BannerFormat>(3)),
                 ArgumentOutOfRangeException);
    // The banner is created before the format is examined, so the exception for an unknown format
    // comes with the banner already made.
    EXPECT_EQ(app.Service.Count("CreateBanner banner"), 1);
}

TEST(MediationShowing, GivesEachShowingNewCustomData)
{
    MediationApp app;
    app.Make().InitializeAds(Category::Other);
    // The custom data is returned to the caller. The calls recorded below show the unit and the
    // placement without it.
    const std::string first = app.Config->ShowRewarded("Rewind");
    const std::string second = app.Config->ShowInterstitial("InGame");
    EXPECT_EQ(first.size(), 36U);
    EXPECT_NE(first, second);
    EXPECT_EQ(app.Service.CallsOf("Show"),
              (std::vector<std::string>{"ShowRewarded reward Rewind", "ShowInterstitial inter InGame"}));
}

TEST(MediationConsent, OpensOneFormAtATimeAndOnlyWhereConsentApplies)
{
    MediationApp app;
    MediationConfig& config = app.Make();
    // The service's default geography is outside the GDPR, so this request opens no form and
    // leaves a log line in its place.
    config.UpdateConsent();
    EXPECT_EQ(app.Log.Count("Cannot update consent for this user because he is not in a GDPR country"), 1);
    EXPECT_EQ(config.IsConsentFormApplicable(), false);

    app.Service.Geography = ConsentFlowUserGeography::Gdpr;
    EXPECT_EQ(config.IsConsentFormApplicable(), true);
    config.UpdateConsent();
    app.RunFor(3s);
    // The first form is unanswered after 3 s, so this request is dropped and the count stays at 1.
    config.UpdateConsent();
    EXPECT_EQ(app.Service.Count("ShowConsentForm"), 1);

    // The callback is taken out of the service before it is called, so the same form cannot be
    // answered twice. An empty answer means no error and frees the way for the next form at once.
    std::exchange(app.Service.PendingConsent, nullptr)(std::nullopt);
    config.UpdateConsent();
    EXPECT_EQ(app.Service.Count("ShowConsentForm"), 2);

    // A form that never answers blocks others for 10 s.
    app.RunFor(10.5s);
    config.UpdateConsent();
    EXPECT_EQ(app.Service.Count("ShowConsentForm"), 3);
    // An answer with text is an error, and the text is passed on to the log.
    std::exchange(app.Service.PendingConsent, nullptr)("the form broke");
    EXPECT_EQ(app.Log.Count("Cmp Error the form broke"), 1);
}

} // namespace
