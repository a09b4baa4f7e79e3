/*
 * Drives the popup queue with recording popups and checks both the calls it makes on them and the
 * order in which it reports them closed. Adding a popup queues commands that run as frames go by,
 * so a test adds, lets frames run, and then looks at the shared list of calls or at the current
 * state. Closing runs the other way: the popup drops its token and tells the manager to remove it,
 * and the manager then goes on to what waits or was paused.
 */
#include "libs/navigation/popup/PopupManager.h"

#include "tests/support/core/TestApplication.h"

#include <gmock/gmock.h>

#include <set>

namespace Navigation {
namespace {

using namespace Testing;
using testing::ElementsAre;

enum class PopupId { None, Options, Result, Profile, ErrorNoAd };

std::string_view ToString(PopupId id)
{
    constexpr std::string_view names[]{"None", "Options", "Result", "Profile", "ErrorNoAd"};
    return names[static_cast<int>(id)];
}

/// A popup that writes down what the queue asks of it, and closes when the test says so.
class Popup final : public IPopupEntity<PopupId> {
public:
    Popup(PopupId id, PopupPriority priority, std::vector<std::string>& calls)
        : id_(id), priority_(priority), calls_(calls)
    {}

    PopupId Id() const override { return id_; }
    PopupPriority Priority() const override { return priority_; }
    PopupDuplicationType DuplicationType() const override { return Duplication; }

    Platform::Task<> Load(PopupToken token, Platform::CancellationToken) override
    {
        calls_.push_back(Platform::Format("{0} load", id_));
        // Alive before the failure below, so that a load which throws still leaves a token for the
        // release to take back.
        alive_.insert(token);
        if (FailsToLoad)
            throw std::runtime_error("The popup broke.");
        co_return;
    }

    Platform::Task<> Open(PopupToken token, int depth, Platform::CancellationToken) override
    {
        Write("open", depth);
        // Kept in order of opening, since an additive popup may be open under several tokens at
        // once.
        open_.push_back(token);
        co_return;
    }

    Platform::Task<> Pause(PopupToken, int backDepth, Platform::CancellationToken) override
    {
        Write("pause", backDepth);
        co_return;
    }

    Platform::Task<> Resume(PopupToken, int frontDepth, Platform::CancellationToken) override
    {
        Write("resume", frontDepth);
        co_return;
    }

    bool IsAlive(PopupToken token) const override { return alive_.contains(token); }

    void Release(PopupToken token) override
    {
        // Only the first release of a token reaches the manager. It is erased before the manager
        // is told, so a repeated release finds nothing and does nothing.
        if (alive_.erase(token) > 0)
            Manager->Remove(token);
    }

    /// Its living loop ends: the one opened first.
    void Close()
    {
        ASSERT_FALSE(open_.empty()) << ToString(id_) << " is not open.";
        Release(open_.front());
        open_.erase(open_.begin());
    }

    IPopupManager* Manager = nullptr;
    PopupDuplicationType Duplication = PopupDuplicationType::Merge;
    bool FailsToLoad = false;

private:
    void Write(std::string_view what, int number)
    {
        calls_.push_back(Platform::Format("{0} {1} {2}", id_, what, number));
    }

    PopupId id_;
    PopupPriority priority_;
    std::vector<std::string>& calls_;
    std::set<PopupToken> alive_;
    std::vector<PopupToken> open_;
};

struct Queue {
    Queue()
    {
        // The popups are built before the manager, so they get its address only here.
        for (Popup* popup : {&Options, &Result, &Profile, &ErrorNoAd})
            popup->Manager = &Popups;
        closed_ = Popups.OnClosed.Subscribe(
            [this](const PopupClosedData<PopupId>& data) { Closed.push_back(data.Entity->Id()); });
    }

    /// The popup in front once the commands have run.
    PopupId Front()
    {
        // One frame runs one command, so time is given for a queue of several.
        App.RunFor(100ms);
        const PopupState<PopupId> state = Popups.CurrentState();
        return state.HasValue() ? state.PopupEntity->Id() : PopupId::None;
    }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // subscription goes before the manager, and the manager before the popups and the list of
    // calls they refer to.
    TestApplication App;
    std::vector<std::string> Calls;
    std::vector<PopupId> Closed;
    Popup Options{PopupId::Options, PopupPriority::Normal, Calls};
    Popup Result{PopupId::Result, PopupPriority::Normal, Calls};
    Popup Profile{PopupId::Profile, PopupPriority::High, Calls};
    Popup ErrorNoAd{PopupId::ErrorNoAd, PopupPriority::Extreme, Calls};
    PopupManager<PopupId> Popups{PopupDepths{.StandardDepth = 200, .BackDepth = 100, .DepthStep = 10}};

private:
    Platform::Subscription closed_;
};

TEST(PopupManager, ShowsOneCommandPerFrameAtTheLastPointOfIt)
{
    Queue queue;
    queue.Popups.Add(queue.Options);
    EXPECT_TRUE(queue.Popups.HasPopup());
    // The request counts as a popup at once, but there is no current state until a frame has run
    // its show.
    EXPECT_FALSE(queue.Popups.CurrentState().HasValue());
    queue.App.Step();
    // Load and open belong to one command. The depth is 200 plus one step of 10.
    EXPECT_THAT(queue.Calls, ElementsAre("Options load", "Options open 210"));

    queue.Popups.Add(queue.Profile);
    queue.Popups.Add(queue.ErrorNoAd);
    queue.App.Step();
    // Two newcomers are waiting, yet this frame only pauses Options, at the back depth of 100;
    // neither of them has loaded.
    EXPECT_THAT(queue.Calls, ElementsAre("Options load", "Options open 210", "Options pause 100"));
    queue.App.Step();
    queue.App.Step();
    EXPECT_EQ(queue.Front(), PopupId::ErrorNoAd);
}

TEST(PopupManager, PutsAHigherPriorityInFrontAndResumesWhatItPaused)
{
    // An equal priority waits its turn, except at Extreme, where the newcomer goes in front. A
    // lower one waits too, as High does behind Extreme.
    const struct {
        PopupPriority Front, Newcomer;
        bool PreEmpts;
    } cases[]{
        {PopupPriority::Normal, PopupPriority::Normal, false},  {PopupPriority::Normal, PopupPriority::High, true},
        {PopupPriority::Normal, PopupPriority::Extreme, true},  {PopupPriority::High, PopupPriority::High, false},
        {PopupPriority::High, PopupPriority::Extreme, true},    {PopupPriority::Extreme, PopupPriority::High, false},
        {PopupPriority::Extreme, PopupPriority::Extreme, true},
    };
    for (const auto& [front, newcomer, preEmpts] : cases) {
        Queue queue;
        Popup first{PopupId::Result, front, queue.Calls};
        Popup second{PopupId::Profile, newcomer, queue.Calls};
        first.Manager = second.Manager = &queue.Popups;
        queue.Popups.Add(first);
        EXPECT_EQ(queue.Front(), PopupId::Result);
        queue.Popups.Add(second);
        EXPECT_EQ(queue.Front(), preEmpts ? PopupId::Profile : PopupId::Result) << static_cast<int>(newcomer);

        (preEmpts ? second : first).Close();
        EXPECT_EQ(queue.Front(), preEmpts ? PopupId::Result : PopupId::Profile);
        // What was paused comes back at 201, not at the 210 of a first open.
        if (preEmpts)
            EXPECT_EQ(queue.Calls.back(), "Result resume 201");
        (preEmpts ? first : second).Close();
        EXPECT_EQ(queue.Front(), PopupId::None);
        EXPECT_EQ(queue.Closed.size(), 2);
    }
}

TEST(PopupManager, StacksPausedPopupsBelowTheBackground)
{
    Queue queue;
    // Each of the twelve requests below must give a popup of its own; merged, they would all come
    // back as one.
    queue.ErrorNoAd.Duplication = PopupDuplicationType::Additive;
    queue.Popups.Add(queue.Options);
    queue.Front();
    queue.Popups.Add(queue.Profile);
    queue.Front();
    for (int i = 0; i < 12; ++i) {
        queue.Popups.Add(queue.ErrorNoAd);
        queue.Front();
    }
    std::vector<std::string> pauses;
    for (const std::string& call : queue.Calls)
        if (call.find("pause") != std::string::npos)
            pauses.push_back(call.substr(call.rfind(' ') + 1));
    // Thirteen pauses: Options, then Profile, then eleven times the error popup by the next of its
    // kind. From 100 the depth rises by 10 and stops at 190, one step under the standard 200, so
    // that a paused popup stays below the ones in front.
    EXPECT_THAT(pauses,
                ElementsAre("100", "110", "120", "130", "140", "150", "160", "170", "180", "190", "190", "190", "190"));
}

TEST(PopupManager, MergesARequestWithOneUnderWayButNeverWithOneThatClosed)
{
    Queue queue;
    const PopupToken first = queue.Popups.Add(queue.Options);
    EXPECT_EQ(queue.Popups.Add(queue.Options), first); // Its show is still queued.
    queue.Front();
    EXPECT_EQ(queue.Popups.Add(queue.Options), first);

    const PopupToken waiting = queue.Popups.Add(queue.Result);
    EXPECT_EQ(queue.Popups.Add(queue.Result), waiting);
    queue.Result.Duplication = PopupDuplicationType::Additive;
    EXPECT_NE(queue.Popups.Add(queue.Result), waiting);

    // Between the close and the next show, the closed popup is still the current state.
    queue.Options.Close();
    const PopupToken again = queue.Popups.Add(queue.Options);
    EXPECT_NE(again, first);
    // Front lets the next show run before each close: the two Result requests come first, then the
    // renewed Options, which was queued last.
    for (int close = 0; close < 3; ++close) {
        queue.Front();
        (close < 2 ? queue.Result : queue.Options).Close();
    }
    EXPECT_EQ(queue.Front(), PopupId::None);
    EXPECT_THAT(queue.Closed, ElementsAre(PopupId::Options, PopupId::Result, PopupId::Result, PopupId::Options));
}

TEST(PopupManager, ANewcomerInTheSameFrameWaitsForTheQueuedShow)
{
    Queue queue;
    queue.Popups.Add(queue.Result);
    queue.Popups.Add(queue.Options);
    EXPECT_EQ(queue.Front(), PopupId::Result);
    // Both requests came before any frame, at equal priority, so just one popup may have been
    // opened at the standard depth.
    EXPECT_EQ(std::ranges::count_if(queue.Calls, [](const std::string& call) { return call.ends_with("open 210"); }),
              1);
    queue.Result.Close();
    EXPECT_EQ(queue.Front(), PopupId::Options);
}

TEST(PopupManager, AFailedLoadIsLoggedReleasedAndReportedAndTheQueueGoesOn)
{
    Queue queue;
    queue.Result.FailsToLoad = true;
    queue.Popups.Add(queue.Result);
    queue.Popups.Add(queue.Options);
    EXPECT_EQ(queue.Front(), PopupId::Options);
    // The failed popup is reported as closed, though it was never opened.
    EXPECT_THAT(queue.Closed, ElementsAre(PopupId::Result));
    EXPECT_FALSE(queue.Result.IsAlive({}));
    EXPECT_EQ(queue.App.Log.Count("The popup broke."), 1);

    queue.Options.Close();
    queue.Result.FailsToLoad = false;
    queue.Popups.Add(queue.Result);
    EXPECT_EQ(queue.Front(), PopupId::Result);
}

TEST(PopupManager, WithdrawsAWaitingRequestAndRefusesAnUnknownOne)
{
    Queue queue;
    queue.Popups.Add(queue.Options);
    const PopupToken waiting = queue.Popups.Add(queue.Result);
    queue.Popups.Remove(waiting);
    // Reported at once, with no frame run, though the popup was never loaded.
    EXPECT_THAT(queue.Closed, ElementsAre(PopupId::Result));
    queue.Popups.Remove(waiting);
    EXPECT_EQ(queue.App.Log.Count(Platform::Format("[PopupManager] - Remove inactive {0} failed", waiting)), 1);
    queue.Front();
    queue.Options.Close();
    EXPECT_EQ(queue.Front(), PopupId::None);
}

} // namespace
} // namespace Navigation
