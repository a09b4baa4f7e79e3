/*
 * Checks how coroutine tasks, and the pool, scopes, shared tasks, channels and events around them,
 * behave when they finish, fail, are cancelled or lose their owner. Small helper coroutines supply
 * the work, ending at once, after a delay or by throwing. Traced wraps a wait and notes in a Trace
 * how it ended. Where time must pass, the test application drives the waits through RunFor or
 * Await.
 */
#include "platform/core/Channel.h"
#include "platform/core/RunOnPool.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/SharedTask.h"
#include "platform/core/WhenAll.h"
#include "platform/core/WhenAny.h"
#include "tests/support/core/TestApplication.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

Task<int> Immediately(int value)
{
    co_return value;
}

Task<int> After(Seconds delay, int value)
{
    co_await Delay(delay);
    co_return value;
}

Task<> FailAfter(Seconds delay)
{
    co_await Delay(delay);
    throw InvalidOperationException("broken");
}

// Tells two ends apart: a wait that finished sets both flags, while one that was destroyed or
// threw sets only Unwound.
struct Trace {
    bool Resumed = false;
    bool Unwound = false;
};

template <typename T>
Task<> Traced(Task<T> wait, Trace* trace)
{
    // Made before the await, so it also runs when the frame is destroyed while suspended there. It
    // writes through a raw pointer, so the Trace must outlive the task.
    const ScopeExit unwind([trace] { trace->Unwound = true; });
    static_cast<void>(co_await std::move(wait));
    trace->Resumed = true;
}

// Were each await to resume its caller from within the one before, a million nested calls would
// overflow the stack.
TEST(Task, AMillionAwaitsThatEndAtOnceDoNotGrowTheStack)
{
    auto sum = []() -> Task<int> {
        int total = 0;
        for (int i = 0; i < 1'000'000; ++i)
            total += co_await Immediately(1);
        co_return total;
    }();
    EXPECT_EQ(sum.TakeResult(), 1'000'000);
}

TEST(Task, DestroyingTheOwnerUnwindsEveryKindOfWaitAndNoneResumes)
{
    TestApplication app({.UsesRealThreads = true});
    app.Web.Answer = [](const WebRequest&) { return WebResponse(); };
    Event<> click;
    std::array<Trace, 5> traces;
    {
        // All five tasks are still held when the scope ends, and its destruction must unwind them.
        // The traces are declared outside, since the unwinding writes to them.
        TaskScope owner;
        owner.Spawn(Traced(Yield(), &traces[0]));
        owner.Spawn(Traced(Delay(10ms), &traces[1]));
        owner.Spawn(Traced(WaitForEvent(&click), &traces[2]));
        owner.Spawn(Traced(RunOnPool([text = std::string(100, 'x')] { return text + text; }), &traces[3]));
        owner.Spawn(Traced(SendWebRequest({.Url = "http://127.0.0.1:1/"}), &traces[4]));
    }
    click.Raise();
    app.RunFor(200ms);

    for (const Trace& trace : traces) {
        EXPECT_TRUE(trace.Unwound);
        EXPECT_FALSE(trace.Resumed);
    }
}

TEST(Task, ATaskThatClearsItsOwnScopeEndsAtItsNextAwait)
{
    TestApplication app;
    TaskScope scope;
    Trace outer;
    Trace inner;
    const auto clearing = [](TaskScope* owner, Trace* trace) -> Task<> {
        co_await Yield();
        owner->Clear();
        // The code after Clear still runs, so the inner task starts; this await then ends both
        // frames without resuming them.
        co_await Traced(Yield(), trace);
    };
    scope.Spawn(Traced(clearing(&scope, &inner), &outer));
    app.RunFor(100ms);

    EXPECT_TRUE(outer.Unwound && inner.Unwound);
    EXPECT_FALSE(outer.Resumed || inner.Resumed);
}

TEST(Task, AScopeLogsFailuresButNotCancellations)
{
    TestApplication app;
    CancellationSource parent;
    const CancellationSource linked(parent.Token());
    TaskScope scope;
    scope.Spawn(FailAfter(10ms));
    // Only the cancellation, passed on from parent to linked, can end an hour's delay within the
    // 100 ms run.
    scope.Spawn(Delay(1h, linked.Token()));
    parent.Cancel();
    app.RunFor(100ms);

    EXPECT_TRUE(scope.IsIdle());
    EXPECT_THAT(app.Log.Errors(), ElementsAre(HasSubstr("InvalidOperationException: broken")));
}

TEST(Task, WhenAllKeepsTheOrderAndOutwaitsAFailure)
{
    TestApplication app;
    std::vector<Task<int>> tasks;
    tasks.push_back(After(2s, 1));
    tasks.push_back(After(1s, 2));
    EXPECT_THAT(app.Await(WhenAll(std::move(tasks))), ElementsAre(1, 2));
    EXPECT_EQ(app.Await(WhenAll(After(1s, 3), Immediately(4))), std::tuple(3, 4));

    Trace slow;
    // The failure comes at 1 s, yet slow is resumed at 2 s: the exception is passed on only after
    // the rest has ended.
    EXPECT_THROW(app.Await(WhenAll(FailAfter(1s), Traced(Delay(2s), &slow))), InvalidOperationException);
    EXPECT_TRUE(slow.Resumed);
}

TEST(Task, WhenAnyGivesTheWinnerAndDestroysTheOthers)
{
    TestApplication app;
    Trace loser;
    auto race = WhenAny(Traced(Delay(2s), &loser), Delay(1s), Delay(1s));
    app.RunFor(3s);

    // The two one-second delays tie, and the earlier index, 1, wins.
    EXPECT_EQ(race.TakeResult(), 1U);
    EXPECT_TRUE(loser.Unwound);
    EXPECT_FALSE(loser.Resumed);
    EXPECT_THROW(app.Await(WhenAny(Delay(2s), FailAfter(1s))), InvalidOperationException);
}

TEST(Task, ThePoolBringsBackResultsAndErrors)
{
    TestApplication app({.UsesRealThreads = true});
    EXPECT_NE(app.Await(RunOnPool([] { return std::this_thread::get_id(); })), std::this_thread::get_id());
    EXPECT_EQ(*app.Await(RunOnPool([owned = std::make_unique<int>(7)]() mutable { return std::move(owned); })), 7);
    EXPECT_THROW(app.Await(RunOnPool([] { throw FormatException("bad"); })), FormatException);
}

TEST(SharedTask, RunsOnceAndSurvivesACallerThatLeaves)
{
    TestApplication app;
    int starts = 0;
    // The result is the number of starts, so two callers that both get 1 shared one run.
    auto shared = std::make_unique<SharedTask<int>>([&starts] { return After(1s, ++starts); });
    EXPECT_EQ(starts, 0);

    static_cast<void>(shared->Get());
    EXPECT_EQ(app.Await(WhenAll(shared->Get(), shared->Get())), std::tuple(1, 1));
    EXPECT_TRUE(shared->Get().IsDone());

    shared = std::make_unique<SharedTask<int>>([] { return After(1s, 0); });
    auto orphan = shared->Get();
    shared.reset();
    EXPECT_THROW(app.Await(std::move(orphan)), OperationCanceledException);
}

TEST(Channel, DeliversInOrderAndCancelsItsReaderWhenDestroyed)
{
    TestApplication app;
    auto channel = std::make_unique<Channel<int>>();
    auto first = channel->Read();
    channel->Write(1);
    channel->Write(2);
    EXPECT_EQ(app.Await(std::move(first)), 1);
    EXPECT_EQ(channel->Read().TakeResult(), 2);

    // The value written while it waits does not save this read: the channel is gone before the
    // reader goes on.
    auto orphan = channel->Read();
    channel->Write(3);
    channel.reset();
    EXPECT_THROW(app.Await(std::move(orphan)), OperationCanceledException);
}

TEST(Event, ListenersMayComeAndGoDuringARaise)
{
    auto event = std::make_unique<Event<int>>();
    std::vector<std::string> calls;
    Subscription second;
    Subscription late;
    // In round 1 it drops second before its turn and adds late, which is first called in round 2;
    // there late still gets its call although the event has been destroyed.
    const Subscription first = event->Subscribe([&](int round) {
        calls.emplace_back("first");
        second = {};
        if (round == 1)
            late = event->Subscribe([&](int) { calls.emplace_back("late"); });
        else
            event.reset();
    });
    second = event->Subscribe([&](int) { calls.emplace_back("second"); });

    event->Raise(1);
    event->Raise(2);
    EXPECT_THAT(calls, ElementsAre("first", "first", "late"));
}

} // namespace
} // namespace Platform
