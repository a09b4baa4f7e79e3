/*
 * Registers the tour stops that show advertising: a banner, an interstitial, two moments of a
 * rewarded ad and the consent form. Each stop pairs a step that drives the game to the view with a
 * setup that prepares the application's preferences, and for consent its settings too. All but the
 * consent stop go through StartedAds, which waits until ads are ready. The closing RunFor of each
 * stop lets the view play on for a fixed time.
 */
#include "game/Ads/AdsManager.h"
#include "game/Ads/LocalMediationService.h"
#include "game/UserData/StoredKeys.h"
#include "platform/core/Application.h"
#include "tests/support/game/BoardDriver.h"
#include "tools/drive/Tour.h"

namespace Drive {

using namespace Game;
using namespace std::chrono_literals;
using Testing::GameApplication;
using Testing::TestApplication;

namespace {

/// A player past a few matches and every tutorial, so that advertising starts a second after launch and the board
/// opens with no popup over it.
void AfterAGame(TestApplication& app)
{
    Platform::Preferences& prefs = app.App().Prefs();
    prefs.SetInt(StoredKeys::GamesEnded, 2);
    prefs.SetInt(StoredKeys::GamesStarted, 2);
    prefs.SetInt(StoredKeys::TutorialStep, 5);
    prefs.SetInt(StoredKeys::StarAndVortexTutorial, 0xFF);
    prefs.SetInt(StoredKeys::ProfileSeen, 1);
    prefs.SetInt(StoredKeys::WordGaugeExplained, 1);
    prefs.SetInt(StoredKeys::RewindExplained, 1);
}

// Waits until both a rewarded ad and an interstitial are ready, whichever of them the stop needs.
// The instance is read once, before the wait, so the manager must exist when this is called; the
// null check only keeps the condition from dereferencing nothing.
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
                         StartedAds(game).ActivateBanner();
                         // The banner is waited for after the board has come to rest, so that the
                         // stop shows it beside a board ready for input.
                         game.Expect([&game] { return Testing::BoardDriver::IsAtRest(game); }, "the player's turn");
                         game.Expect([&game] { return game.IsShown("AdBanner"); }, "the banner");
                         game.RunFor(300ms);
                     },
                     AfterAGame});
    stops.push_back({"AdInterstitial",
                     [](GameApplication& game) {
                         StartedAds(game).ShowInterstitialAd(AdPlacement::InGame);
                         game.RunFor(600ms);
                     },
                     AfterAGame});
    stops.push_back({"AdRewarded",
                     [](GameApplication& game) {
                         // The result is not awaited: the task stays in this local while the
                         // frames below run, and the stop ends 2.5 s in.
                         const Platform::Task<bool> shown =
                             StartedAds(game).ShowRewardedAdAsync(std::string(AdPlacement::DoubleCups));
                         game.RunFor(2500ms);
                     },
                     AfterAGame});
    stops.push_back({"AdRewardedEarned",
                     [](GameApplication& game) {
                         // Differs from the stop above in its placement and in running for 5.5 s
                         // instead of 2.5 s.
                         const Platform::Task<bool> shown =
                             StartedAds(game).ShowRewardedAdAsync(std::string(AdPlacement::SuggestWord));
                         game.RunFor(5500ms);
                     },
                     AfterAGame});
    stops.push_back({"AdConsent",
                     [](GameApplication& game) {
                         // StartedAds is not called here; the stop waits for the form itself, not
                         // for ads to load.
                         game.Expect([&game] { return game.IsShown("AdConsent"); }, "the consent form");
                         game.RunFor(600ms);
                     },
                     [](TestApplication& app) {
                         AfterAGame(app);
                         // Of these stops only this one turns consentApplies on, over the same
                         // preferences as the others.
                         app.Settings.Overlay(R"({"ads": {"consentApplies": true}})");
                     }});
}

} // namespace Drive
