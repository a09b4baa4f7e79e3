/*
 * Drives the game's popups in a headless application. A typical test writes preferences before the
 * start, waits for the view, opens a popup, clicks items by their path, and then checks both what
 * is shown and what the static helpers report as stored. Those helpers and the Instance() calls
 * read the state of the running game, so a loop over cases builds a fresh GameApplication in its
 * body. Tests with a rewarded advertisement must wait for advertising before they press the offer,
 * then watch the advertisement to its reward or close it early. Time passes through RunFor, which
 * lets animations and late callbacks finish before the next check.
 */
#include "game/Ads/AdsManager.h"
#include "game/Ads/LocalAdView.h"
#include "game/Leaderboard/LeaderboardManager.h"
#include "game/Navigation/Popups/RatingPopup.h"
#include "game/Navigation/Popups/ResultPopup.h"
#include "game/Navigation/Popups/WinRatio.h"
#include "game/Runtime/GameboardController.h"
#include "game/UI/ImprovedToggle.h"
#include "game/UserData/BadgesDataHelper.h"
#include "game/UserData/ExperimentHelper.h"
#include "game/UserData/UserDataHelper.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "tests/support/game/GameApplication.h"
#include "tests/support/network/LoopbackNetwork.h"
#include "tools/services/HttpServer.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using namespace Testing;
using enum PopupEntityId;
using Kind = ResultPopup::Kind;
using ButtonStates = ResultPopup::ButtonStates;

// The saved state a game starts from. Tests name just the fields that matter to them, and the
// defaults describe a player past the lessons, with two matches ended and no result counted.
struct Stored {
    int GamesEnded = 2;
    int Wins = 0;
    int Losses = 0;
    // Empty is not the same as 0: it leaves both badge keys unwritten. The case of converted past
    // wins needs that. Its two wins at 5 cups make 10 cups, which is badge 1, and the new win then
    // brings the progress to 0.5.
    std::optional<int> BadgeIndex;
    // A fraction of the cups that the next badge costs, so 0.2 of 10 cups is 2 cups. It is written
    // only together with a BadgeIndex.
    float BadgeProgress = 0;
    std::optional<int> Avatar;
    /// The first match's lessons are over.
    int TutorialStep = 5;
};

// Turns the saved state into start options. A test that needs more preferences wraps the returned
// Prepare and calls it first.
HeadlessOptions With(Stored stored)
{
    // The state is captured by value because the lambda runs while the application is being set
    // up, after this function has returned.
    return {.Prepare = [stored](TestApplication& app) {
        Platform::Preferences& prefs = app.App().Prefs();
        prefs.SetInt("s_ge", stored.GamesEnded);
        prefs.SetInt("s_gs", stored.GamesEnded);
        // Wins and losses go to the easy band alone. Totals therefore equal these numbers, and the
        // medium counts start from nothing, which the test on bands relies on.
        prefs.SetInt("EasyWin", stored.Wins);
        prefs.SetInt("EasyLoss", stored.Losses);
        prefs.SetInt("TutorialStep", stored.TutorialStep);
        if (stored.TutorialStep == 5)
            prefs.SetInt("StarAndVortexTutorial", 7);
        if (stored.BadgeIndex) {
            prefs.SetInt("BadgeIndex", *stored.BadgeIndex);
            prefs.SetFloat("BadgeProgress", stored.BadgeProgress);
        }
        // Without a value the key stays absent, so the game starts as for a player who has chosen
        // no avatar.
        if (stored.Avatar)
            prefs.SetInt("Avatar", *stored.Avatar);
    }};
}

/// Runs until advertising has started and, with the local provider, has loaded a rewarded advertisement. The scripted
/// one loads none.
void WaitForAdvertising(GameApplication& game, bool hasRewarded)
{
    // The condition is tested repeatedly from early in the start, when the manager may not exist
    // yet, hence the null check. Passing true without the local provider would wait for something
    // that never comes.
    game.Expect(
        [hasRewarded] {
            const AdsManager* ads = AdsManager::Instance();
            return ads && ads->IsInitialized() && (!hasRewarded || ads->IsRewardedAdAvailable());
        },
        "advertising to start");
}

/// Watches the rewarded advertisement that has come up, to its reward or not.
void WatchAdvertisement(GameApplication& game, bool toTheEnd)
{
    game.Expect([&] { return game.IsShown("AdRewarded"); }, "the advertisement");
    // The half second beyond RewardSeconds puts the close clearly after the reward is earned.
    // Without this wait the same button leaves the advertisement early, so elapsed time is the
    // only difference between the two outcomes.
    if (toTheEnd)
        game.RunFor(Platform::Seconds(LocalAdView::RewardSeconds + 0.5));
    game.Click("AdRewarded/CloseButton");
    game.Expect([&] { return !game.IsShown("AdRewarded"); }, "the advertisement to close");
}

// Reads the property by name, so it works for whatever item type carries a text. An item without
// such a property gives an empty string, not an error.
QString TextOf(GameApplication& game, const QString& path)
{
    return game.Get(path).property("text").toString();
}

TEST(WinRatio, IsAWholePercentageOrADash)
{
    GameApplication game;
    // A total of 0 gives the dash instead of a division. The others fix the rounding: 2 of 3 is
    // 66.7 and becomes 67%, and 1 of 8 is 12.5 and goes up to 13%.
    const std::vector<std::tuple<int, int, QString>> cases{{0, 0, "-"},   {3, 4, "75%"}, {2, 5, "40%"},
                                                           {2, 3, "67%"}, {1, 8, "13%"}, {4, 4, "100%"}};
    for (const auto& [wins, total, text] : cases)
        EXPECT_EQ(FormatWinPercent(wins, total), text) << wins << "/" << total;
}

// Without a match on the board the scores are even, and a tie counts as a win.
TEST(ResultPopup, MovesTheLadderOnceAfterAWinAndStoresItBeforeAnythingShows)
{
    // The packaged ladder: 100 badges, 30 cups to the last.
    constexpr int LastBadge = 99;
    // One win seen from the popup: the state before it, the kind and buttons chosen at once, the
    // values stored, and the texts once the gauge has counted.
    struct Case {
        const char* Name;
        Stored Before;
        Kind Kind;
        ButtonStates Buttons;
        int StoredIndex;
        // Cups beyond a badge are dropped, not carried over. From 0.8 of 10 cups a win of 5 makes
        // 13, yet the next badge starts at 0.
        float StoredProgress;
        // The gauge stays with the badge being won until it is collected. An unlock thus shows the
        // full 10 while the stored progress is already 0.
        QString Cups;
        // Empty when the win adds no cups. On the last step 0.9 of 30 cups is 27, so the gauge
        // counts +3.
        QString Gain;
    };
    // The gain is what the gauge counts: of 8 cups out of 10 and 5 a win, the 2 that reach the badge.
    const std::vector<Case> cases{
        {"the first match introduces badges",
         {.GamesEnded = 1, .BadgeIndex = 0},
         Kind::None,
         ButtonStates::NewGame,
         0,
         0,
         "0",
         ""},
        {"a win adds cups",
         {.BadgeIndex = 2, .BadgeProgress = 0.2f},
         Kind::Progress,
         ButtonStates::Rewarded,
         2,
         0.7f,
         "7",
         "+5"},
        {"a win unlocks a badge",
         {.BadgeIndex = 2, .BadgeProgress = 0.8f},
         Kind::Unlock,
         ButtonStates::Rewarded,
         3,
         0,
         "10",
         "+2"},
        {"a win completes the ladder",
         {.BadgeIndex = LastBadge - 1, .BadgeProgress = 0.9f},
         Kind::UnlockLast,
         ButtonStates::NewGame,
         LastBadge,
         1,
         "30",
         "+3"},
        {"a complete ladder stays",
         {.BadgeIndex = LastBadge, .BadgeProgress = 1},
         Kind::None,
         ButtonStates::NewGame,
         LastBadge,
         1,
         "30",
         ""},
        {"past wins are converted first", {.Wins = 2}, Kind::Progress, ButtonStates::Rewarded, 1, 0.5f, "5", "+5"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        GameApplication game(With(test.Before));
        game.WaitForView();
        // Opened directly and awaited only until the instance exists, so that the checks on the
        // stored values run before the gauge has had time to count.
        NavigationManager::Instance()->Open(Result);
        game.Expect([] { return ResultPopup::Instance() != nullptr; }, "the result popup");
        EXPECT_EQ(ResultPopup::Instance()->CurrentKind(), test.Kind);
        EXPECT_EQ(ResultPopup::Instance()->ButtonState(), test.Buttons);
        // On disk, as a kill now would leave it.
        const Platform::Preferences stored(game.Files, game.DataFolder());
        // A second Preferences object over the same files reads these values, so one kept only in
        // the game's memory would fail here. For the plain win, 0.7 must be stored while the gauge
        // still has its count from 0.2 ahead.
        EXPECT_EQ(stored.GetInt("BadgeIndex"), test.StoredIndex);
        EXPECT_NEAR(stored.GetFloat("BadgeProgress"), test.StoredProgress, 1e-5);

        // Gives the gauge time to finish its count, since the texts below are the final ones.
        game.RunFor(3s);
        EXPECT_EQ(TextOf(game, "Result/Cups"), test.Cups);
        EXPECT_EQ(TextOf(game, "Result/Gain"), test.Gain);
        const bool isUnlock = test.Kind == Kind::Unlock || test.Kind == Kind::UnlockLast;
        // The two buttons exclude each other: a new badge has to be collected before a new match
        // is offered.
        EXPECT_EQ(game.IsShown("Result/CollectButton"), isUnlock);
        EXPECT_EQ(game.IsShown("Result/NewGameButton"), !isUnlock);
        // The stars of the win stand above the card, and the card of a new badge covers them.
        EXPECT_EQ(game.IsShown("Result/Stars"), !isUnlock);
        if (isUnlock) {
            // Before the buttons have come, the card is at its shortest.
            const auto placeOf = [&](const char* item) {
                // Both rectangles are mapped to the scene because a bounding rectangle is in its
                // item's own coordinates, and two of those cannot be compared directly.
                const QQuickItem& shown = game.Get(item);
                return shown.mapRectToScene(shown.boundingRect());
            };
            EXPECT_FALSE(placeOf("Result/BadgeName").intersects(placeOf("Result/CollectButton")));
            game.Click("Result/CollectButton");
            game.RunFor(1s);
            // Collecting moves the gauge on to the next badge, which starts at 0. After the last
            // badge there is no next one, so the gauge stays full at 30.
            EXPECT_EQ(TextOf(game, "Result/Cups"), test.Kind == Kind::Unlock ? "0" : "30");
            EXPECT_TRUE(game.IsShown("Result/NewGameButton"));
            EXPECT_EQ(game.IsShown("Result/DoubleCupsButton"), test.Buttons == ButtonStates::Rewarded);
            EXPECT_TRUE(game.IsShown("Result/Stars"));
        }
        game.Click("Result/NewGameButton");
        game.Expect([&] { return game.FrontPopup() == None; }, "the popup to close");
        // Neither collecting nor closing may move the ladder again, so the index is still the one
        // stored when the popup opened.
        EXPECT_EQ(BadgesDataHelper::GetBadgeIndex(), test.StoredIndex);
    }
}

TEST(ResultPopup, WithoutAnAdvertisementTheDoubleCupsButtonExplainsAndStaysUsable)
{
    GameApplication game(With({.BadgeIndex = 2, .BadgeProgress = 0.2f}));
    game.WaitForView();
    WaitForAdvertising(game, false);
    game.OpenPopup(Result);
    game.RunFor(3s);
    // The second round is the point of the loop: it shows that a failed first press leaves neither
    // the button nor the popup blocked.
    for (int press = 0; press < 2; ++press) {
        game.Click("Result/DoubleCupsButton");
        game.WaitForPopup(ErrorNoAd);
        game.Click("ErrorNoAd/CloseButton");
        game.WaitForPopup(Result);
    }
    EXPECT_TRUE(game.CanPress("Result/DoubleCupsButton"));
    // Two failed offers add nothing: 0.2 plus the 5 of 10 cups from the win is still 0.7.
    EXPECT_NEAR(BadgesDataHelper::GetBadgeProgress(), 0.7f, 1e-5);
}

// Of 7 cups out of 10 after the win, the second 5 unlock the next badge.
TEST(ResultPopup, AWatchedAdvertisementAddsTheCupsOfTheWinAgainAndOneLeftEarlyAddsNothing)
{
    for (const bool toTheEnd : {true, false}) {
        SCOPED_TRACE(toTheEnd ? "watched" : "left early");
        GameApplication game(With({.BadgeIndex = 2, .BadgeProgress = 0.2f}), Advertising::Local);
        game.WaitForView();
        WaitForAdvertising(game, true);
        game.OpenPopup(Result);
        game.RunFor(3s);
        game.Click("Result/DoubleCupsButton");
        // The press disables the button at once, before the advertisement has ended, so one offer
        // cannot be taken twice.
        EXPECT_FALSE(game.CanPress("Result/DoubleCupsButton"));
        WatchAdvertisement(game, toTheEnd);
        // Leaves time for the reward to arrive after the close and for the popup to change to the
        // new badge.
        game.RunFor(2s);
        // The reward adds 5 cups to the 7 of 10, which unlocks badge 3 and drops the 2 left over.
        // Leaving early keeps badge 2 at 0.7.
        EXPECT_EQ(BadgesDataHelper::GetBadgeIndex(), toTheEnd ? 3 : 2);
        EXPECT_NEAR(BadgesDataHelper::GetBadgeProgress(), toTheEnd ? 0 : 0.7f, 1e-5);
        if (toTheEnd) {
            EXPECT_EQ(ResultPopup::Instance()->CurrentKind(), Kind::Unlock);
            // The new badge covers the card, so it must be collected before the label of the
            // doubled cups can be seen.
            game.Click("Result/CollectButton");
            game.RunFor(1s);
        }
        EXPECT_EQ(game.IsShown("Result/DoubledLabel"), toTheEnd);
        // The offer is used up in both cases. After an early close the button is gone as well,
        // though nothing was added.
        EXPECT_FALSE(game.IsShown("Result/DoubleCupsButton"));
        game.Click("Result/NewGameButton");
        game.Expect([&] { return game.FrontPopup() == None; }, "the popup to close");
    }
}

// The advertisement tells of its close a little after its card has gone, and the reward comes after that: a tap on
// "New match" meanwhile, or on where it lies under the new badge that the reward brings, closes nothing.
TEST(ResultPopup, TakesNoPressFromTheDoubleCupsOfferToTheEndOfItsReward)
{
    GameApplication game(With({.BadgeIndex = 2, .BadgeProgress = 0.2f}), Advertising::Local);
    game.WaitForView();
    WaitForAdvertising(game, true);
    game.OpenPopup(Result);
    game.RunFor(3s);
    // Kept as a point because the later taps must land there while the button itself cannot be
    // pressed. It is taken now, when the card has come to rest.
    const QPointF newGame = HeadlessApplication::CentreOf(game.Get("Result/NewGameButton"));
    game.Click("Result/DoubleCupsButton");
    EXPECT_FALSE(game.CanPress("Result/NewGameButton"));
    WatchAdvertisement(game, true);
    // The advertisement's card has gone but its reward is still pending. A popup that closed in
    // this gap would fail the check on the front popup below.
    EXPECT_FALSE(game.CanPress("Result/NewGameButton"));
    game.Tap(newGame);
    game.RunFor(3s);
    EXPECT_EQ(game.FrontPopup(), Result);
    EXPECT_EQ(BadgesDataHelper::GetBadgeIndex(), 3);

    // An assertion that ends the test, since the tap below proves something only if the new badge
    // lies over the button.
    ASSERT_TRUE(game.IsShown("Result/CollectButton"));
    EXPECT_FALSE(game.CanPress("Result/NewGameButton"));
    game.Tap(newGame);
    game.RunFor(1s);
    EXPECT_EQ(game.FrontPopup(), Result);
    game.Click("Result/CollectButton");
    game.RunFor(1s);
    EXPECT_TRUE(game.IsShown("Result/DoubledLabel"));
    game.Click("Result/NewGameButton");
    game.Expect([&] { return game.FrontPopup() == None; }, "the popup to close");
}

// A new badge takes no tap while it comes in, and each one that shows is collected by one: after the double cups,
// where the first tap comes while it fades in, and twice in a row on a ladder whose badges take a win each.
TEST(ResultPopup, EveryNewBadgeIsCollectedOnceItHasComeIn)
{
    // Collects with a single click and expects the card's own buttons back. A badge that needed a
    // second click would still show its button here.
    const auto collect = [](GameApplication& game) {
        game.Click("Result/CollectButton");
        game.RunFor(1s);
        EXPECT_FALSE(game.IsShown("Result/CollectButton"));
        EXPECT_TRUE(game.IsShown("Result/NewGameButton"));
    };
    {
        SCOPED_TRACE("the double cups unlock the next badge");
        GameApplication game(With({.BadgeIndex = 2, .BadgeProgress = 0.2f}), Advertising::Local);
        game.WaitForView();
        WaitForAdvertising(game, true);
        game.OpenPopup(Result);
        game.RunFor(3s);
        game.Click("Result/DoubleCupsButton");
        WatchAdvertisement(game, true);
        // Looks the button up anew each time, and by a call that may return null, because the item
        // may not exist until the badge appears.
        const auto collectButton = [&] { return game.FindItem("Result/CollectButton"); };
        game.Expect([&] { return collectButton() && collectButton()->isVisible(); }, "the new badge");
        // Taps every 0.15 seconds for as long as the button is fading in. None of these may
        // collect the badge, so the button must still be shown a second after the last one.
        while (collectButton()->opacity() < 1) {
            game.Tap(HeadlessApplication::CentreOf(*collectButton()));
            game.RunFor(0.15s);
        }
        game.RunFor(1s);
        EXPECT_TRUE(game.IsShown("Result/CollectButton"));
        collect(game);
    }
    {
        SCOPED_TRACE("one win a badge");
        HeadlessOptions options = With({.BadgeIndex = 2, .BadgeProgress = 0});
        // The old Prepare is copied into the capture before the assignment replaces it, so the new
        // function calls the earlier one and not itself.
        options.Prepare = [prepare = options.Prepare](TestApplication& app) {
            prepare(app);
            // Served before the game reads its ladder. A badge costs 5 cups and a win brings 5, so
            // the win leads from badge 2 to 3 and the doubled cups lead on to 4, each time with a
            // badge to collect.
            app.Files.Serve("BadgesList.json",
                            R"({"ranksCountByType": 2, "stepsCountByRank": 5,
                                "types": [{"cupsToUnlock": 5, "cupsByWin": 5}]})");
        };
        GameApplication game(options, Advertising::Local);
        game.WaitForView();
        WaitForAdvertising(game, true);
        game.OpenPopup(Result);
        game.RunFor(3s);
        EXPECT_EQ(ResultPopup::Instance()->CurrentKind(), Kind::Unlock);
        collect(game);
        game.Click("Result/DoubleCupsButton");
        WatchAdvertisement(game, true);
        game.RunFor(3s);
        // The kind must be an unlock a second time, after the first badge has already been
        // collected in the same popup.
        EXPECT_EQ(ResultPopup::Instance()->CurrentKind(), Kind::Unlock);
        EXPECT_EQ(BadgesDataHelper::GetBadgeIndex(), 4);
        collect(game);
        EXPECT_TRUE(game.IsShown("Result/DoubledLabel"));
        game.Click("Result/NewGameButton");
        game.Expect([&] { return game.FrontPopup() == None; }, "the popup to close");
    }
}

// The tenth match is the first whose win scores on the leaderboard: the cup shows, and the leaderboard's welcome comes
// with the next match.
TEST(ResultPopup, AWinThatScoresOnTheLeaderboardShowsTheCupAndThenTheLeaderboardsWelcome)
{
    // Both are declared before the game because they are destroyed after it: the game may use the
    // server until its own end. The server in turn refers to the services, which therefore come
    // first.
    std::optional<StandIn::Services> services;
    std::optional<StandIn::HttpServer> server;
    HeadlessOptions options = With({.GamesEnded = 9, .BadgeIndex = 2, .BadgeProgress = 0.2f});
    options.Prepare = [&, prepare = options.Prepare](TestApplication& app) {
        prepare(app);
        // Created inside Prepare because the services run on the application's own clock, which
        // does not exist earlier.
        server.emplace(services.emplace(app.Clock, StandIn::Options{.Rivals = 3}));
        UseLoopbackNetwork(app.Web);
        app.Settings.Overlay(server->SettingsJson());
        // Marks the word gauge's lesson as given, so that it cannot come up in place of the
        // player's turn or of the leaderboard's welcome.
        app.App().Prefs().SetInt("WordGaugeExplained", 1);
    };
    GameApplication game(options);
    game.WaitForView();
    game.Expect([] { return GameboardController::Instance()->IsWaitingForPlayer(); }, "the player's turn");
    Leaderboard::LeaderboardManager& leaderboard = Leaderboard::LeaderboardManager::Instance();
    // As the board ends a won match.
    UserStatisticsHelper::AddEndGamePlayerStat(Pelko::Engine::AiLevel(1), true);
    ASSERT_TRUE(leaderboard.EndGameScoreAdded());
    // The score is noted at once, but the group comes from the server's answer, so it has to be
    // waited for before the popup opens.
    game.Expect([&] { return leaderboard.Info().Status == Leaderboard::Status::InGroup; }, "a group");

    game.OpenPopup(Result);
    EXPECT_TRUE(game.IsShown("Result/TournamentCup"));
    game.RunFor(3s);
    // The scores are those of the match on the board, which may be a loss.
    game.Click(game.IsShown("Result/NewGameButton") ? "Result/NewGameButton" : "Result/ContinueButton");
    game.WaitForPopup(LeaderboardTutorial);
}

TEST(CancelDefeatPopup, ShowsTheStatisticsWithAndWithoutTheDefeat)
{
    struct Case {
        int Wins;
        int Losses;
        QString Now;
        // Tells which of two labels must be shown. 50% still counts as positive and 33% as
        // negative, while the dash for no matches takes the positive one.
        bool NowPositive;
        // The ratio with one defeat fewer: 2 wins and 2 losses become 2 of 3, or 67%. With 0 wins
        // and 1 loss no match remains, which gives the dash.
        QString After;
        bool AfterPositive;
    };
    for (const Case& test : std::vector<Case>{{3, 1, "75%", true, "100%", true},
                                              {2, 2, "50%", true, "67%", true},
                                              {1, 3, "25%", false, "33%", false},
                                              {0, 1, "0%", false, "-", true}}) {
        SCOPED_TRACE(test.Wins);
        GameApplication game(With({.Wins = test.Wins, .Losses = test.Losses}));
        game.WaitForView();
        game.OpenPopup(CancelDefeat);
        const QString nowLabel =
            test.NowPositive ? "CancelDefeat/Now/Ratio/Positive" : "CancelDefeat/Now/Ratio/Negative";
        const QString afterLabel =
            test.AfterPositive ? "CancelDefeat/After/Ratio/Positive" : "CancelDefeat/After/Ratio/Negative";
        EXPECT_EQ(TextOf(game, "CancelDefeat/Now/Wins/Figure"), QString::number(test.Wins));
        EXPECT_EQ(TextOf(game, "CancelDefeat/Now/Losses/Figure"), QString::number(test.Losses));
        EXPECT_EQ(TextOf(game, "CancelDefeat/After/Losses/Figure"), QString::number(test.Losses - 1));
        EXPECT_TRUE(game.IsShown(nowLabel));
        EXPECT_EQ(TextOf(game, nowLabel), test.Now);
        EXPECT_TRUE(game.IsShown(afterLabel));
        EXPECT_EQ(TextOf(game, afterLabel), test.After);
    }
}

TEST(RewardedPopups, WithoutAnAdvertisementEachPressOpensTheNoAdPopupAndTheOfferStays)
{
    for (const PopupEntityId popup : {CancelDefeat, NewGame}) {
        // The popup's identifier, as text, is also the first part of the path of its items, so one
        // body serves both popups.
        const QString name = QString::fromStdString(ToString(popup));
        GameApplication game(With({.Wins = 1, .Losses = 1}));
        game.WaitForView();
        WaitForAdvertising(game, false);
        game.OpenPopup(popup);
        for (int press = 0; press < 2; ++press) {
            game.Click(name + "/RewardedButton");
            game.WaitForPopup(ErrorNoAd);
            game.Click("ErrorNoAd/CloseButton");
            game.WaitForPopup(popup);
        }
        EXPECT_TRUE(game.CanPress(name + "/RewardedButton"));
        // Without a reward the cancelled defeat stays counted, and on the new match popup the
        // failed offer does not give up the match, which would have added a second loss.
        EXPECT_EQ(UserStatisticsHelper::GetTotalLoss(), 1);
    }
}

TEST(CancelDefeatPopup, AWatchedAdvertisementTakesTheDefeatOffAndOnlyTheNextMatchRemains)
{
    for (const bool toTheEnd : {true, false}) {
        SCOPED_TRACE(toTheEnd ? "watched" : "left early");
        GameApplication game(With({.Wins = 1, .Losses = 2}), Advertising::Local);
        game.WaitForView();
        WaitForAdvertising(game, true);
        game.OpenPopup(CancelDefeat);
        // Where an item is laid out in the card, whatever it is scaled by.
        const QQuickItem& text = game.Get("CancelDefeat/Text");
        // Takes the item's position in its parent and maps that to the parent of the text. Items
        // nested at different depths become comparable, and the item's own scale stays out of the
        // result.
        const auto top = [&](const char* name) {
            const QQuickItem& item = game.Get(QString("CancelDefeat/") + name);
            return item.parentItem()->mapToItem(text.parentItem(), QPointF(0, item.y())).y();
        };
        const auto bottom = [&](const char* name) {
            return top(name) + game.Get(QString("CancelDefeat/") + name).height();
        };
        const auto gapBelowText = [&](const char* figures) { return top(figures) - bottom("Text"); };
        // Measured before the press, while the figures before the defeat are still laid out. It is
        // the reference for both gaps checked after the reward.
        const double gap = gapBelowText("Now");
        game.Click("CancelDefeat/RewardedButton");
        WatchAdvertisement(game, toTheEnd);
        if (toTheEnd) {
            game.RunFor(1s);
            EXPECT_EQ(UserStatisticsHelper::GetTotalLoss(), 1);
            EXPECT_FALSE(game.IsShown("CancelDefeat/RewardedButton"));
            // The figures after the defeat take the place of those before it, with no band left empty.
            EXPECT_NEAR(gapBelowText("After"), gap, 1);
            EXPECT_NEAR(top("DoneText") - bottom("After"), gap, 1);
            game.Click("CancelDefeat/DoneButton");
        }
        // After an early close the popup goes by itself. After the reward it stays until the done
        // button is pressed.
        game.Expect([&] { return game.FrontPopup() == None; }, "the popup to close");
        EXPECT_EQ(UserStatisticsHelper::GetTotalLoss(), toTheEnd ? 1 : 2);
    }
}

// In the test group of the Elo experiment a defeat can drop the player into an easier band: the cancelled one is
// the one that was counted.
TEST(CancelDefeatPopup, TakesTheDefeatOffTheBandInWhichItWasCounted)
{
    HeadlessOptions options = With({});
    options.Prepare = [prepare = options.Prepare](TestApplication& app) {
        prepare(app);
        Platform::Preferences& prefs = app.App().Prefs();
        prefs.SetString("uid", "player");
        prefs.SetInt("experiment", static_cast<int>(ExperimentHelper::Experiments::KFactor));
        prefs.SetInt("experimentGroup", static_cast<int>(ExperimentHelper::ExperimentGroup::Test));
        // A score from which a single defeat lowers the level from 3 to 2. The two assertions on
        // the level confirm this, since without the change of band the test would prove nothing.
        prefs.SetInt("EloScore", 905);
    };
    GameApplication game(options, Advertising::Local);
    game.WaitForView();
    WaitForAdvertising(game, true);
    game.Expect([] { return GameboardController::Instance()->IsWaitingForPlayer(); }, "the player's turn");
    ASSERT_EQ(GameboardController::Instance()->GetAiLevel(), Pelko::Engine::AiLevel(3));
    game.OpenPopup(NewGame);
    game.Click("NewGame/GiveUpButton");
    game.Expect([&] { return game.FrontPopup() == None; }, "the popup to close");
    // The defeat is counted in the band of the match that was given up, although the next match is
    // already at the easier level.
    EXPECT_EQ(UserStatisticsHelper::GetMediumLoss(), 1);
    ASSERT_EQ(GameboardController::Instance()->GetAiLevel(), Pelko::Engine::AiLevel(2));

    game.OpenPopup(CancelDefeat);
    game.Click("CancelDefeat/RewardedButton");
    WatchAdvertisement(game, true);
    game.RunFor(1s);
    EXPECT_EQ(UserStatisticsHelper::GetMediumLoss(), 0);
    // Taking the defeat off by the current level would have touched this count instead and left
    // the medium one at 1.
    EXPECT_EQ(UserStatisticsHelper::GetEasyLoss(), 0);
}

// The advertisement gives the match up either way; only its reward spares the defeat.
TEST(NewGamePopup, TheAdvertisementAbandonsTheMatchAndItsRewardSparesTheDefeat)
{
    for (const bool toTheEnd : {true, false}) {
        SCOPED_TRACE(toTheEnd ? "watched" : "left early");
        GameApplication game(With({.Wins = 1, .Losses = 1}), Advertising::Local);
        game.WaitForView();
        WaitForAdvertising(game, true);
        game.Expect([] { return GameboardController::Instance()->IsWaitingForPlayer(); }, "the player's turn");
        // Read once the current match waits for the player, so that the increase checked below can
        // come only from the match that follows.
        const int started = UserStatisticsHelper::GetRealGameStarted();
        game.OpenPopup(NewGame);
        game.Click("NewGame/RewardedButton");
        WatchAdvertisement(game, toTheEnd);
        game.Expect([&] { return UserStatisticsHelper::GetRealGameStarted() == started + 1; }, "the next match");
        // One loss was stored beforehand. Leaving early adds the abandoned match and makes 2,
        // while the reward keeps it at 1.
        EXPECT_EQ(UserStatisticsHelper::GetTotalLoss(), toTheEnd ? 1 : 2);
    }
}

TEST(RatingPopup, AnyAnswerStopsTheQuestionAndOnlyFiveStarsLeadToTheStore)
{
    struct Case {
        // Counted from 0, so 3 is the fourth star and 4 the fifth. An empty list leaves the rate
        // button disabled, and the question is answered with the later button.
        std::vector<int> Stars;
        bool Rate;
        bool OpensStore;
    };
    for (const Case& test : std::vector<Case>{{{}, false, false}, {{3}, true, false}, {{4}, true, true}}) {
        GameApplication game({.Prepare = [](TestApplication& app) {
            app.App().Prefs().SetInt("s_gs", 7);
            app.Settings.Overlay(R"({"storePage": "https://store.example/pelko"})");
        }});
        game.WaitForView();
        game.OpenPopup(RateGame);
        // With the prepared count at 7 the next question is set for 17 as soon as the popup is
        // open, before any answer.
        EXPECT_EQ(UserDataHelper::NextGameForRating(), 17);
        EXPECT_FALSE(game.CanPress("RateGame/RateButton"));
        for (const int star : test.Stars)
            game.Click(QString("RateGame/Star%1").arg(star));
        game.Click(test.Rate ? "RateGame/RateButton" : "RateGame/LaterButton");
        game.Expect([&] { return game.FrontPopup() == None; }, "the popup to close");
        // True even after the later button, which is what stops the question for good.
        EXPECT_TRUE(UserDataHelper::HasRatedGame());
        EXPECT_EQ(game.Device.OpenedUrls.size(), test.OpensStore ? 1u : 0u);
    }
}

// The question comes once five matches have started, after a win; the word gauge's lesson of a fifth match follows.
TEST(RatingPopup, IsAskedAtTheStartOfTheFifthMatchAfterAWin)
{
    struct Case {
        int Ended;
        bool LastWon;
        bool Asked;
    };
    for (const Case& test : std::vector<Case>{{4, true, true}, {4, false, false}, {3, true, false}}) {
        SCOPED_TRACE(testing::Message() << test.Ended << (test.LastWon ? " won" : " lost"));
        HeadlessOptions options = With({.GamesEnded = test.Ended});
        options.Prepare = [prepare = options.Prepare, test](TestApplication& app) {
            prepare(app);
            if (test.LastWon)
                app.App().Prefs().SetInt("LastGameIsVictory", 1);
            if (test.Ended == 3)
                app.App().Prefs().SetInt("WordGaugeExplained", 1);
        };
        GameApplication game(options);
        game.WaitForView();
        // A start can end in the question, the lesson or the player's turn. Waiting for any of
        // them lets the cases without a question finish too. The board may not exist at first,
        // hence the null check.
        game.Expect(
            [&] {
                const GameboardController* board = GameboardController::Instance();
                return game.FrontPopup() == RateGame || game.FrontPopup() == WordGaugeTutorial ||
                       (board && board->IsWaitingForPlayer());
            },
            "the start of the match");
        EXPECT_EQ(game.FrontPopup() == RateGame, test.Asked);
    }
}

TEST(RatingPopup, FillsTheStarsUpToTheChosenOne)
{
    GameApplication game;
    game.WaitForView();
    game.OpenPopup(RateGame);
    auto& popup = game.Get<RatingPopup>("RateGame");
    // The first star has index 0, which must count as a choice and enable the button, unlike the
    // state with none chosen.
    game.Click("RateGame/Star0");
    EXPECT_EQ(popup.SelectedStar(), 0) << "no star is chosen before the first tap";
    EXPECT_TRUE(game.CanPress("RateGame/RateButton"));
    EXPECT_TRUE(game.Get("RateGame/Star0/Full").isVisible());
    game.Click("RateGame/Star4");
    // A lower star after a higher one takes the choice back, so stars 3 and 4 must be empty again.
    game.Click("RateGame/Star2");
    EXPECT_EQ(popup.SelectedStar(), 2);
    EXPECT_TRUE(game.CanPress("RateGame/RateButton"));
    for (int star = 0; star < 5; ++star)
        EXPECT_EQ(game.Get(QString("RateGame/Star%1/Full").arg(star)).isVisible(), star <= 2) << star;
}

TEST(AvatarsPopup, TheFirstChoiceStoresAndFromThenOnOneAvatarStaysChosen)
{
    GameApplication game;
    game.WaitForView();
    game.OpenPopup(DirectAvatar);
    EXPECT_FALSE(game.CanPress("DirectAvatar/ConfirmButton"));
    game.Click("DirectAvatar/Avatar4/Face");
    // The choice is stored by the tap itself and does not wait for the confirm button.
    EXPECT_EQ(UserDataHelper::GetAvatarPlayerIndex(), 4);
    EXPECT_TRUE(game.CanPress("DirectAvatar/ConfirmButton"));
    // A second tap on the chosen avatar must not switch it off, as a plain toggle would, because
    // no avatar would then be chosen.
    game.Click("DirectAvatar/Avatar4/Face");
    EXPECT_TRUE(game.Get<ImprovedToggle>("DirectAvatar/Avatar4").IsOn());
    game.Click("DirectAvatar/Avatar1/Face");
    EXPECT_FALSE(game.Get<ImprovedToggle>("DirectAvatar/Avatar4").IsOn());
    EXPECT_EQ(UserDataHelper::GetAvatarPlayerIndex(), 1);
    game.Click("DirectAvatar/ConfirmButton");
    game.Expect([&] { return game.FrontPopup() == None; }, "the popup to close");
}

TEST(ProfilePopup, ShowsTheStatisticsAndFollowsAChoiceOfAvatar)
{
    GameApplication game(With({.Wins = 2, .Losses = 3, .BadgeIndex = 0, .Avatar = 2}));
    game.WaitForView();
    game.OpenPopup(Profile);
    // Opening the popup is enough to record it as seen.
    EXPECT_TRUE(UserDataHelper::WasProfileSeen());
    EXPECT_EQ(TextOf(game, "Profile/Games/Figure"), "5");
    EXPECT_TRUE(game.IsShown("Profile/Ratio/Negative"));
    // 2 wins in 5 matches make 40%, which belongs on the negative label.
    EXPECT_EQ(TextOf(game, "Profile/Ratio/Negative"), "40%");
    EXPECT_FALSE(game.CanPress("Profile/PreviousButton"));
    game.Click("Profile/NextButton");
    EXPECT_TRUE(game.CanPress("Profile/PreviousButton"));

    game.Click("Profile/ChangeAvatarButton");
    game.WaitForPopup(FromProfileAvatar);
    game.Click("FromProfileAvatar/Avatar5/Face");
    // Closing without a confirmation keeps the choice, and the profile in front again must show
    // the new picture without being opened anew.
    game.Click("FromProfileAvatar/CloseButton");
    game.WaitForPopup(Profile);
    EXPECT_EQ(game.Get("Profile/Avatar").property("name").toString(), "avatars/owl");
}

TEST(ProfilePopup, ResettingTheStatisticsAsksFirst)
{
    GameApplication game(With({.Wins = 2, .Losses = 3}));
    game.WaitForView();
    game.OpenPopup(Profile);
    game.Click("Profile/ResetButton");
    // The button only brings up the question. The counts are cleared after its confirmation, and
    // the profile returns with its figures updated.
    game.WaitForPopup(AskDeleteStats);
    game.Click("AskDeleteStats/ConfirmButton");
    game.WaitForPopup(DeletedStats);
    EXPECT_EQ(UserStatisticsHelper::GetTotalWin() + UserStatisticsHelper::GetTotalLoss(), 0);
    game.Click("DeletedStats/CloseButton");
    game.WaitForPopup(Profile);
    EXPECT_EQ(TextOf(game, "Profile/Games/Figure"), "0");
}

TEST(FeatureTutorialPopups, TheButtonRecordsTheExplanationOnceThePopupHasGone)
{
    GameApplication game;
    game.WaitForView();
    game.OpenPopup(WordGaugeTutorial);
    // The first read of the stock grants the welcome amount.
    EXPECT_EQ(TextOf(game, "WordGaugeTutorial/HelpButton/Count"), "1");
    // Opening the popup records nothing. The flag is read as true only after the button has been
    // pressed and the popup has gone.
    EXPECT_FALSE(UserDataHelper::WasWordGaugeExplained());
    game.Click("WordGaugeTutorial/HelpButton/Button");
    game.Expect([&] { return game.FrontPopup() == None; }, "the popup to close");
    EXPECT_TRUE(UserDataHelper::WasWordGaugeExplained());
}

} // namespace
} // namespace Game
