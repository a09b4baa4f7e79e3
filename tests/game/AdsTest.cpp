/*
 * Plays the whole game without a window to see what advertisements do to it. By default a scripted
 * service stands behind them and the tests raise its events; with local advertising a card appears
 * on screen and is watched or closed. Moves and helps go in as actions on the bus, popups are
 * clicked, and the tests wait for the state they need before acting again. Results are read from
 * the letters on the board, the stored user data and the service's recorded calls. The player
 * starts with no helps in stock, so a help has to be paid for by watching.
 */
#include "game/Ads/AdsManager.h"
#include "game/Ads/LocalAdView.h"
#include "game/Navigation/Managers/ActionManager.h"
#include "game/Navigation/Popups/ResultPopup.h"
#include "game/Runtime/GameboardController.h"
#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Runtime/Rack/CellContainer.h"
#include "game/UserData/BadgesDataHelper.h"
#include "game/UserData/StoredKeys.h"
#include "game/UserData/UserDataHelper.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "libs/ads/CeilingData.h"
#include "libs/ads/DeviceCapability.h"
#include "tests/support/game/BoardDriver.h"
#include "tests/support/game/GameApplication.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using namespace Testing;
using enum PopupEntityId;
using Runtime::GameboardController;

/// A player past two matches and every tutorial, with none of the helps in stock.
HeadlessOptions NoHelpsLeft(std::function<void(TestApplication&)> more = {})
{
    // The preferences are written in the preparation step, before the game reads them. The
    // caller's function runs last, so its values win: the interstitial test turns the zero stock
    // of "sc" into 5 this way.
    return {.Prepare = [more = std::move(more)](TestApplication& app) {
        Platform::Preferences& prefs = app.App().Prefs();
        prefs.SetInt("s_ge", 2);
        prefs.SetInt("s_gs", 2);
        prefs.SetInt("EasyWin", 1);
        prefs.SetInt("EasyLoss", 1);
        // The cups test counts from here: the index stays 2, or becomes 3 when the cups are
        // doubled.
        prefs.SetInt("BadgeIndex", 2);
        prefs.SetFloat("BadgeProgress", 0.2f);
        prefs.SetInt("TutorialStep", 5);
        prefs.SetInt("StarAndVortexTutorial", 0xFF);
        prefs.SetInt("ProfileSeen", 1);
        for (const char* stock : {"sc", "wgc", "rwc"})
            prefs.SetInt(stock, 0);
        for (const char* explained : {"WordGaugeExplained", "RewindExplained"})
            prefs.SetInt(explained, 1);
        if (more)
            more(app);
    }};
}

// Needed after an action that hands over the turn or moves letters, before the board is read or
// the next action is raised.
void WaitAtRest(GameApplication& game)
{
    game.Expect([&game] { return BoardDriver::IsAtRest(game); }, "the player's turn");
}

// Goes straight to the action bus and not through a button, so whatever covers the screen does not
// stop it.
void Raise(ActionIdEnum action)
{
    ActionManager::Instance().RaiseAction(action);
}

/// The letters on the board, pending ones included.
int BoardLetters(GameApplication& game)
{
    // A cell without a letter holds null. A suggestion raises this count as soon as its letters
    // lie on the board, and bringing them back lowers it again, which is how the tests see whether
    // a help was given.
    const auto& cells = game.Get<Runtime::Rack::BoardLettersBuilder>("Board").Cells();
    return static_cast<int>(std::ranges::count_if(cells, [](const auto* cell) { return cell->Letter() != nullptr; }));
}

void WaitForRewarded(GameApplication& game)
{
    game.Expect(
        [] {
            // The manager may not exist yet, which counts as not available and keeps the wait
            // going.
            const AdsManager* ads = AdsManager::Instance();
            return ads && ads->IsRewardedAdAvailable();
        },
        "a rewarded advertisement");
}

/// Watches the rewarded card to its reward, or leaves it at once.
void Answer(GameApplication& game, bool watch)
{
    game.Expect([&game] { return game.IsShown("AdRewarded/CloseButton"); }, "the rewarded card");
    // The wait has to outlast the time the card asks for before it grants the reward. Closing it
    // sooner gives the reward up.
    if (watch)
        game.RunFor(5.5s);
    game.Click("AdRewarded/CloseButton");
    game.Expect([&game] { return !game.IsShown("AdRewarded"); }, "the card to close");
    // The card reports its closing half a second after it has gone, so returning at once would let
    // a test check the outcome before it is known.
    game.RunFor(1.5s);
}

// With scripted advertisements the banner answers what is on screen.
TEST(AdBanner, HidesUnderPopupsAndOnTheLeaderboardAndTrophyScreens)
{
    GameApplication game(NoHelpsLeft());
    ScriptedMediationService& service = *game.Ads();
    game.WaitForView();
    WaitAtRest(game);
    game.Expect([] { return AdsManager::Instance()->IsInitialized(); }, "advertising to start");
    // The packaged settings build in no service key.
    EXPECT_EQ(service.Count("SetSdkKey "), 1);
    // The scripted service starts nothing by itself. Creating and showing the banner both wait for
    // this event.
    service.OnSdkInitialized.Raise();
    game.RunFor(0.1s);
    EXPECT_EQ(service.Count("CreateBanner pelko-banner"), 1);
    EXPECT_EQ(service.Count("ShowBanner pelko-banner"), 1);

    // Shown before the banner existed, it is shown again once it does.
    service.OnBannerLoaded.Raise("pelko-banner", ScriptedMediationService::Info());
    game.RunFor(0.1s);
    EXPECT_EQ(service.Count("ShowBanner pelko-banner"), 2);

    NavigationManager& navigation = *NavigationManager::Instance();
    // The counts run from the start of the test and not from the last check, so one change on
    // screen should add exactly one show or one hide, and a repeated call fails the check too.
    const auto expectBanner = [&](int shows, int hides, const char* where) {
        game.RunFor(0.5s);
        EXPECT_EQ(service.Count("ShowBanner pelko-banner"), shows) << where;
        EXPECT_EQ(service.Count("HideBanner pelko-banner"), hides) << where;
    };
    // From here the pair of shows and hides goes 2/1 under the popup, 3/1 on the board, 3/2 on the
    // leaderboard, 4/2 at home and 4/3 on the trophies.
    game.OpenPopup(Options);
    expectBanner(2, 1, "under a popup");
    game.Click("Options/CloseButton");
    game.Expect([&game] { return game.FrontPopup() == None; }, "the popup to close");
    expectBanner(3, 1, "back on the board");
    navigation.Open(ViewEntityId::Leaderboard, false, false);
    game.WaitForView(ViewEntityId::Leaderboard);
    expectBanner(3, 2, "on the leaderboard");
    navigation.Open(ViewEntityId::Home, false, false);
    game.WaitForView();
    expectBanner(4, 2, "back home");
    navigation.Open(ViewEntityId::Trophy, false, false);
    game.WaitForView(ViewEntityId::Trophy);
    expectBanner(4, 3, "on the trophies");
}

TEST(Interstitial, FollowsThePlayersMovesFromTheFifthMatchAndKeepsItsCooldown)
{
    GameApplication game(NoHelpsLeft([](TestApplication& app) {
        // Replaces the 2 written by NoHelpsLeft, so that the match played here is the fifth.
        app.App().Prefs().SetInt("s_gs", 4);
        // Three moves use three suggestions, so a stock of 5 keeps rewarded advertisements out of
        // this test.
        app.App().Prefs().SetInt("sc", 5);
        app.App().Prefs().SetInt("GameRated", 1);
    }));
    ScriptedMediationService& service = *game.Ads();
    game.WaitForView();
    WaitAtRest(game);
    game.Expect([] { return AdsManager::Instance()->IsInitialized(); }, "advertising to start");
    service.Ready["pelko-interstitial"] = true;

    // The suggested word, played.
    const auto playAMove = [&game] {
        // The letters have to be on the board before PlayPass is raised. With none pending, the
        // same action would be the first half of a pass.
        const int before = BoardLetters(game);
        Raise(ActionIdEnum::SuggestWord);
        game.Expect([&] { return BoardLetters(game) > before && BoardDriver::IsAtRest(game); }, "the suggestion");
        Raise(ActionIdEnum::PlayPass);
        game.RunFor(1s);
        WaitAtRest(game);
    };
    playAMove();
    EXPECT_EQ(service.Count("ShowInterstitial pelko-interstitial InGame"), 1);
    // The cooldown runs from this event, which the scripted service does not raise when asked to
    // show. Without it the next move could bring another interstitial.
    service.OnInterstitialDisplayed.Raise("pelko-interstitial", ScriptedMediationService::Info());
    playAMove();
    EXPECT_EQ(service.Count("ShowInterstitial pelko-interstitial InGame"), 1);
    // The second move came within the cooldown and left the count at 1. Together with the time
    // spent on that move, 180 s takes the third one past it.
    game.RunFor(180s);
    playAMove();
    EXPECT_EQ(service.Count("ShowInterstitial pelko-interstitial InGame"), 2);
}

// The scripted units are never marked ready here, so a help with an empty stock has nothing to
// offer but the popup.
TEST(RewardedHelps, WithNoneLoadedOpenTheNoAdPopupAndSpendNothing)
{
    GameApplication game(NoHelpsLeft());
    game.WaitForView();
    WaitAtRest(game);
    game.Expect([] { return AdsManager::Instance()->IsInitialized(); }, "advertising to start");
    const int before = BoardLetters(game);
    for (const ActionIdEnum help : {ActionIdEnum::SuggestWord, ActionIdEnum::ActivateWordGauge}) {
        SCOPED_TRACE(static_cast<int>(help));
        Raise(help);
        game.WaitForPopup(ErrorNoAd);
        game.Click("ErrorNoAd/CloseButton");
        WaitAtRest(game);
        EXPECT_EQ(BoardLetters(game), before);
        EXPECT_FALSE(UserDataHelper::WordGaugeActivated());
        EXPECT_EQ(UserDataHelper::GetSuggestionCount() + UserDataHelper::GetWordGaugeCount(), 0);
    }
    // The manager turns the request down before it reaches the service.
    EXPECT_TRUE(game.Ads()->CallsOf("ShowRewarded").empty());
}

TEST(RewardedHelps, GiveTheirHelpWhenWatchedAndNotWhenLeftEarly)
{
    GameApplication game(NoHelpsLeft(), Advertising::Local);
    game.WaitForView();
    WaitAtRest(game);

    // Leaving early comes first because it must change nothing. In the other order the word gauge,
    // activated by the watched pass, would still be on when the second pass expects it off.
    for (const bool watch : {false, true}) {
        SCOPED_TRACE(watch);
        WaitForRewarded(game);
        const int before = BoardLetters(game);
        Raise(ActionIdEnum::SuggestWord);
        Answer(game, watch);
        WaitAtRest(game);
        EXPECT_EQ(BoardLetters(game) > before, watch);
        // A watched help is used on the spot and does not stay behind in the stock, so the count
        // is 0 either way.
        EXPECT_EQ(UserDataHelper::GetSuggestionCount(), 0);
        Raise(ActionIdEnum::BringBackLetters);
        // After an early leave no letters were laid, and this is met at once. After a watched one
        // it restores the board for the word gauge check that follows.
        game.Expect([&] { return BoardLetters(game) == before && BoardDriver::IsAtRest(game); }, "the letters back");

        WaitForRewarded(game);
        Raise(ActionIdEnum::ActivateWordGauge);
        Answer(game, watch);
        EXPECT_EQ(UserDataHelper::WordGaugeActivated(), watch);
        EXPECT_EQ(UserDataHelper::GetWordGaugeCount(), 0);
        WaitAtRest(game);
    }

    // A pass and the computer's answer leave a move to take back.
    Raise(ActionIdEnum::PlayPass);
    // The first PlayPass arms the pass and the second confirms it, so a single one would leave the
    // turn where it is.
    game.RunFor(0.5s);
    Raise(ActionIdEnum::PlayPass);
    game.RunFor(1s);
    WaitAtRest(game);
    ASSERT_TRUE(UserDataHelper::HasRewindGameState());
    // Leaving early comes first here too, since a watched rewind uses up the stored state that the
    // other pass needs.
    for (const bool watch : {false, true}) {
        SCOPED_TRACE(watch);
        WaitForRewarded(game);
        Raise(ActionIdEnum::RewindLastMove);
        Answer(game, watch);
        WaitAtRest(game);
        EXPECT_EQ(UserDataHelper::HasRewindGameState(), !watch);
        EXPECT_EQ(UserDataHelper::GetRewindCount(), 0);
    }
}

// The card reports closing half a second after it has gone. Taps on Play in that moment, to arm a pass and confirm
// it, reach no board: the help lands on the turn it was bought for. A pass that comes through anyway, raised on the
// action bus past the blocker, is not played either: the help was stored with the match when it was paid for, and is
// given first.
TEST(RewardedHelps, LandOnTheTurnTheyWereBoughtFor)
{
    // Runs the same story with real taps, which the blocker stops, and with actions raised on the
    // bus, which get past it.
    for (const bool pastTheBlocker : {false, true}) {
        SCOPED_TRACE(pastTheBlocker ? "a pass raised past the blocker" : "taps on Play");
        GameApplication game(NoHelpsLeft(), Advertising::Local);
        game.WaitForView();
        WaitAtRest(game);
        Raise(ActionIdEnum::PlayPass);
        game.RunFor(0.5s);
        Raise(ActionIdEnum::PlayPass);
        WaitAtRest(game);
        ASSERT_TRUE(UserDataHelper::HasRewindGameState());
        const GameboardController& board = *GameboardController::Instance();

        // The rewind goes first, using the state that the pass above stored. The suggestion is
        // then bought on the turn it brought back.
        for (const ActionIdEnum help : {ActionIdEnum::RewindLastMove, ActionIdEnum::SuggestWord}) {
            const bool isRewind = help == ActionIdEnum::RewindLastMove;
            SCOPED_TRACE(isRewind ? "rewind" : "suggestion");
            WaitForRewarded(game);
            // The stored game as text, taken before the help is bought, so that the rewound game
            // can be compared with it exactly.
            const std::string older = UserDataHelper::GetRewindGameState().first;
            const int turn = board.CurrentGame()->Turn();
            const int lettersBefore = BoardLetters(game);
            Raise(help);
            game.Expect([&game] { return game.IsShown("AdRewarded/CloseButton"); }, "the rewarded card");
            // Half a second beyond the reward time, so closing the card earns the reward.
            game.RunFor(Platform::Seconds(LocalAdView::RewardSeconds + 0.5));
            game.Click("AdRewarded/CloseButton");
            // Two tries make a whole pass, one to arm it and one to confirm it. At 0.15 s apart
            // they fit into the half second before the card reports that it has closed.
            for (int tap = 0; tap < 2; ++tap) {
                if (pastTheBlocker)
                    Raise(ActionIdEnum::PlayPass);
                else
                    game.Tap(HeadlessApplication::CentreOf(game.Get("PlayButton")));
                game.RunFor(0.15s);
            }
            WaitAtRest(game);
            if (isRewind) {
                // A pass that had slipped in before the rewind would leave a game different from
                // the stored one.
                EXPECT_EQ(board.CurrentGame()->AsBase64(), older);
                EXPECT_FALSE(UserDataHelper::HasRewindGameState());
            } else {
                // The same turn number shows that no pass was played, and the added letters show
                // that the suggestion came on that turn.
                EXPECT_EQ(board.CurrentGame()->Turn(), turn);
                EXPECT_GT(BoardLetters(game), lettersBefore);
                Raise(ActionIdEnum::BringBackLetters);
                game.Expect([&] { return BoardLetters(game) == lettersBefore && BoardDriver::IsAtRest(game); },
                            "the letters back");
            }
            EXPECT_EQ(UserDataHelper::GetRewindCount() + UserDataHelper::GetSuggestionCount(), 0);
            // An empty result means that the board on screen and the game behind it agree.
            // Otherwise it holds the text of the difference.
            const std::optional<std::string> fault = BoardDriver::CompareWithGame(game);
            EXPECT_FALSE(fault.has_value()) << fault.value_or("");
        }
    }
}

// Each popup gets its own application in its own scope, so one is gone before the next starts, and
// losses or cups from one case do not reach another.
TEST(RewardedPopups, GiveTheirRewardWhenWatchedAndNotWhenLeftEarly)
{
    for (const bool watch : {false, true}) {
        SCOPED_TRACE(watch);
        {
            GameApplication game(NoHelpsLeft(), Advertising::Local);
            game.WaitForView();
            WaitForRewarded(game);
            game.OpenPopup(Result);
            game.RunFor(3s);
            game.Click("Result/DoubleCupsButton");
            Answer(game, watch);
            // A win brought 5 cups of the 10 that the badge needs; a second 5 complete it.
            EXPECT_EQ(BadgesDataHelper::GetBadgeIndex(), watch ? 3 : 2);
            EXPECT_EQ(ResultPopup::Instance()->ButtonState(),
                      watch ? ResultPopup::ButtonStates::RewardedText : ResultPopup::ButtonStates::NewGame);
        }
        {
            GameApplication game(NoHelpsLeft(), Advertising::Local);
            game.WaitForView();
            WaitForRewarded(game);
            game.OpenPopup(CancelDefeat);
            game.Click("CancelDefeat/RewardedButton");
            Answer(game, watch);
            EXPECT_EQ(UserStatisticsHelper::GetTotalLoss(), watch ? 0 : 1);
            // A watched advertisement leaves the popup in front, and an early leave takes it away
            // and adds the loss.
            EXPECT_EQ(game.FrontPopup() == CancelDefeat, watch);
        }
        {
            GameApplication game(NoHelpsLeft(), Advertising::Local);
            game.WaitForView();
            WaitAtRest(game);
            WaitForRewarded(game);
            game.OpenPopup(NewGame);
            game.Click("NewGame/RewardedButton");
            Answer(game, watch);
            game.Expect([&game] { return game.FrontPopup() == None; }, "the popup to close");
            // Abandoned, the match counts as lost unless the advertisement was watched.
            EXPECT_EQ(UserStatisticsHelper::GetTotalLoss(), watch ? 1 : 2);
        }
    }
}

TEST(AdsFiles, DamagedCeilingAndDeviceListsDoNoHarm)
{
    // Runs as part of the preparation, so both files are in place before the game starts. The
    // ceiling file lies in a subfolder that has to be created first.
    const auto damage = [](TestApplication& app) {
        const Platform::Path ceiling = app.DataFolder() / Ad::Mediation::CeilingDataSerialization::RelativePath;
        app.Files.CreateFolders(ceiling.parent_path());
        app.Files.Write(ceiling, Platform::Bytes{1, 2, 40, 0, 'x'}, Platform::FileAccess::Default);
        app.Files.Write(app.DataFolder() / "deviceList.bin", Platform::Bytes{3, 9, 1, 2},
                        Platform::FileAccess::Default);
    };
    HeadlessOptions options = NoHelpsLeft(damage);
    // Adds the device component to the application at its start and points it at the same damaged
    // list that the preparation wrote.
    options.Start = [] {
        Platform::Application& application = Platform::Application::Current();
        application.Add(std::make_unique<Tamrin::Performance::Devices::DeviceCapability>(
            application.PersistentDataFolder() / "deviceList.bin"));
    };
    GameApplication game(std::move(options), Advertising::Local);
    game.WaitForView();
    WaitAtRest(game);
    WaitForRewarded(game);
    // A list that cannot be read gives the category Other and does not stop the launch.
    EXPECT_EQ(Tamrin::Performance::Devices::DeviceCapability::GetDeviceCategorySync(),
              Tamrin::Performance::Devices::DeviceCapability::Category::Other);
    const int before = BoardLetters(game);
    Raise(ActionIdEnum::SuggestWord);
    // Watching through to the help shows that local advertisements still work from loading to
    // reward with the damaged ceiling file in place.
    Answer(game, true);
    WaitAtRest(game);
    EXPECT_GT(BoardLetters(game), before);
}

TEST(AdConsent, IsAskedBeforeAdvertisingStartsWhereTheSettingSaysItApplies)
{
    GameApplication game(
        NoHelpsLeft([](TestApplication& app) { app.Settings.Overlay(R"({"ads": {"consentApplies": true}})"); }),
        Advertising::Local);
    game.WaitForView();
    game.Expect([&game] { return game.IsShown("AdConsent/RefuseButton"); }, "the consent form");
    // Two seconds are more than advertising needs to start by itself, so it is the open form that
    // holds it back.
    game.RunFor(2s);
    EXPECT_FALSE(AdsManager::Instance()->IsRewardedAdAvailable());
    game.Click("AdConsent/RefuseButton");
    WaitForRewarded(game);
    // The default of -1 tells an answer that was never stored from a refusal, stored as 0.
    // Advertisements become available after a refusal too.
    EXPECT_EQ(game.App().Prefs().GetInt(StoredKeys::LocalAdsConsent, -1), 0);
    EXPECT_TRUE(AdsManager::Instance()->IsConsentFormApplicable());

    // Later launches ask nothing, until the player asks for the form again.
    game.Relaunch();
    // The stored answer outlives the relaunch, so advertising starts without the form.
    game.WaitForView();
    WaitForRewarded(game);
    EXPECT_FALSE(game.IsShown("AdConsent"));
    AdsManager::Instance()->UpdateConsent();
    game.Expect([&game] { return game.IsShown("AdConsent/AcceptButton"); }, "the consent form again");
    game.Click("AdConsent/AcceptButton");
    game.Expect([&game] { return !game.IsShown("AdConsent"); }, "the form to close");
    // The new answer replaces the stored refusal.
    EXPECT_EQ(game.App().Prefs().GetInt(StoredKeys::LocalAdsConsent, -1), 1);
}

TEST(UpdateConsentVisibility, ShowsItsItemByWhetherConsentAppliesWhenItIsMade)
{
    GameApplication game;
    game.WaitForView();
    // Two items with opposite rules: the first shows where consent applies, and the second, with
    // activeOnApplicable turned off, shows where it does not. Exactly one is visible in either
    // case.
    const QString item = R"(Item {
        Item { id: applies; objectName: "Applies" }
        Item { id: doesNot; objectName: "DoesNot" }
        UpdateConsentVisibilityBehaviour { target: applies }
        UpdateConsentVisibilityBehaviour { target: doesNot; activeOnApplicable: false }
    })";
    for (const bool applies : {false, true}) {
        SCOPED_TRACE(applies);
        // Has to be set before the items are made, because the behaviours decide at that moment.
        // No geography means that consent does not apply.
        game.Ads()->Geography = applies ? std::optional(Ad::Mediation::ConsentFlowUserGeography::Gdpr) : std::nullopt;
        QQuickItem* shown = game.Show(item);
        game.Step();
        EXPECT_EQ(game.IsShown("Applies"), applies);
        EXPECT_EQ(game.IsShown("DoesNot"), !applies);
        // Both rounds use the same object names, so the first item has to go before the second is
        // looked up.
        delete shown;
    }
}

} // namespace
} // namespace Game
