/*
 * Tests what the game remembers about the player and the rules computed from it: the badge ladder,
 * avatars, preferences, statistics, delayed actions and the version label. Most tests create a
 * `TestApplication` first, because helpers and singletons read and write its preferences, log and
 * clock. The ladder's arithmetic works on plain values and needs none. Several tests read the raw
 * preference keys as well, since the way a value is stored is part of what they check.
 */
#include "game/Badges/BadgesList.h"
#include "game/Navigation/Behaviours/ActionControls.h"
#include "game/Navigation/Managers/ActionManager.h"
#include "game/UI/AvatarList.h"
#include "game/UserData/BadgesDataHelper.h"
#include "game/UserData/UserDataHelper.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "tests/support/core/TestApplication.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using Platform::Prefs;

/// Four types of 5 ranks of 5 steps, 5 cups a win, 10 to 40 cups a badge.
BadgesList Ladder()
{
    // Each pair is the cups a badge costs and the cups a win brings. A badge thus takes 2 wins in
    // the first type (10 / 5) and 8 in the last (40 / 5). 4 types x 5 ranks x 5 steps make 100
    // badges, 25 to a type.
    return {5, 5, {{10, 5}, {20, 5}, {30, 5}, {40, 5}}};
}

TEST(Badges, PlaceEveryBadgeOnTheLadder)
{
    const BadgesList ladder = Ladder();
    EXPECT_EQ(ladder.BadgesCount(), 100);
    // 37 = 1 x 25 + 2 x 5 + 2, hence type 1, rank 2, step 2, all counted from zero. Badges of the
    // second type cost 20 cups.
    const Badge badge = ladder.GetBadge(37, true);
    EXPECT_EQ(std::tie(badge.Type, badge.Rank, badge.Step, badge.CupsToUnlock), std::tuple(1, 2, 2, 20));

    // The index names the badge already reached, and the progress is the share of the next one's
    // cost: half of 10 cups is 5.
    const BadgesStatus middle = ladder.GetStatus(10, 0.5F, true, false);
    EXPECT_EQ(middle.NextBadge.Index, 11);
    EXPECT_EQ(middle.Cups, 5);
    EXPECT_FALSE(middle.Complete);

    // There is no badge after 99, so the status steps back by one: it shows 98 leading to 99, with
    // the gauge full whatever progress was passed in.
    const BadgesStatus end = ladder.GetStatus(99, 0.2F, true, false);
    EXPECT_EQ(std::tie(end.CurrentBadge.Index, end.NextBadge.Index, end.Cups), std::tuple(98, 99, 40));
    EXPECT_TRUE(end.NextBadge.Unlocked);
    EXPECT_TRUE(end.Complete);
    EXPECT_EQ(end.Progress, 1);

    // Halves go to the even number.
    EXPECT_EQ(ladder.GetStatus(0, 0.25F, true, false).Cups, 2);
    // Three quarters of 10 cups are 7.5, which goes up to 8, while the 2.5 above goes down to 2.
    EXPECT_EQ(ladder.GetStatus(0, 0.75F, true, false).Cups, 8);
}

TEST(Badges, AWinFillsTheGaugeAndReachesTheNextBadgeWithoutCarry)
{
    const BadgesList ladder = Ladder();
    // Half of 10 cups plus the 5 of a win fills the gauge exactly, so the position moves to 11 and
    // the progress restarts at 0.
    const BadgesStatus half = ladder.GetStatus(10, 0.5F, true, false);
    const BadgesStatus next = ladder.Progress(half);
    EXPECT_EQ(next.CurrentBadge.Index, 11);
    EXPECT_EQ(next.Progress, 0);

    // Badge 24 is the last of the first type, so the cost is that of badge 25: a win fills 5 of 20
    // cups, a quarter.
    const BadgesStatus start = ladder.GetStatus(24, 0, true, false); // The next badge is of the second type.
    const BadgesStatus won = ladder.Progress(start);
    EXPECT_EQ(won.CurrentBadge.Index, 24);
    EXPECT_FLOAT_EQ(won.Progress, 0.25F);
}

TEST(Badges, ConvertPastWinsOnceIntoAPosition)
{
    TestApplication app;
    const BadgesList ladder = Ladder();
    using Position = BadgesList::Position;
    EXPECT_EQ(ladder.ConvertVictories(0), (Position{0, 0}));
    // Three wins are 15 cups: 10 pay for the first badge, and the remaining 5 are half of the
    // next.
    EXPECT_EQ(ladder.ConvertVictories(3), (Position{1, 0.5F}));
    // 50,000 cups are far more than the whole ladder costs, 25 x (10 + 20 + 30 + 40) = 2,500, so
    // the position stops at its end.
    EXPECT_EQ(ladder.ConvertVictories(10'000), (Position{99, 1}));
    EXPECT_EQ(ladder.ConvertCups(ladder.ConvertToCups(37, 0.5F)), (Position{37, 0.5F}));

    for (int win = 0; win < 3; ++win)
        UserStatisticsHelper::AddEndGamePlayerStat(Pelko::Engine::AiLevel{0}, true);
    ladder.ConvertVictoriesIfNeeded();
    EXPECT_EQ(BadgesDataHelper::GetBadgeIndex(), 1);
    EXPECT_FLOAT_EQ(BadgesDataHelper::GetBadgeProgress(), 0.5F);
    // Converting again would give badge 2, as four wins are 20 cups. The index stays at 1 because
    // a position is already stored.
    UserStatisticsHelper::AddEndGamePlayerStat(Pelko::Engine::AiLevel{0}, true);
    ladder.ConvertVictoriesIfNeeded();
    EXPECT_EQ(BadgesDataHelper::GetBadgeIndex(), 1);

    // A progress alone is a badge too.
    Prefs().DeleteKey("BadgeIndex");
    ladder.ConvertVictoriesIfNeeded();
    // The progress key left behind is enough to block the conversion, so the index is not written
    // again.
    EXPECT_FALSE(Prefs().HasKey("BadgeIndex"));
}

TEST(Badges, ThePackagedLadderHasFourTypesOfFiveRanksOfFiveSteps)
{
    TestApplication app;
    const BadgesList& ladder = BadgesList::Instance();
    EXPECT_EQ(ladder.BadgesCount(), 100);
    // Types, ranks and steps count from zero: 99 = 3 x 25 + 4 x 5 + 4.
    EXPECT_EQ(ladder.GetBadge(99, true).Type, 3);
    EXPECT_EQ(ladder.GetBadge(99, true).Rank, 4);
    EXPECT_EQ(ladder.GetBadge(99, true).Step, 4);
}

TEST(Avatars, ShowTheUndefinedPicturesUntilThePlayerChoosesAndNeverDrawThePlayersOwn)
{
    TestApplication app;
    const AvatarList& avatars = AvatarList::Instance();
    EXPECT_GE(avatars.Length(), 12);
    EXPECT_GE(avatars.AvatarsAi.size(), 6);
    // -1 means that the player has not chosen yet. Until then both sides show their undefined
    // picture, and drawing one for the computer stores no index.
    EXPECT_EQ(avatars.GetPlayerId(), -1);
    EXPECT_EQ(avatars.GetAvatarPlayer(), avatars.UndefinedPlayerAvatar);
    EXPECT_EQ(avatars.GetRandomAvatarAi(), avatars.UndefinedAiAvatar);
    EXPECT_EQ(UserDataHelper::GetAvatarAiIndex(), -1);

    // An index past the end wraps around by the length of the list, giving 3 again.
    UserDataHelper::SetAvatarIndex(3 + avatars.Length());
    EXPECT_EQ(avatars.GetPlayerId(), 3);
    // The draw is random, so it is repeated often enough for the player's own picture to turn up
    // if it were not excluded.
    for (int draw = 0; draw < 200; ++draw) {
        avatars.GetRandomAvatarAi();
        EXPECT_NE(avatars.GetAiId(), 3);
    }
    // Negative indexes do not wrap: they become 0.
    UserDataHelper::SetAvatarIndex(-4);
    EXPECT_EQ(avatars.GetPlayerId(), 0);

    // With one picture for the computer, the draw ends on it.
    AvatarList single = avatars;
    // A copy, so the shared list keeps its pictures. The player now has picture 0, the only one
    // left to draw; excluding it without exception would leave the draw nothing to end on.
    single.AvatarsAi.resize(1);
    EXPECT_EQ(single.GetRandomAvatarAi(), single.AvatarsAi[0]);
    EXPECT_EQ(single.GetAvatarPlayerByOrder(1000).second, single.UndefinedPlayerAvatar);
}

TEST(UserData, KeepsFlagsAsKeysAndGrantsTheWelcomeStockOnce)
{
    TestApplication app;
    EXPECT_EQ(UserDataHelper::GetEloScore(), 150);
    EXPECT_EQ(UserDataHelper::LeaderboardPeriodSeen(), -1);
    EXPECT_FALSE(UserDataHelper::HasGameInProgress());

    UserDataHelper::SetIsSoundDisabled(true);
    // This flag is on when its key exists. Switching it off deletes the key, and even a stored 0
    // reads as on.
    EXPECT_EQ(Prefs().GetInt("IsSoundDisabled"), 1);
    UserDataHelper::SetIsSoundDisabled(false);
    EXPECT_FALSE(Prefs().HasKey("IsSoundDisabled"));
    Prefs().SetInt("IsSoundDisabled", 0);
    EXPECT_TRUE(UserDataHelper::GetIsSoundDisabled());
    Prefs().SetInt("IsDarkModeEnabled", 2);
    // Dark mode depends on the value instead: the key exists, but 2 is not taken as enabled.
    EXPECT_FALSE(UserDataHelper::GetIsDarkModeEnabled());

    // Without a key the player has one rewind. The default of -1 in the raw reads below tells a
    // stored 0 from a missing key, which would grant that rewind again.
    EXPECT_EQ(UserDataHelper::GetRewindCount(), 1);
    UserDataHelper::UseRewind();
    EXPECT_EQ(Prefs().GetInt("rwc", -1), 0);
    // Using a rewind with none left is logged and does not take the count below zero.
    UserDataHelper::UseRewind();
    EXPECT_EQ(app.Log.Count("Use rewind when no rewind left"), 1);
    EXPECT_EQ(Prefs().GetInt("rwc", -1), 0);

    UserDataHelper::SetRewindGameStateA("a");
    UserDataHelper::SetRewindGameStateB("b");
    EXPECT_TRUE(UserDataHelper::HasRewindGameState());
    // The two states belong together: clearing B removes A as well.
    UserDataHelper::SetRewindGameStateB("");
    EXPECT_FALSE(Prefs().HasKey("RewindGameStateA"));

    // A text stored under a key read as a number gives the default instead of an error.
    Prefs().SetString("LeaderboardPeriodSeenKey", "soon");
    EXPECT_EQ(UserDataHelper::LeaderboardPeriodSeen(), -1);
}

TEST(UserStatistics, CountBandsAndNeverGoBelowZero)
{
    TestApplication app;
    EXPECT_EQ(UserStatisticsHelper::AddStartGamePlayerStat(), 1);
    // Level 6 counts as hard and 4 as medium. Level 7 belongs to no band and is logged, but the
    // match still counts as ended, hence the total of 3.
    UserStatisticsHelper::AddEndGamePlayerStat(Pelko::Engine::AiLevel{6}, true);
    UserStatisticsHelper::AddEndGamePlayerStat(Pelko::Engine::AiLevel{4}, false);
    UserStatisticsHelper::AddEndGamePlayerStat(Pelko::Engine::AiLevel{7}, true);
    EXPECT_EQ(UserStatisticsHelper::GetRealGameEnded(), 3);
    EXPECT_EQ(UserStatisticsHelper::GetHardWin(), 1);
    EXPECT_EQ(UserStatisticsHelper::GetMediumLoss(), 1);
    EXPECT_EQ(app.Log.Count("Undefined Ai Level 7"), 1);

    // No easy match was lost, so there is nothing to take back and the count stays at 0.
    UserStatisticsHelper::CancelDefeatPlayerStat(Pelko::Engine::AiLevel{0});
    EXPECT_EQ(UserStatisticsHelper::GetEasyLoss(), 0);
    ActionManager::Instance().RaiseAction(ActionIdEnum::ResetStats);
    EXPECT_EQ(UserStatisticsHelper::GetTotalWin(), 0);
    // The reset clears the wins but keeps the number of matches ended.
    EXPECT_EQ(UserStatisticsHelper::GetRealGameEnded(), 3);
}

TEST(ActionManager, ADelayedActionFiresOnceAfterItsLatestDelay)
{
    TestApplication app;
    ActionManager& actions = ActionManager::Instance();
    std::vector<std::pair<ActionIdEnum, double>> raised;
    // The returned subscription is kept in a variable so that the listener stays connected for the
    // whole test.
    const auto listening = actions.OnRaisedAction.Subscribe(
        [&](ActionIdEnum action) { raised.emplace_back(action, Platform::Frames().Now().count()); });

    actions.RaiseActionLater(ActionIdEnum::UpdateConsent, 3s);
    app.RunFor(1s);
    // The second request replaces the first: made at 1 s with a delay of 1 s, it fires at 2 s. The
    // run goes on to 4 s, past the 3 s of the replaced one, to show that it is gone.
    actions.RaiseActionLater(ActionIdEnum::UpdateConsent, 1s);
    app.RunFor(3s);
    ASSERT_EQ(raised.size(), 1);
    EXPECT_NEAR(raised[0].second, 2, 0.02);

    // Raising an id cancels its delayed raise; a drag raises the pass's cancel at once.
    raised.clear();
    actions.RaiseActionLater(ActionIdEnum::CancelPass, 2.5s);
    actions.RaiseAction(ActionIdEnum::DragLetter);
    // Long enough to pass 2.5 s, when a delayed raise that had survived would appear as a third
    // entry.
    app.RunFor(3s);
    EXPECT_THAT(raised, testing::ElementsAre(testing::Pair(ActionIdEnum::DragLetter, testing::_),
                                             testing::Pair(ActionIdEnum::CancelPass, testing::_)));
}

TEST(ActionManager, AFailedDelayedActionIsLoggedAndTheOthersStillFire)
{
    TestApplication app;
    ActionManager& actions = ActionManager::Instance();
    std::vector<ActionIdEnum> raised;
    const auto listening = actions.OnRaisedAction.Subscribe([&](ActionIdEnum action) {
        // Recorded before the throw, so the failing action is counted among the three.
        raised.push_back(action);
        if (action == ActionIdEnum::UpdateConsent)
            throw std::runtime_error("The listener broke.");
    });
    actions.RaiseActionLater(ActionIdEnum::UpdateConsent, 0.1s);
    // Due at the same moment as the one that throws, while `Back` comes later: neither may be lost
    // to the exception.
    actions.RaiseActionLater(ActionIdEnum::OpenPrivacyPolicyInBrowser, 0.1s);
    actions.RaiseActionLater(ActionIdEnum::Back, 0.5s);
    app.RunFor(1s);
    EXPECT_EQ(raised.size(), 3);
    EXPECT_EQ(app.Log.Count("The listener broke."), 1);
    EXPECT_EQ(app.Device.HomeScreenCount, 1);
}

TEST(ActionManager, LogsAnActionWithoutEffectOrWithoutItsTarget)
{
    TestApplication app;
    const struct {
        ActionIdEnum Action;
        const char* Logged;
    } cases[]{
        {ActionIdEnum::None, "ActionManager.RaiseAction unknown action None"},
        {ActionIdEnum::ResultPopupCollectBadge, "ActionManager.RaiseAction unknown action ResultPopupCollectBadge"},
        {ActionIdEnum::PlayPass, "found no GameboardController for the action PlayPass"},
        {ActionIdEnum::ClosePopin, "found no PopinManager for the action ClosePopin"},
        {ActionIdEnum::OpenIntroVersus, "found no PopinManager for the action OpenIntroVersus"},
        {ActionIdEnum::CloseTutorial, "found no TutorialView for the action CloseTutorial"},
    };
    for (const auto& [action, logged] : cases) {
        // Cleared for each case, so a message left by an earlier action cannot satisfy a later
        // check.
        app.Log.Clear();
        ActionManager::Instance().RaiseAction(action);
        EXPECT_EQ(app.Log.Count(logged), 1) << logged;
    }
}

TEST(VersionNumber, AddsTheBuildNumberAndInADevelopmentBuildTheTarget)
{
    TestApplication app;
    const std::string manifest = R"({"cloudBuildTargetName": "linux", "buildNumber": 42})";
    EXPECT_EQ(VersionNumberBehaviour::Label("1.0.0", manifest, false), "v1.0.0#42");
    EXPECT_EQ(VersionNumberBehaviour::Label("1.0.0", manifest, true), "v1.0.0-linux#42");
    EXPECT_EQ(VersionNumberBehaviour::Label("1.0.0", "", false), "v1.0.0");
    EXPECT_EQ(VersionNumberBehaviour::Label("1.0.0", "[1]", false), "v1.0.0");
    // The empty text and the JSON array each count as a missing manifest: both are logged and
    // leave the bare version.
    EXPECT_EQ(app.Log.Count("Cannot find cloud build manifest"), 2);
}

} // namespace
} // namespace Game
