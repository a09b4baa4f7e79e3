#include "game/UserData/StoredKeys.h"
#include "game/UserData/UserDataHelper.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "tests/support/game/BoardDriver.h"
#include "tests/support/game/GameApplication.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using namespace Testing;
using Platform::Format;
namespace Key = StoredKeys;

/// A tap whose release changes several stored values: the stock and the help it pays for, or the six counts of a
/// reset. After a kill they are found together, before the tap or after it.
struct Case {
    std::string Name;
    QString Button;
    /// Brings the game to where the button can be pressed, and tells what must not be found half changed.
    std::function<std::function<std::string()>(GameApplication&, BoardDriver&)> Reach;
};

std::string Stocks()
{
    return Format("stocks {0} {1} {2}", UserDataHelper::GetSuggestionCount(), UserDataHelper::GetWordGaugeCount(),
                  UserDataHelper::GetRewindCount());
}

// A tap's release comes between frames, as the window delivers it, and the disk stops right after the first save of
// the preferences that the release makes, as a kill at that moment would leave it. What the relaunch finds is the
// state before the tap or the one after it, never a stock spent for nothing or a reset of some of the counts.
TEST(TapSaves, WhatOneTapChangesIsFoundAfterAKillWholeOrNotAtAll)
{
    const std::vector<Case> cases{
        {"the bulb", "SuggestButton/Button",
         [](GameApplication&, BoardDriver&) -> std::function<std::string()> {
             return [] { return Stocks() + (UserDataHelper::GetSuggestedWord().empty() ? "" : ", a word kept"); };
         }},
        {"the gauge", "GaugeButton/Button",
         [](GameApplication&, BoardDriver&) -> std::function<std::string()> {
             return [] { return Stocks() + (UserDataHelper::WordGaugeActivated() ? ", the gauge on" : ""); };
         }},
        {"the rewind", "RewindButton/Button",
         [](GameApplication&, BoardDriver& driver) -> std::function<std::string()> {
             for (int turn = 0; turn < 40 && !UserDataHelper::HasRewindGameState(); ++turn) {
                 driver.PlayTurn();
                 driver.PlayMatches(0);
             }
             EXPECT_TRUE(UserDataHelper::HasRewindGameState());
             const std::string older = UserDataHelper::GetRewindGameState().first;
             return [older] {
                 return Stocks() + (UserDataHelper::GetGameState() == older ? ", rewound"
                                    : UserDataHelper::HasRewindGameState()  ? ", before it"
                                                                            : ", neither");
             };
         }},
        {"a reset of the statistics", "AskDeleteStats/ConfirmButton",
         [](GameApplication& game, BoardDriver&) -> std::function<std::string()> {
             game.OpenPopup(PopupEntityId::Profile);
             game.Click("Profile/ResetButton");
             game.WaitForPopup(PopupEntityId::AskDeleteStats);
             return [] {
                 using namespace UserStatisticsHelper;
                 return Format("wins {0} {1} {2}, losses {3} {4} {5}", GetEasyWin(), GetMediumWin(), GetHardWin(),
                               GetEasyLoss(), GetMediumLoss(), GetHardLoss());
             };
         }},
    };
    for (const auto& [name, button, reach] : cases) {
        GameApplication game({.Prepare =
                                  [](TestApplication& app) {
                                      MakeSeasonedPlayer(3);
                                      Platform::Preferences& prefs = app.App().Prefs();
                                      prefs.SetInt(Key::SuggestionCount, 3);
                                      prefs.SetInt(Key::WordGaugeCount, 1);
                                      prefs.SetInt(Key::RewindCount, 1);
                                      prefs.SetInt(Key::MediumWin, 3);
                                      prefs.SetInt(Key::HardLoss, 1);
                                  }},
                             Advertising::Local);
        game.WaitForView();
        BoardDriver driver(game, {.Seed = 9});
        driver.PlayMatches(0);
        const std::function<std::string()> state = reach(game, driver);
        const std::string before = state();
        ASSERT_TRUE(game.RunUntil([&] { return game.CanPress(button); }, 30s)) << name;
        game.RunFor(1s);
        const QPointF at = HeadlessApplication::CentreOf(*game.FindItem(button));
        game.Press(at);
        game.Step();

        bool isSaved = false;
        game.Files.FailWhen([&isSaved](FileOperation operation, const Platform::Path& path) {
            if (isSaved)
                return true;
            isSaved = operation == FileOperation::Rename && path.filename() == "preferences.json";
            return false;
        });
        game.Release(at);
        const std::string after = state();
        game.Close(Exit::Killed);
        game.Files.Heal();
        game.Launch();
        game.WaitForView();

        ASSERT_NE(before, after) << name;
        const std::string found = state();
        EXPECT_TRUE(found == before || found == after)
            << name << ": before the tap " << before << ", after it " << after << ", found " << found;
    }
}

} // namespace
} // namespace Game
