/*
 * Assembles the advertising setup from the application's settings and starts the `AdsManager` with
 * it. The mediation service is found or created first, because the partner configs and the
 * mediation config are all built on it. The two helpers only translate settings into the
 * structures that those configs take.
 */
#include "game/Ads/Advertising.h"

#include "game/Ads/AdsManager.h"
#include "game/Ads/LocalMediationService.h"
#include "platform/core/Application.h"

namespace Game {

using namespace Platform;
using namespace Ad::Mediation;

namespace {

Config::MediationSettings ReadSettings(const Settings& settings)
{
    return {.Units = {.BannerAdUnit = settings.GetString("ads.bannerUnit"),
                      .InterstitialAdUnit = settings.GetString("ads.interstitialUnit"),
                      .RewardedAdUnit = settings.GetString("ads.rewardedUnit")},
            .SdkKey = settings.GetString("ads.sdkKey"),
            .AgeRestricted = settings.GetBool("ads.ageRestricted"),
            .DoNotSell = settings.GetBool("ads.doNotSell"),
            .LogLevel =
                settings.GetBool("ads.verboseLogging") ? Config::LogLevelEnum::DEBUG : Config::LogLevelEnum::NONE};
}

// Reads all the ids without judging them; `StartAdvertising` looks at `AppId` alone to decide
// whether the partner takes part.
PreBid::Config ReadPreBidIds(const Settings& settings)
{
    return {.AppId = settings.GetString("ads.preBid.appId"),
            .InterstitialSlotId = settings.GetString("ads.preBid.interstitialSlotId"),
            .UseVideoInterstitial = settings.GetBool("ads.preBid.useVideoInterstitial"),
            .RewardedVideoSlotId = settings.GetString("ads.preBid.rewardedVideoSlotId"),
            .BannerSlotId320x50 = settings.GetString("ads.preBid.bannerSlotId320x50"),
            .BannerSlotId728x90 = settings.GetString("ads.preBid.bannerSlotId728x90")};
}

} // namespace

void StartAdvertising()
{
    Application& application = Application::Current();
    const Settings& settings = application.Settings();
    // A service that the application already holds takes precedence. Otherwise a local one is
    // added to the application, which a later `Find` then returns; `ads.consentApplies` matters
    // only to that one.
    IMediationService* service = application.Find<IMediationService>();
    if (!service)
        service = &application.Add<IMediationService>(std::shared_ptr<IMediationService>(
            std::make_shared<LocalMediationService>(settings.GetBool("ads.consentApplies"))));

    // The pre-bid partner is a service of the phone; it takes part only where there is one and it has an app id.
    std::shared_ptr<Config::ExternalPartnerConfig> preBid;
    // Without a partner or an app id `preBid` stays null and is handed on like that. The id is
    // tested before `ids` is moved into the config.
    if (auto* partner = application.Find<PreBid::IPreBidPartner>())
        if (PreBid::Config ids = ReadPreBidIds(settings); !ids.AppId.empty())
            preBid = std::make_shared<PreBid::PreBidConfig>(*partner, *service, std::move(ids),
                                                            settings.GetBool("ads.preBid.testModeOnDebugBuilds"));

    // The consent partner is passed on every start, unlike the pre-bid one. If an `AdsManager`
    // exists already, `Create` returns it and this new config is discarded, so changed settings do
    // not reach it.
    AdsManager::Create(std::make_unique<Config::MediationConfig>(
        *service, ReadSettings(settings), std::move(preBid),
        std::vector<std::shared_ptr<Config::PostInitExternalPartnerConfig>>{
            std::make_shared<ConsentPartner::ConsentPartnerConfig>(*service)}));
}

} // namespace Game
