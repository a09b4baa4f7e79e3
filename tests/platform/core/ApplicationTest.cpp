/*
 * Checks the order of work within a frame, the clocks behind delays, quitting and relaunching, and
 * which settings and configs are accepted. Each test builds an application, drives it by frames,
 * spans of time or a relaunch where it needs to, and reads the result from what was noted, saved
 * or loaded. Where a settings text is refused, the value is read again afterwards to see that
 * nothing of it was kept.
 */
#include "platform/core/Config.h"
#include "platform/core/Waits.h"
#include "tests/support/core/TestApplication.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The note is taken by value because the coroutine outlives the call; the list is held by pointer
// and must outlive the scope.
Task<> NoteAt(FramePoint point, std::string note, std::vector<std::string>* notes)
{
    co_await Yield(point);
    notes->push_back(note);
}

TEST(FrameLoop, RunsItsPointsAndHooksInOrderWithinOneFrame)
{
    TestApplication app;
    std::vector<std::string> notes;
    TaskScope scope;
    // Spawned in the reverse of the order expected, so the result comes from the points and not
    // from the order of spawning.
    scope.Spawn(NoteAt(FramePoint::Last, "last", &notes));
    scope.Spawn(NoteAt(FramePoint::AfterLateUpdate, "after late", &notes));
    scope.Spawn(NoteAt(FramePoint::EndOfUpdate, "end of update", &notes));
    scope.Spawn(NoteAt(FramePoint::Update, "update", &notes));
    // By the time this hook runs, the frame's Update point has passed, so "next" waits for the
    // following frame and is missing below.
    const auto update = Frames().OnUpdate.Subscribe([&] { scope.Spawn(NoteAt(FramePoint::Update, "next", &notes)); });
    const auto late = Frames().OnLateUpdate.Subscribe([&] { notes.emplace_back("late"); });
    Frames().Post([&] { notes.emplace_back("posted"); });

    app.Step();
    EXPECT_THAT(notes, ElementsAre("posted", "update", "end of update", "late", "after late", "last"));
}

// A frame inside another would store the outer frame's changes in its middle: it is refused, and the outer frame goes
// on to save them once, after it has run.
TEST(FrameLoop, AFrameCannotRunInsideAnotherNorWhereItsChangesAreSaved)
{
    TestApplication app;
    // Taken as a base, since the file may have been written before.
    const int before = app.Files.RenamesTo("preferences.json");
    const std::uint64_t frames = Frames().FrameCount();
    std::vector<std::string> notes;
    // Once in each place, or a frame that does run would try again inside itself.
    std::set<std::string> tried;
    const auto tryAFrame = [&](const std::string& where) {
        if (!tried.insert(where).second)
            return;
        try {
            Frames().RunFrame();
        } catch (const InvalidOperationException&) {
            notes.push_back(where + (Frames().IsInFrame() ? " in the frame" : " after it"));
        }
    };
    const auto update = Frames().OnUpdate.Subscribe([&] {
        // One value is set on each side of the refused frame; a single save for both shows that
        // nothing was stored between them.
        Prefs().SetInt("first", 1);
        tryAFrame("update");
        Prefs().SetInt("second", 2);
    });
    const auto done = Frames().OnFrameDone.Subscribe([&] { tryAFrame("done"); });

    app.Step();
    EXPECT_THAT(notes, ElementsAre("update in the frame", "done after it"));
    EXPECT_EQ(app.Files.RenamesTo("preferences.json") - before, 1);
    EXPECT_EQ(Frames().FrameCount(), frames + 1);
}

TEST(FrameLoop, EachDelayFollowsItsOwnClock)
{
    TestApplication app;
    // At half speed the scaled delay needs two seconds of running time for its one second.
    Frames().SetTimeScale(0.5);
    const auto scaled = Delay(1s);
    const auto unscaled = Delay(1s, TimeKind::Unscaled);
    const auto wall = Delay(1s, TimeKind::WallClock);

    app.App().SetPaused(true);
    // Only the wall clock moves during the pause, so five seconds finish that delay and leave the
    // other two untouched.
    app.RunFor(5s);
    EXPECT_TRUE(wall.IsDone());
    app.App().SetPaused(false);

    app.RunFor(1s - TestApplication::FrameDuration);
    EXPECT_FALSE(unscaled.IsDone());
    app.Step();
    EXPECT_TRUE(unscaled.IsDone());
    EXPECT_FALSE(scaled.IsDone());
    // Two seconds have now run outside the pause, which at 0.5 is the one second asked for.
    app.RunFor(1s);
    EXPECT_TRUE(scaled.IsDone());
}

TEST(Application, QuittingWaitsForTheSavesButNotForEver)
{
    TestApplication app;
    const auto saveAfter = [](Seconds delay, std::string key) -> Task<> {
        co_await Delay(delay, TimeKind::WallClock);
        Prefs().SetInt(key, 1);
    };
    // Quitting passes through a pause, which starts one save of a second and one of an hour; the
    // first is waited for, the second given up.
    const auto onPause = Frames().OnPause.Subscribe([&](bool) {
        app.App().Saves().Spawn(saveAfter(1s, "quick"));
        app.App().Saves().Spawn(saveAfter(1h, "stuck"));
    });

    app.Relaunch();
    EXPECT_TRUE(Prefs().HasKey("quick"));
    EXPECT_FALSE(Prefs().HasKey("stuck"));
}

TEST(Application, EndsItsObjectsInReverseOrderAndMakesThemAnewAfterARelaunch)
{
    struct Inner {
        int Value = 0;
    };
    struct Outer {
        // Asking for Inner here makes it before Outer is finished, so Outer ends first and can
        // still find it in its destructor.
        Inner& Used = Application::Current().Get<Inner>();
        ~Outer() { EXPECT_EQ(Application::Current().Find<Inner>(), &Used); }
    };

    TestApplication app;
    app.App().Get<Outer>().Used.Value = 1;
    EXPECT_EQ(app.App().Get<Inner>().Value, 1);
    app.Relaunch();
    EXPECT_EQ(app.App().Get<Inner>().Value, 0);
}

TEST(Settings, RefusesWhatCannotBeUsedAndThenChangesNothing)
{
    TestApplication app;
    // Plain http is taken here for an address of the machine itself, and an empty text is accepted
    // too.
    for (const char* address : {"https://example.org/v1/event", "http://127.0.0.1:80", "http://[::1]:8/x", ""}) {
        app.Settings.Overlay(Format(R"({{"analyticsUrl": "{0}", "unknown": 1}})", address));
        EXPECT_EQ(app.Settings.GetString("analyticsUrl"), address);
    }
    for (const char* value : {"3", "null", "[", R"("http://example.org")", R"("http://127.0.0.1.example.org")",
                              R"("http://localhost@example.org")", R"("file:///etc")"}) {
        // A good address goes first, so the empty value read afterwards shows that nothing of a
        // refused text is kept.
        const auto text = Format(R"({{"analyticsUrl": "https://a.example", "userServiceUrl": {0}}})", value);
        EXPECT_THROW(app.Settings.Overlay(text), FormatException) << value;
        EXPECT_EQ(app.Settings.GetString("analyticsUrl"), "");
    }
    // Far deeper than settings go, even under a name that is not one of them; a name the game does not know, as deep
    // as ours, is left alone.
    EXPECT_NO_THROW(app.Settings.Overlay(R"({"unknown": {"a": {"b": {}}}})"));
    EXPECT_THROW(app.Settings.Overlay(R"({"analyticsUrl": "https://a.example", "unknown": )" +
                                      std::string(1 << 20, '[') + std::string(1 << 20, ']') + "}"),
                 FormatException);
    EXPECT_EQ(app.Settings.GetString("analyticsUrl"), "");
}

// The pages go to the desktop's opener, which would run or show whatever else they named.
TEST(Settings, TakesOnlyHttpsAddressesForThePagesToOpen)
{
    TestApplication app;
    for (const char* page : {"privacyPage", "storePage"}) {
        for (const char* address : {"https://example.org/privacy?lang=fr#top", ""}) {
            app.Settings.Overlay(Format(R"({{"{0}": "{1}"}})", page, address));
            EXPECT_EQ(app.Settings.GetString(page), address);
        }
        // Stricter than for the addresses above: http is refused even for the machine itself, as
        // are an address without a host and one with a space.
        for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "http://example.org",
                                    "http://127.0.0.1/privacy", "https://", "https://example.org/a b", "/etc/passwd"}) {
            EXPECT_THROW(app.Settings.Overlay(Format(R"({{"{0}": "{1}"}})", page, address)), FormatException)
                << page << " " << address;
            EXPECT_EQ(app.Settings.GetString(page), "");
        }
    }
}

TEST(Settings, NamesASettingInsideNestedObjectsByItsWholePath)
{
    TestApplication app;
    EXPECT_EQ(app.Settings.GetString("attribution.eventTokens.ua_rewarded_10"), "");
    app.Settings.Overlay(R"({"attribution": {"eventTokens": {"ua_rewarded_10": "token"}}})");
    EXPECT_EQ(app.Settings.GetString("attribution.eventTokens.ua_rewarded_10"), "token");
}

// Ours nest five deep at most, and one of more levels still loads; one that nests far deeper is refused, naming the
// file, before it costs its depth to parse.
TEST(Config, APackagedConfigNestedFarDeeperThanAnyOfOursIsRefused)
{
    TestApplication app;
    const Path folder = app.DataFolder() / "packaged";
    app.Files.CreateFolders(folder / "config");
    const auto load = [&](std::size_t depth) {
        // The outer object counts as one level, so a depth of 5 gives four pairs of brackets.
        const std::string text = "{\"a\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
        app.Files.Replace(folder / "config" / "deep.json", AsBytes(text));
        return LoadConfig<nlohmann::json>(app.Files, folder, "deep");
    };
    EXPECT_EQ(load(5)["a"].dump(), "[[[[]]]]");
    EXPECT_EQ(load(DeepestConfigNesting)["a"].size(), 1U);
    // One level over the limit, and then about a million, which must fail with the same exception.
    for (const std::size_t depth : {DeepestConfigNesting + 1U, 1U << 20})
        EXPECT_THAT([&] { load(depth); }, ThrowsMessage<FormatException>(HasSubstr("deep.json"))) << depth;
}

} // namespace
} // namespace Platform
