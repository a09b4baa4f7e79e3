/*
 * Drives the view manager with recording screens and checks the order of their steps, the history
 * and the answer given to each request. A transition calls the leaving and the entering screen,
 * whose steps all go through one coroutine that can wait or throw at a chosen step, so a test can
 * look at a transition half way or break it there. Refusals come back as a result value, while a
 * broken or cancelled transition comes back as an exception.
 */
#include "libs/navigation/view/ViewManager.h"

#include "platform/core/Waits.h"
#include "tests/support/core/TestApplication.h"

#include <gmock/gmock.h>

namespace Navigation {
namespace {

using namespace Testing;
using testing::ElementsAre;
using enum TransitionResult;

enum class ScreenId { None, Home, Leaderboard, Trophy };

std::string_view ToString(ScreenId id)
{
    constexpr std::string_view names[]{"None", "Home", "Leaderboard", "Trophy"};
    return names[static_cast<int>(id)];
}

/// A screen that writes down its steps. It waits in the step that `HeldIn` names until that is cleared, and throws
/// from the one that `FailsIn` names.
class Screen final : public IViewEntity<ScreenId> {
public:
    Screen(ScreenId id, std::vector<std::string>& calls) : id_(id), calls_(calls) {}

    ScreenId Id() const override { return id_; }
    Platform::Task<> PrepareOpen(ScreenId from, Platform::CancellationToken) override
    {
        return Step("PrepareOpen", from);
    }
    Platform::Task<> Open(ScreenId from, Platform::CancellationToken) override { return Step("Open", from); }
    Platform::Task<> PrepareClose(ScreenId to, Platform::CancellationToken) override
    {
        return Step("PrepareClose", to);
    }
    Platform::Task<> Close(ScreenId to, Platform::CancellationToken) override { return Step("Close", to); }

    std::string HeldIn;
    std::string FailsIn;

private:
    // Both arguments are taken by value, because the coroutine can be suspended after its caller's
    // strings are gone.
    Platform::Task<> Step(std::string step, ScreenId other)
    {
        // Written before the failure and the wait, so a step that breaks or is held shows its
        // start without an "ended".
        calls_.push_back(Platform::Format("{0}.{1}({2})", id_, step, other));
        if (step == FailsIn)
            throw std::runtime_error("The screen broke.");
        // Compared with the step's own name, so that clearing HeldIn, or naming another step in
        // it, lets the screen go on.
        if (step == HeldIn)
            co_await Platform::WaitWhile([this, step] { return HeldIn == step; });
        calls_.push_back(Platform::Format("{0}.{1} ended", id_, step));
    }

    ScreenId id_;
    std::vector<std::string>& calls_;
};

struct Navigator {
    explicit Navigator(TransitionsRules<ScreenId> rules = {}) : Views(std::move(rules)) {}

    std::vector<ScreenId> History() const
    {
        std::vector<ScreenId> ids;
        for (const IViewEntity<ScreenId>* view : Views.History())
            ids.push_back(view->Id());
        return ids;
    }

    // Waits until the transition is over, so it suits only transitions that nothing holds; for a
    // held one, call TransitTo and step by hand.
    TransitionResult Go(Screen& to, bool ignorePause = false) { return App.Await(Views.TransitTo(&to, ignorePause)); }

    // The screens keep a reference to the list of calls and the manager works with pointers to the
    // screens, so each is declared before what uses it.
    TestApplication App;
    std::vector<std::string> Calls;
    Screen Home{ScreenId::Home, Calls};
    Screen Leaderboard{ScreenId::Leaderboard, Calls};
    Screen Trophy{ScreenId::Trophy, Calls};
    ViewManager<ScreenId> Views;
};

TEST(ViewManager, OpensTheFirstScreenAloneAndRefusesBackFromIt)
{
    Navigator navigator;
    ViewManager<ScreenId>& views = navigator.Views;
    EXPECT_FALSE(views.IsPaused());
    EXPECT_EQ(views.GetPauseIds(), "");
    // Without a current screen there is nothing to go back from, which is a different refusal from
    // having no screen behind.
    EXPECT_EQ(views.CanTransitBack(), InvalidWrongFrom);
    EXPECT_EQ(views.CanTransitTo(navigator.Home), Valid);
    EXPECT_EQ(views.ViewState().ToString(), "No value");

    EXPECT_EQ(navigator.Go(navigator.Home), Valid);
    EXPECT_THAT(navigator.Calls,
                ElementsAre("Home.PrepareOpen(None)", "Home.PrepareOpen ended", "Home.Open(None)", "Home.Open ended"));
    EXPECT_THAT(navigator.History(), ElementsAre(ScreenId::Home));
    EXPECT_EQ(views.ViewState().From, nullptr);
    EXPECT_EQ(views.CanTransitBack(), InvalidNoBackAvailable);
    // Refused as a result, not an exception, and the history gains no second entry.
    EXPECT_EQ(navigator.Go(navigator.Home), InvalidGoToSelf);
    EXPECT_THAT(navigator.History(), ElementsAre(ScreenId::Home));
}

TEST(ViewManager, WarmsBothScreensUpAndThenMovesThemInTheOrderOfTheRule)
{
    const std::vector<std::string> closing{"Home.Close(Leaderboard)", "Home.Close ended"};
    const std::vector<std::string> opening{"Leaderboard.Open(Home)", "Leaderboard.Open ended"};
    const struct {
        TransitionType Type;
        std::vector<std::vector<std::string>> Moves;
    } cases[]{
        {TransitionType::CloseOpen, {closing, opening}},
        {TransitionType::OpenClose, {opening, closing}},
        // The board closes all the while the other screen opens.
        {TransitionType::Cross, {{"Home.Close(Leaderboard)"}, opening, {"Home.Close ended"}}},
    };
    for (const auto& [type, moves] : cases) {
        Navigator navigator({.Default = type});
        navigator.Go(navigator.Home);
        navigator.Calls.clear();
        // The hold keeps each of the three kinds unfinished after one frame, whether Close comes
        // first, last or beside Open.
        navigator.Home.HeldIn = "Close";
        auto transition = navigator.Views.TransitTo(&navigator.Leaderboard, false);
        navigator.App.Step();
        if (type == TransitionType::Cross)
            EXPECT_EQ(navigator.Views.ViewState().ToString(),
                      "NavigationState: Transiting, TransitionType: Cross, To: Leaderboard, From: Home, "
                      "CurrentTransitionState: Opening, FromTransitionState: Closing, IsPaused: False");
        EXPECT_EQ(navigator.Views.CanTransitTo(navigator.Trophy), InvalidIsTransiting);
        navigator.Home.HeldIn.clear();
        EXPECT_EQ(navigator.App.Await(std::move(transition)), Valid);

        // The same for every rule: both screens prepare, the leaving one first, before either
        // moves.
        std::vector<std::string> expected{"Home.PrepareClose(Leaderboard)", "Home.PrepareClose ended",
                                          "Leaderboard.PrepareOpen(Home)", "Leaderboard.PrepareOpen ended"};
        for (const auto& move : moves)
            expected.insert(expected.end(), move.begin(), move.end());
        EXPECT_EQ(navigator.Calls, expected) << ToString(type);
        EXPECT_EQ(navigator.Views.ViewState().ToString(),
                  "NavigationState: ReadyToTransit, Current: Leaderboard, From: Home, IsPaused: False");
    }
}

TEST(ViewManager, PicksTheFirstRuleThatMatchesEitherWay)
{
    using enum ScreenId;
    // Home to Leaderboard matches both entries, and the first one in the list wins. From Trophy
    // only the second fits.
    TransitionsRules<ScreenId> rules{
        .Overrides = {{.To = Leaderboard, .From = Home, .Type = TransitionType::Cross},
                      {.To = Leaderboard, .AllFrom = true, .Type = TransitionType::OpenClose}}};
    EXPECT_EQ(TransitionsRules<ScreenId>{}.GetTransitionType(Home, Trophy), TransitionType::CloseOpen);
    EXPECT_EQ(rules.GetTransitionType(Home, Leaderboard), TransitionType::Cross);
    EXPECT_EQ(rules.GetTransitionType(Trophy, Leaderboard), TransitionType::OpenClose);
    // Both entries name Leaderboard as the target, so the way back falls to the default until an
    // entry also applies in reverse.
    EXPECT_EQ(rules.GetTransitionType(Leaderboard, Home), TransitionType::CloseOpen);
    rules.Overrides[0].ApplyToReverse = true;
    EXPECT_EQ(rules.GetTransitionType(Leaderboard, Home), TransitionType::Cross);
    rules.Overrides[1].ApplyToReverse = true;
    // Reversed, AllFrom means any target, so Leaderboard to Trophy now matches.
    EXPECT_EQ(rules.GetTransitionType(Leaderboard, Trophy), TransitionType::OpenClose);
}

TEST(ViewManager, TakesARequestForTheScreenBehindAsABackAndPushesEveryOther)
{
    Navigator navigator;
    navigator.Go(navigator.Home);
    navigator.Go(navigator.Leaderboard);
    EXPECT_THAT(navigator.History(), ElementsAre(ScreenId::Home, ScreenId::Leaderboard));

    // Home is the screen just behind, so the request goes back: Leaderboard leaves the history
    // instead of Home being added a second time.
    EXPECT_EQ(navigator.Go(navigator.Home), Valid);
    EXPECT_EQ(navigator.App.Log.Count("Loop detection in navigation"), 1);
    EXPECT_THAT(navigator.History(), ElementsAre(ScreenId::Home));
    EXPECT_EQ(navigator.Views.ViewState().From, nullptr);

    // Going round three screens never meets the one behind, so the history grows without bound.
    Screen* round[]{&navigator.Leaderboard, &navigator.Trophy, &navigator.Home};
    // The history starts at one entry and each move pushes one more, so 16 moves give 17; going
    // back then takes one off.
    for (int move = 0; move < 16; ++move)
        EXPECT_EQ(navigator.Go(*round[move % 3]), Valid);
    EXPECT_EQ(navigator.History().size(), 17);
    EXPECT_EQ(navigator.App.Await(navigator.Views.TransitBack(false)), Valid);
    EXPECT_EQ(navigator.History().size(), 16);
}

TEST(ViewManager, AfterAResetBackHasNowhereToGoThoughFromStillNamesTheOldScreen)
{
    Navigator navigator;
    navigator.Go(navigator.Home);
    navigator.Go(navigator.Leaderboard);
    navigator.Go(navigator.Trophy);
    // The history is now Trophy alone, while From stays at Leaderboard as the last transition left
    // it.
    navigator.Views.ResetHistory(navigator.Trophy);
    EXPECT_EQ(navigator.Views.ViewState().From, &navigator.Leaderboard);

    navigator.Calls.clear();
    // From makes Leaderboard count as the screen behind, so this is taken as a back, and a history
    // of one has nowhere to go. It is refused before any screen is called.
    EXPECT_EQ(navigator.Go(navigator.Leaderboard), InvalidNoBackAvailable);
    EXPECT_TRUE(navigator.Calls.empty());
    EXPECT_THAT(navigator.History(), ElementsAre(ScreenId::Trophy));
}

TEST(ViewManager, RefusesWhilePausedUnlessForcedAndSaysWhy)
{
    Navigator navigator;
    ViewManager<ScreenId>& views = navigator.Views;
    const PauseToken early = views.Pause("Popin");
    EXPECT_EQ(early.Id, 1);
    EXPECT_EQ(navigator.Go(navigator.Home), InvalidIsPaused);
    // A forced request goes through but leaves the pause in place.
    EXPECT_EQ(navigator.Go(navigator.Home, /*ignorePause=*/true), Valid);
    EXPECT_TRUE(views.ViewState().IsPaused);
    EXPECT_TRUE(views.TryToResume(early));
    EXPECT_FALSE(views.TryToResume(early));
    EXPECT_FALSE(views.TryToResume({}));
    EXPECT_FALSE(views.ViewState().IsPaused);

    const PauseToken popin = views.Pause("Popin");
    const PauseToken match = views.Pause("StartNewGame");
    // Ids go on counting after a resume: 1 was used above and is not given out again.
    EXPECT_EQ(match.Id, 3);
    EXPECT_EQ(views.GetPauseIds(), "Popin, StartNewGame");
    EXPECT_EQ(views.CanTransitBack(), InvalidNoBackAvailable); // Back looks at the history first.
    EXPECT_EQ(navigator.Go(navigator.Leaderboard), InvalidIsPaused);
    navigator.App.Log.Clear();
    EXPECT_EQ(navigator.Go(navigator.Leaderboard, true), Valid);
    EXPECT_EQ(navigator.App.Log.Count(
                  "[ViewManager] Force Transit From Home to Leaderboard when paused due to Popin, StartNewGame"),
              1);
    // Now that there is a screen behind, the pause is what refuses.
    EXPECT_EQ(views.CanTransitBack(), InvalidIsPaused);

    views.TryToResume(popin);
    views.TryToResume(match);
    EXPECT_EQ(navigator.App.Await(views.TransitBack(false)), Valid);
    EXPECT_THAT(navigator.History(), ElementsAre(ScreenId::Home));
}

TEST(ViewManager, AFailedTransitionPutsStateAndHistoryBackBeforeTheCallerHearsOfIt)
{
    // One round for each step. Under the default rule the last to run is Open, by which time the
    // leaving screen has already closed, and the state must come back even then.
    for (const std::string step : {"PrepareClose", "PrepareOpen", "Open", "Close"}) {
        Navigator navigator;
        navigator.Go(navigator.Home);
        navigator.Go(navigator.Leaderboard);
        // Taken before the failure is set. The two Close steps run on the leaving screen,
        // Leaderboard, and the two Open steps on the entering one, Trophy, so that is where each
        // must fail.
        const std::string before = navigator.Views.ViewState().ToString();
        (step.find("Close") != std::string::npos ? navigator.Leaderboard : navigator.Trophy).FailsIn = step;

        EXPECT_THROW(navigator.Go(navigator.Trophy), std::runtime_error) << step;
        EXPECT_EQ(navigator.Views.ViewState().ToString(), before) << step;
        EXPECT_THAT(navigator.History(), ElementsAre(ScreenId::Home, ScreenId::Leaderboard)) << step;

        // Both are cleared, or going back would break again at Leaderboard's closing steps.
        navigator.Leaderboard.FailsIn = navigator.Trophy.FailsIn = "";
        EXPECT_EQ(navigator.App.Await(navigator.Views.TransitBack(false)), Valid) << step;
        EXPECT_THAT(navigator.History(), ElementsAre(ScreenId::Home)) << step;
    }
}

TEST(ViewManager, RefusesEvenAForcedRequestWhileATransitionRuns)
{
    Navigator navigator;
    navigator.Go(navigator.Home);
    navigator.Leaderboard.HeldIn = "Open";
    auto running = navigator.Views.TransitTo(&navigator.Leaderboard, false);
    navigator.App.Step();

    const PauseToken pause = navigator.Views.Pause("Popin");
    // Ignoring a pause does not let a request past a transition that is still running.
    EXPECT_EQ(navigator.Go(navigator.Trophy, /*ignorePause=*/true), InvalidIsTransiting);
    EXPECT_EQ(navigator.App.Await(navigator.Views.TransitBack(true)), InvalidIsTransiting);
    navigator.Views.TryToResume(pause);

    navigator.Leaderboard.HeldIn.clear();
    EXPECT_EQ(navigator.App.Await(std::move(running)), Valid);
    EXPECT_THAT(navigator.History(), ElementsAre(ScreenId::Home, ScreenId::Leaderboard));
}

TEST(ViewManager, ACancelledTransitionEndsAsCancelledAndChangesNothing)
{
    Navigator navigator;
    navigator.Go(navigator.Home);
    Platform::CancellationSource source;
    // Cancelled before the request is made, so the transition ends before its first step on either
    // screen.
    source.Cancel();
    navigator.Calls.clear();
    EXPECT_THROW(navigator.App.Await(navigator.Views.TransitTo(&navigator.Leaderboard, false, source.Token())),
                 Platform::OperationCanceledException);
    EXPECT_TRUE(navigator.Calls.empty());
    EXPECT_THAT(navigator.History(), ElementsAre(ScreenId::Home));
    // The cancelled attempt leaves no transition open: the next request is accepted.
    EXPECT_EQ(navigator.Go(navigator.Leaderboard), Valid);
}

} // namespace
} // namespace Navigation
