#include "game/Ads/AdsManager.h"
#include "game/Ads/LocalMediationService.h"
#include "platform/core/Application.h"
#include "tools/drive/Tour.h"

namespace Drive {

using namespace Game;
using namespace std::chrono_literals;
using Testing::GameApplication;
using Testing::TestApplication;

namespace {

/// A player who has ended a game before, so that advertising starts a second after launch.
void AfterAGame(TestApplication& app)
{
    app.App().Prefs().SetInt("s_ge", 1);
}

AdsManager& StartedAds(GameApplication& game)
{
    AdsManager* ads = AdsManager::Instance();
    game.Expect([ads] { return ads && ads->IsRewardedAdAvailable() && ads->Mediation().IsInterstitialReady(); },
                "the advertisements to load");
    return *ads;
}

} // namespace

void AddAdStops(TourStops& stops)
{
    stops.push_back({"AdBanner",
                     [](GameApplication& game) {
                         ReachPlayersTurn(game);
                         StartedAds(game).ActivateBanner();
                         game.Expect([&game] { return game.IsShown("AdBanner"); }, "the banner");
                         game.RunFor(300ms);
                     },
                     GameApplication::PastTheTutorials});
    stops.push_back({"AdInterstitial",
                     [](GameApplication& game) {
                         StartedAds(game).ShowInterstitialAd(AdPlacement::InGame);
                         game.RunFor(600ms);
                     },
                     AfterAGame});
    stops.push_back({"AdRewarded",
                     [](GameApplication& game) {
                         const Platform::Task<bool> shown =
                             StartedAds(game).ShowRewardedAdAsync(std::string(AdPlacement::DoubleCups));
                         game.RunFor(2500ms);
                     },
                     AfterAGame});
    stops.push_back({"AdRewardedEarned",
                     [](GameApplication& game) {
                         const Platform::Task<bool> shown =
                             StartedAds(game).ShowRewardedAdAsync(std::string(AdPlacement::SuggestWord));
                         game.RunFor(5500ms);
                     },
                     AfterAGame});
    stops.push_back({"AdConsent",
                     [](GameApplication& game) {
                         game.Expect([&game] { return game.IsShown("AdConsent"); }, "the consent form");
                         game.RunFor(600ms);
                     },
                     [](TestApplication& app) {
                         AfterAGame(app);
                         app.Settings.Overlay(R"({"ads": {"consentApplies": true}})");
                     }});
}

} // namespace Drive
