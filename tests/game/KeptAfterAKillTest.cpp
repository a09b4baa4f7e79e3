#include "engine/Impl/Game/SaveString.h"
#include "game/Ads/AdsManager.h"
#include "game/Ads/LocalAdView.h"
#include "game/Runtime/GameboardController.h"
#include "game/Runtime/Rack/LetterObject.h"
#include "game/Runtime/Rack/RackLettersBuilder.h"
#include "game/Trophies/TrophyManager.h"
#include "game/UserData/BadgesDataHelper.h"
#include "game/UserData/UserDataHelper.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "libs/gameservices/leaderboard/Seasons.h"
#include "tests/support/game/BoardDriver.h"
#include "tests/support/game/GameApplication.h"

#include <gmock/gmock.h>

// What the screen shows as won, paid for or set is on disk before it shows: the game is killed a moment after, and the
// next launch has it.

namespace Game {
namespace {

using namespace Testing;
using enum PopupEntityId;

GameboardController& Board()
{
    return *GameboardController::Instance();
}

/// A player past the first matches' lessons, with these stocks of helps.
HeadlessOptions Seasoned(int suggestions, int gauges, int rewinds)
{
    return {.Prepare = [=](TestApplication& app) {
        MakeSeasonedPlayer(3);
        Platform::Preferences& prefs = app.App().Prefs();
        prefs.SetInt("sc", suggestions);
        prefs.SetInt("wgc", gauges);
        prefs.SetInt("rwc", rewinds);
        prefs.SetInt("BadgeIndex", 2);
        prefs.SetFloat("BadgeProgress", 0.2f);
        prefs.SetInt("EasyLoss", 2);
    }};
}

void WaitForRewarded(GameApplication& game)
{
    game.Expect(
        [] {
            const AdsManager* ads = AdsManager::Instance();
            return ads && ads->IsInitialized() && ads->IsRewardedAdAvailable();
        },
        "a rewarded advertisement");
}

/// Watches the rewarded advertisement that has come up to its reward, and closes it.
void WatchAdvertisement(GameApplication& game)
{
    game.Expect([&] { return game.IsShown("AdRewarded"); }, "the advertisement");
    game.RunFor(Platform::Seconds(LocalAdView::RewardSeconds + 0.5));
    game.Click("AdRewarded/CloseButton");
    game.Expect([&] { return !game.IsShown("AdRewarded"); }, "the advertisement to close");
}

/// Watches the rewarded advertisement that has come up until its card shows the reward as earned, and no longer.
void WatchUntilEarned(GameApplication& game)
{
    game.Expect([&] { return game.IsShown("AdRewarded"); }, "the advertisement");
    game.Expect([&] { return game.Get<LocalAdView>("AdRewarded").IsEarned(); }, "the reward");
}

/// A popup that asks once, asked again with its answer `key` forgotten, and answered by `button`.
std::function<void(GameApplication&)> AnswerAfresh(const char* key, PopupEntityId popup, const char* button)
{
    return [=](GameApplication& game) {
        Platform::Prefs().DeleteKey(key);
        Platform::Prefs().Save();
        game.OpenPopup(popup);
        game.Click(button);
        game.Expect([&] { return game.FrontPopup() == PopupEntityId::None; }, "the popup to close");
    };
}

void KillAndRelaunch(GameApplication& game)
{
    game.Relaunch(Exit::Killed);
    game.WaitForView();
}

// Each change is made as a player makes it, and the game is killed once the screen shows it.
TEST(KeptAfterAKill, WhatThePopupsShowAsWonOrSet)
{
    struct Case {
        const char* Name;
        std::function<void(GameApplication&)> Change;
        std::function<void()> Check;
    };
    const std::vector<Case> cases{
        {"a win's cups on the result",
         [](GameApplication& game) {
             game.OpenPopup(Result);
             game.RunFor(3s);
         },
         [] {
             EXPECT_EQ(BadgesDataHelper::GetBadgeIndex(), 2);
             EXPECT_NEAR(BadgesDataHelper::GetBadgeProgress(), 0.7f, 1e-5);
         }},
        {"double cups paid with an advertisement",
         [](GameApplication& game) {
             game.OpenPopup(Result);
             game.RunFor(3s);
             game.Click("Result/DoubleCupsButton");
             WatchAdvertisement(game);
             game.RunFor(2s);
         },
         [] {
             EXPECT_EQ(BadgesDataHelper::GetBadgeIndex(), 3);
             EXPECT_NEAR(BadgesDataHelper::GetBadgeProgress(), 0, 1e-5);
         }},
        {"a defeat cancelled with an advertisement",
         [](GameApplication& game) {
             game.OpenPopup(CancelDefeat);
             game.Click("CancelDefeat/RewardedButton");
             WatchAdvertisement(game);
             game.RunFor(1s);
         },
         [] { EXPECT_EQ(UserStatisticsHelper::GetTotalLoss(), 1); }},
        {"the statistics reset",
         [](GameApplication& game) {
             game.OpenPopup(Profile);
             game.Click("Profile/ResetButton");
             game.WaitForPopup(AskDeleteStats);
             game.Click("AskDeleteStats/ConfirmButton");
             game.WaitForPopup(DeletedStats);
         },
         [] { EXPECT_EQ(UserStatisticsHelper::GetTotalWin() + UserStatisticsHelper::GetTotalLoss(), 0); }},
        {"an avatar chosen",
         [](GameApplication& game) {
             game.OpenPopup(FromProfileAvatar);
             game.Click("FromProfileAvatar/Avatar5/Face");
             game.RunFor(0.5s);
         },
         [] { EXPECT_EQ(UserDataHelper::GetAvatarPlayerIndex(), 5); }},
        {"the options",
         [](GameApplication& game) {
             game.OpenPopup(Options);
             game.Click("Options/DarkModeSwitch/Button");
             game.Click("Options/SoundSwitch/Button");
             game.RunFor(0.5s);
         },
         [] {
             EXPECT_TRUE(UserDataHelper::GetIsDarkModeEnabled());
             EXPECT_TRUE(UserDataHelper::GetIsSoundDisabled());
         }},
        {"a lesson explained",
         AnswerAfresh("WordGaugeExplained", WordGaugeTutorial, "WordGaugeTutorial/HelpButton/Button"),
         [] { EXPECT_TRUE(UserDataHelper::WasWordGaugeExplained()); }},
        {"the rating answered", AnswerAfresh("GameRated", RateGame, "RateGame/LaterButton"),
         [] { EXPECT_TRUE(UserDataHelper::HasRatedGame()); }},
        {"a trophy seen",
         [](GameApplication&) {
             TrophyManager::Instance().Gain(
                 {.Id = 7, .StartDate = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1)}, "1");
             Platform::Prefs().Save();
             TrophyManager::Instance().SeeTrophies();
         },
         [] { EXPECT_FALSE(TrophyManager::Instance().HasNewTrophy()); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        GameApplication game(Seasoned(5, 1, 1), Advertising::Local);
        game.WaitForView();
        WaitForRewarded(game);
        test.Change(game);
        KillAndRelaunch(game);
        test.Check();
    }
}

// The stock and the help that it pays for, or the advertisement's help, are kept together: a suggested word is kept
// with the match that it was found for, and laid again (`ASuggestionPaidForIsLaidAgainAndPaidOnce`).
TEST(KeptAfterAKill, AHelpBoughtOrUsedWithWhatItGave)
{
    struct Case {
        const char* Name;
        const char* Button;
        int Stock;
        /// From the tap to the kill.
        Platform::Seconds Wait;
    };
    const std::vector<Case> cases{
        {"a suggestion from the stock", "SuggestButton/Button", 1, 3s},
        {"the word gauge from the stock", "GaugeButton/Button", 1, 3s},
        {"the word gauge with an advertisement", "GaugeButton/Button", 0, 1s},
        {"a rewind from the stock, during its animation", "RewindButton/Button", 1, 0.6s},
        {"a rewind with an advertisement, during its animation", "RewindButton/Button", 0, 0.6s},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        const std::string_view button = test.Button;
        GameApplication game(Seasoned(test.Stock, test.Stock, test.Stock), Advertising::Local);
        game.WaitForView();
        WaitForRewarded(game);
        BoardDriver driver(game, {.Seed = 9});
        driver.PlayMatches(0);
        if (button.starts_with("Rewind"))
            for (int turn = 0; turn < 40 && !UserDataHelper::HasRewindGameState(); ++turn) {
                driver.PlayTurn();
                driver.PlayMatches(0);
            }
        ASSERT_TRUE(game.CanPress(test.Button));
        const std::string older = UserDataHelper::GetRewindGameState().first;
        game.Click(test.Button);
        if (test.Stock == 0)
            WatchAdvertisement(game);
        game.RunFor(test.Wait);
        KillAndRelaunch(game);

        if (button.starts_with("Suggest")) {
            EXPECT_EQ(UserDataHelper::GetSuggestionCount(), 0);
            EXPECT_THAT(UserDataHelper::GetSuggestedWord(), testing::EndsWith(":" + UserDataHelper::GetGameState()));
        } else if (button.starts_with("Gauge")) {
            EXPECT_EQ(UserDataHelper::GetWordGaugeCount(), 0);
            EXPECT_TRUE(UserDataHelper::WordGaugeActivated());
        } else {
            EXPECT_EQ(UserDataHelper::GetRewindCount(), 0);
            EXPECT_EQ(UserDataHelper::GetGameState(), older);
            EXPECT_FALSE(UserDataHelper::HasRewindGameState());
            driver.PlayMatches(0);
            EXPECT_EQ(Board().CurrentGame()->AsBase64(), older);
        }
    }
}

/// The letters that lie on the board, not yet played: where, and which.
std::vector<std::tuple<int, int, char16_t>> LaidLetters(GameApplication& game)
{
    std::vector<std::tuple<int, int, char16_t>> laid;
    const auto& rack = game.Get<Runtime::Rack::RackLettersBuilder>("Rack");
    for (int slot = 0; slot < Runtime::Rack::RackLettersBuilder::MaxLetters; ++slot)
        if (const Runtime::Rack::LetterObject* letter = rack.GetLetter(slot); letter && !letter->IsOnRack()) {
            const auto [x, y] = letter->PositionInBoard();
            laid.emplace_back(x, y, letter->Character());
        }
    std::ranges::sort(laid);
    return laid;
}

/// Brings the match in progress one point short of the win, with the player to move, and wins it with the suggested
/// word, played as a player plays it.
void WinWithTheSuggestedWord(GameApplication& game, BoardDriver& driver)
{
    using namespace Pelko::Impl::Engine;
    driver.PlayMatches(0);
    GameState state = GameStateReader::ReadFromBase64(UserDataHelper::GetGameState());
    state.LastPlayedMove.reset();
    state.Scores.One.Points = 24;
    Platform::Prefs().SetString("GameState", GameStateWriter::WriteAsBase64(state));
    Platform::Prefs().Save();
    KillAndRelaunch(game);
    driver.PlayMatches(0);
    game.Click("SuggestButton/Button");
    game.Expect([&] { return game.CanPress("PlayButton") && !LaidLetters(game).empty(); }, "the suggested word");
    game.RunFor(1s);
    game.Click("PlayButton");
    game.WaitForPopup(Result);
}

// The cups of a win played on the board, as the result shows them and as an advertisement doubles them, are on disk
// with the win when the game is killed; the match that they ended is over for good.
TEST(KeptAfterAKill, AWinsCupsShownAfterItsWinningMove)
{
    for (const bool doubled : {false, true}) {
        SCOPED_TRACE(doubled ? "double cups paid with an advertisement" : "the result shown");
        GameApplication game(Seasoned(5, 1, 1), Advertising::Local);
        game.WaitForView();
        WaitForRewarded(game);
        BoardDriver driver(game, {.Seed = 9});
        const int wins = UserStatisticsHelper::GetTotalWin();
        const int ended = UserStatisticsHelper::GetRealGameEnded();
        WinWithTheSuggestedWord(game, driver);
        game.RunFor(3s);
        if (doubled) {
            game.Click("Result/DoubleCupsButton");
            WatchAdvertisement(game);
            game.RunFor(2s);
        }
        KillAndRelaunch(game);

        EXPECT_EQ(BadgesDataHelper::GetBadgeIndex(), doubled ? 3 : 2);
        EXPECT_NEAR(BadgesDataHelper::GetBadgeProgress(), doubled ? 0 : 0.7f, 1e-5);
        driver.PlayMatches(0);
        EXPECT_EQ(UserStatisticsHelper::GetTotalWin(), wins + 1);
        EXPECT_EQ(UserStatisticsHelper::GetRealGameEnded(), ended + 1);
        EXPECT_LE(Board().CurrentGame()->Turn(), 1) << "the match that was won came back";
    }
}

// A suggestion paid for in this turn, from the stock or with an advertisement, is laid again on the same board after a
// kill, and nothing more is paid; the letters left on the rack may be moved meanwhile. It lasts as long as its turn:
// once played, it is not laid again.
TEST(KeptAfterAKill, ASuggestionPaidForIsLaidAgainAndPaidOnce)
{
    struct Case {
        const char* Name;
        bool WithAdvertisement;
        bool RackReordered;
    };
    for (const auto& [name, withAdvertisement, rackReordered] :
         {Case{"from the stock", false, false}, Case{"bought with an advertisement", true, false},
          Case{"from the stock, the rack reordered after it", false, true}}) {
        SCOPED_TRACE(name);
        GameApplication game(Seasoned(withAdvertisement ? 0 : 3, 1, 1), Advertising::Local);
        game.WaitForView();
        WaitForRewarded(game);
        BoardDriver driver(game, {.Seed = 9});
        driver.PlayMatches(0);
        game.Click("SuggestButton/Button");
        if (withAdvertisement)
            WatchAdvertisement(game);
        game.RunFor(3s);
        const auto laid = LaidLetters(game);
        ASSERT_FALSE(laid.empty());
        if (rackReordered) {
            // A letter of the rack to the slot of one that lies on the board.
            auto& rack = game.Get<Runtime::Rack::RackLettersBuilder>("Rack");
            int held = -1;
            int empty = -1;
            for (int slot = 0; slot < Runtime::Rack::RackLettersBuilder::MaxLetters; ++slot)
                (rack.GetLetter(slot)->IsOnRack() ? held : empty) = slot;
            ASSERT_TRUE(held >= 0 && empty >= 0);
            const std::string before = UserDataHelper::GetGameState();
            game.Drag(HeadlessApplication::CentreOf(*rack.GetContainer(held)),
                      HeadlessApplication::CentreOf(*rack.GetContainer(empty)), 6);
            game.RunFor(1s);
            ASSERT_NE(UserDataHelper::GetGameState(), before);
            ASSERT_EQ(LaidLetters(game), laid);
        }
        const std::string match = UserDataHelper::GetGameState();
        KillAndRelaunch(game);

        game.Expect([&] { return BoardDriver::IsAtRest(game) && !LaidLetters(game).empty(); }, "the suggestion");
        EXPECT_EQ(LaidLetters(game), laid);
        EXPECT_EQ(UserDataHelper::GetGameState(), match);
        EXPECT_EQ(UserDataHelper::GetSuggestionCount(), withAdvertisement ? 0 : 2);
        EXPECT_FALSE(game.IsShown("AdRewarded"));
        EXPECT_EQ(Platform::Prefs().GetInt("RewardedSeen"), withAdvertisement ? 1 : 0);
        EXPECT_FALSE(game.CanPress("SuggestButton/Button")) << "a second suggestion for the same turn";
        EXPECT_EQ(BoardDriver::CompareDrawnWithGame(game), std::nullopt);

        // Played, the word is the match's, and no suggestion is left to lay.
        game.Click("PlayButton");
        game.Expect([&] { return UserDataHelper::GetGameState() != match; }, "the word played");
        KillAndRelaunch(game);
        driver.PlayMatches(0);
        EXPECT_TRUE(LaidLetters(game).empty());
        EXPECT_EQ(UserDataHelper::GetSuggestionCount(), withAdvertisement ? 0 : 2);
    }
}

// What a relaunch finds stored for a suggestion is laid only when it is whole and fits the saved match and its turn; a
// word still owed is asked of the engine. Nothing is paid again either way.
TEST(KeptAfterAKill, AStoredSuggestionIsLaidOnlyOnItsOwnTurn)
{
    using namespace Pelko::Impl::Engine;
    struct Case {
        const char* Name;
        /// The value stored, from the save string of the match.
        std::function<std::string(const std::string&)> Stored;
        bool Laid;
    };
    const std::vector<Case> cases{
        {"owed, not yet found", [](const std::string& match) { return ":" + match; }, true},
        {"damaged", [](const std::string& match) { return "40x:" + match; }, false},
        {"a letter cut short", [](const std::string& match) { return "4041:" + match; }, false},
        {"a slot twice", [](const std::string& match) { return "440450:" + match; }, false},
        {"without its match", [](const std::string&) { return std::string("440:"); }, false},
        {"of another turn",
         [](const std::string& match) {
             GameState state = GameStateReader::ReadFromBase64(match);
             ++state.Turn;
             return ":" + GameStateWriter::WriteAsBase64(state);
         },
         false},
        {"letters that make no move", [](const std::string& match) { return "000886:" + match; }, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        GameApplication game(Seasoned(3, 1, 1));
        game.WaitForView();
        BoardDriver driver(game, {.Seed = 9});
        driver.PlayMatches(0);
        Platform::Prefs().SetString("SuggestedWord", test.Stored(UserDataHelper::GetGameState()));
        Platform::Prefs().Save();
        KillAndRelaunch(game);
        game.Expect([&] { return BoardDriver::IsAtRest(game) && !game.IsShown("Spinner"); }, "the player's turn");
        game.RunFor(2s);

        EXPECT_EQ(LaidLetters(game).empty(), !test.Laid);
        EXPECT_EQ(Platform::Prefs().HasKey("SuggestedWord"), test.Laid);
        EXPECT_EQ(UserDataHelper::GetSuggestionCount(), 3);
        EXPECT_EQ(game.Log.Count("The suggested word kept for the match is dropped"), test.Laid ? 0 : 1);
    }
}

/// Plays on until the player's turn has a pair of moves to take back.
void PlayUntilRewindable(BoardDriver& driver)
{
    driver.PlayMatches(0);
    for (int turn = 0; turn < 40 && !UserDataHelper::HasRewindGameState(); ++turn) {
        driver.PlayTurn();
        driver.PlayMatches(0);
    }
    ASSERT_TRUE(UserDataHelper::HasRewindGameState());
}

// What an advertisement pays for is on disk from the frame in which its card shows the reward as earned: the game is
// killed then, before the card is closed, and the next launch has it, once.
TEST(KeptAfterAKill, WhatAnAdvertisementPaysForFromTheMomentItIsEarned)
{
    struct Case {
        const char* Name;
        /// Up to the tap that asks for the advertisement; what it returns is handed to `Check`.
        std::function<std::string(GameApplication&, BoardDriver&)> Ask;
        std::function<void(GameApplication&, BoardDriver&, const std::string&)> Check;
    };
    const std::vector<Case> cases{
        {"a suggested word",
         [](GameApplication& game, BoardDriver& driver) {
             driver.PlayMatches(0);
             game.Click("SuggestButton/Button");
             return UserDataHelper::GetGameState();
         },
         [](GameApplication& game, BoardDriver&, const std::string& match) {
             EXPECT_NO_THROW(game.Expect([&] { return BoardDriver::IsAtRest(game) && !LaidLetters(game).empty(); },
                                         "the suggestion"));
             EXPECT_EQ(UserDataHelper::GetGameState(), match);
             EXPECT_EQ(UserDataHelper::GetSuggestionCount(), 0);
             EXPECT_FALSE(game.CanPress("SuggestButton/Button")) << "a second suggestion for the same turn";
         }},
        {"the word gauge",
         [](GameApplication& game, BoardDriver& driver) {
             driver.PlayMatches(0);
             game.Click("GaugeButton/Button");
             return std::string();
         },
         [](GameApplication&, BoardDriver&, const std::string&) {
             EXPECT_TRUE(UserDataHelper::WordGaugeActivated());
             EXPECT_EQ(UserDataHelper::GetWordGaugeCount(), 0);
         }},
        {"a rewind",
         [](GameApplication& game, BoardDriver& driver) {
             PlayUntilRewindable(driver);
             const std::string older = UserDataHelper::GetRewindGameState().first;
             game.Click("RewindButton/Button");
             return older;
         },
         [](GameApplication&, BoardDriver& driver, const std::string& older) {
             EXPECT_EQ(UserDataHelper::GetGameState(), older);
             EXPECT_FALSE(UserDataHelper::HasRewindGameState());
             EXPECT_EQ(UserDataHelper::GetRewindCount(), 0);
             driver.PlayMatches(0);
             EXPECT_EQ(Board().CurrentGame()->AsBase64(), older);
         }},
        {"the double cups",
         [](GameApplication& game, BoardDriver&) {
             game.OpenPopup(Result);
             game.RunFor(3s);
             game.Click("Result/DoubleCupsButton");
             return std::string();
         },
         [](GameApplication&, BoardDriver&, const std::string&) {
             EXPECT_EQ(BadgesDataHelper::GetBadgeIndex(), 3);
             EXPECT_NEAR(BadgesDataHelper::GetBadgeProgress(), 0, 1e-5);
         }},
        {"a cancelled defeat",
         [](GameApplication& game, BoardDriver&) {
             game.OpenPopup(CancelDefeat);
             game.Click("CancelDefeat/RewardedButton");
             return std::string();
         },
         [](GameApplication&, BoardDriver&, const std::string&) {
             EXPECT_EQ(UserStatisticsHelper::GetTotalLoss(), 1);
         }},
        {"a match given up without a defeat",
         [](GameApplication& game, BoardDriver& driver) {
             driver.PlayMatches(0);
             game.OpenPopup(NewGame);
             game.Click("NewGame/RewardedButton");
             return UserDataHelper::GetGameState();
         },
         [](GameApplication&, BoardDriver& driver, const std::string& given) {
             driver.PlayMatches(0);
             EXPECT_NE(UserDataHelper::GetGameState(), given) << "the match given up came back";
             EXPECT_EQ(UserStatisticsHelper::GetTotalLoss(), 2);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        GameApplication game(Seasoned(0, 0, 0), Advertising::Local);
        game.WaitForView();
        WaitForRewarded(game);
        BoardDriver driver(game, {.Seed = 9});
        const std::string before = test.Ask(game, driver);
        WatchUntilEarned(game);
        // Given once: a second launch finds what the first did, and gives nothing more.
        for (const char* launch : {"the first launch after", "the second launch after"}) {
            SCOPED_TRACE(launch);
            KillAndRelaunch(game);
            test.Check(game, driver, before);
        }
    }
}

// The gauge bought for a match is off with the next one, on disk as soon as the next one is.
TEST(KeptAfterAKill, TheWordGaugeEndsWithItsMatch)
{
    GameApplication game(Seasoned(5, 1, 1));
    game.WaitForView();
    BoardDriver driver(game, {.Seed = 9});
    driver.PlayMatches(0);
    game.Click("GaugeButton/Button");
    game.RunFor(1s);
    ASSERT_TRUE(UserDataHelper::WordGaugeActivated());
    const std::string given = UserDataHelper::GetGameState();
    game.OpenPopup(NewGame);
    game.Click("NewGame/GiveUpButton");
    game.Expect([&] { return UserDataHelper::HasGameInProgress() && UserDataHelper::GetGameState() != given; },
                "the next match");
    KillAndRelaunch(game);
    EXPECT_FALSE(UserDataHelper::WordGaugeActivated());
}

// What the player saw once and should not see again: each setter stores at once.
TEST(KeptAfterAKill, ALessonOrPopupSeenIsNotShownAgain)
{
    using namespace UserDataHelper;
    struct Case {
        const char* Name;
        std::function<void()> Set;
        std::function<bool()> IsKept;
    };
    const std::vector<Case> cases{
        {"the first match's lessons", [] { IncrementTutorialStep(); }, [] { return GetTutorialStep() == 1; }},
        {"the star's lesson", [] { SetStarTutorialDone(); }, [] { return IsStarTutorialDone(); }},
        {"the vortex's lesson", [] { SetVortexTutorialDone(); }, [] { return IsVortexTutorialDone(); }},
        {"the rewind's lesson", [] { SetRewindExplained(true); }, [] { return WasRewindExplained(); }},
        {"the profile", [] { SetProfileSeen(); }, [] { return WasProfileSeen(); }},
        {"the leaderboard's welcome", [] { SetLeaderboardWelcomeSeen(true); }, [] { return LeaderboardWelcomeSeen(); }},
        {"the leaderboard's period", [] { SetLeaderboardPeriodSeen(42); },
         [] { return LeaderboardPeriodSeen() == 42; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        TestApplication app;
        test.Set();
        app.Relaunch(Exit::Killed);
        EXPECT_TRUE(test.IsKept());
    }
}

// A rewarded advertisement is counted once, as it is reported: the count is kept from the moment it grows.
TEST(KeptAfterAKill, ARewardedAdvertisementSeenIsCountedOnce)
{
    TestApplication app;
    EXPECT_EQ(UserDataHelper::NewRewardedSeen(), 0);
    app.Relaunch(Exit::Killed);
    EXPECT_EQ(UserDataHelper::NewRewardedSeen(), 1);
}

} // namespace
} // namespace Game
