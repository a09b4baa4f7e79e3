/*
 * Follows events from the logger or the batch manager through files and uploads to the test
 * service, and checks that none is lost when disk, network or process fail on the way. Some tests
 * play a whole app through launches and exits. Others run the save pass and the send pass by hand,
 * sharing one record, one backlog and one uploader, to make them overlap at a chosen point. The
 * last ones mix the troubles at random from a seed and wait until each recorded event has arrived.
 */
#include "libs/analytics/internal/BatchManager.h"
#include "libs/analytics/internal/BatchSaver.h"
#include "libs/analytics/internal/BatchSender.h"
#include "tests/support/analytics/AnalyticsApp.h"

#include <set>

namespace {

using namespace Platform;
using namespace Tamrin::Analytics;
using namespace Testing;
using namespace testing;

TEST(AnalyticsDelivery, QuittingStoresTheOpenBatchEvenLongAfterThePause)
{
    AnalyticsApp app;
    app.Start();
    app.Logger->CustomEvent("before quitting", true);
    app.Restart();

    app.App().SetPaused(true);
    app.RunFor(5s);
    // The pause has already lasted 5 s, so whatever was saved on entering it cannot contain this
    // event. Only the exit can still store it.
    app.Logger->CustomEvent("in the pause", false);
    app.Restart();

    app.Logger->CustomEvent("while the disk was full", false);
    app.SetOnline(false);
    // Offline and with a failing disk the event has no way out of memory during the pause. Both
    // are mended just before the exit, which has to try the write again.
    app.Files.FailWrites();
    app.App().SetPaused(true);
    app.RunFor(5s);
    app.Files.Heal();
    app.SetOnline(true);
    app.Restart();

    app.RunFor(20s);
    // The newest batch is sent first, so the events arrive in the reverse of the order in which
    // they were recorded.
    EXPECT_THAT(app.ArrivedEvents(), ElementsAre("while the disk was full", "in the pause", "before quitting"));
}

TEST(AnalyticsDelivery, WithAFullDiskBatchesGoStraightToTheServiceOnce)
{
    AnalyticsApp app;
    app.Start();
    app.Logger->CustomEvent("written", false);
    app.RunFor(1s);
    app.Files.FailWrites();
    // With both ways closed, the event stays in memory until the service accepts uploads again.
    app.Status = 503;
    app.Logger->CustomEvent("unwritten", false);
    app.RunFor(10s);
    app.Status = 200;
    app.RunFor(1s);
    app.Logger->CustomEvent("at the exit", false);
    app.Close();

    // While the disk fails, each request carries the mark of an upload that did not come from a
    // file.
    EXPECT_THAT(app.Web.Requests, Each(Field(&WebRequest::Url, EndsWith("&f=1"))));
    EXPECT_TRUE(UnpackBatch(app.Accepted.back().Body).DeviceStatus->DiskErrorReported);
    EXPECT_THAT(app.Monitoring.Messages(), Contains(StartsWith("[Tessil] - Preferences - Write failed ")));

    app.Files.Heal();
    app.Launch();
    app.Start();
    app.RunFor(15s);
    // A file with the first event was written before the disk failed. After the relaunch it must
    // not be sent as a second copy, so each name is listed once.
    EXPECT_THAT(app.ArrivedEvents(), ElementsAre("written", "unwritten", "at the exit"));
}

/// The two passes, run by hand so that they can overlap in a chosen way.
struct AnalyticsPasses : Test, AnalyticsApp {
    void AddEvent()
    {
        Data::Events::CustomEventT event;
        event.Name = "event";
        Batches.AddEvent(&Data::BatchT::CustomEvents, std::move(event));
    }

    Helpers::LogHelper Lines;
    // The members from here on are built from the ones above them, and C++ initialises members in
    // the order of declaration, so they cannot be rearranged freely.
    Tamrin::Analytics::Preferences Record{Lines};
    BatchUploader Uploader{"key", true, Lines};
    BatchManager Batches{Record, Uploader, {}};
    Backlog Waiting;
    BatchSaver Saver{Batches, Waiting, Uploader};
    BatchSender Sender{Record, Waiting, Uploader};
};

TEST_F(AnalyticsPasses, ABatchCutDuringASearchAndALockTimeoutIsStillSentWhole)
{
    AddEvent();
    Await(Saver.SaveBatchLoopAction(1, {}));
    AddEvent();

    // While the pool is held, the search stays unfinished in the middle of its work, and the save
    // pass below has to run against it.
    Pool().IsHeld = true;
    auto search = Sender.SendBatchAsync({});
    // This pass cuts the batch but gives up waiting for the search, so the file still holds the
    // first event alone.
    Await(Saver.SaveBatchLoopAction(5, {}));
    Pool().IsHeld = false;
    Await(std::move(search));

    Await(Sender.SendBatchAsync({}));
    // Sending the file now would deliver the batch without its second event. The sender has to
    // leave it until the save pass has written the whole batch.
    EXPECT_THAT(Web.Requests, IsEmpty());

    Await(Saver.SaveBatchLoopAction(6, {}));
    Await(Sender.SendBatchAsync({}));
    EXPECT_THAT(ArrivedEvents(), SizeIs(2));
}

TEST_F(AnalyticsPasses, AnEventRecordedDuringAWriteIsWrittenByTheNextPass)
{
    AddEvent();
    // The pass is started but not awaited, so the next event is added while its write is under
    // way. If the end of the write marked the batch as stored, that event would stay in memory
    // only.
    auto pass = Saver.SaveBatchLoopAction(1, {});
    AddEvent();
    Await(std::move(pass));
    Await(Saver.SaveBatchLoopAction(2, {}));
    EXPECT_THAT(Stored(1).CustomEvents, SizeIs(2));
}

TEST_F(AnalyticsPasses, AFolderThatCannotBeMadeIsReportedWhenItFailsAndWhenItIsMadeAndTriedAgain)
{
    const auto failFolders = [this] {
        Files.FailWhen([](FileOperation operation, const Path&) { return operation == FileOperation::CreateFolders; });
    };
    failFolders();
    for (int pass = 1; pass <= 3; ++pass) {
        AddEvent();
        Await(Saver.SaveBatchLoopAction(pass, {}));
    }
    EXPECT_THAT(Monitoring.Messages(), ElementsAre("[P] Cannot create folder")) << "once for the whole run";
    // The batch still counts as unsaved, which is what makes a later pass try again without a new
    // event.
    EXPECT_TRUE(Batches.DirtyWithFile);

    Files.Heal();
    // No event is added here: the retry alone must write the three that were collected.
    Await(Saver.SaveBatchLoopAction(4, {}));
    EXPECT_THAT(Stored(1).CustomEvents, SizeIs(3));
    Await(Saver.SaveBatchLoopAction(5, {}));
    EXPECT_THAT(Monitoring.Breadcrumbs(), Contains("[P] Folder created").Times(1));

    failFolders();
    AddEvent();
    Await(Saver.SaveBatchLoopAction(6, {}));
    // The success in between ended the first run of failures, so a new failure is reported again.
    EXPECT_THAT(Monitoring.Messages(), ElementsAre("[P] Cannot create folder", "[P] Cannot create folder"));
}

TEST(AnalyticsDelivery, NoSingleFailedFileOperationLosesOrRepeatsAnEvent)
{
    // Each round fails one file operation, the first, then the second and so on, in a fresh app.
    // The loop has no fixed end: it stops at the first number that is never reached, seen by a
    // failure count of zero, or at the first failed check.
    for (int operation = 0;; ++operation) {
        AnalyticsApp app;
        app.Files.FailAt(operation);
        app.Start();
        for (const char* name : {"a", "b"}) {
            app.Logger->CustomEvent(name, true);
            // The first launch lasts long enough for passes to run, while the second ends after a
            // second, so the exit does more of the work there.
            app.RunFor(name[0] == 'a' ? 4s : 1s);
            app.Restart();
        }
        app.RunFor(19s);
        EXPECT_THAT(app.ArrivedEvents(), UnorderedElementsAre("a", "b")) << "operation " << operation;
        // Each failure is met in the pass where it happens.
        EXPECT_EQ(app.Log.Count("RunLoopTask - uncaught exception"), 0) << "operation " << operation;
        if (HasFailure() || app.Files.FailureCount() == 0)
            break;
    }
}

// A file that the service has taken and that cannot be deleted is not sent again, in this run or a later one, and goes
// once it can. Here the service refuses the older batch for a while, so that the oldest index stays behind it.
TEST(AnalyticsDelivery, ASentFileThatCannotBeDeletedIsNotSentAgain)
{
    AnalyticsApp app;
    app.Files.FailWhen([&app](FileOperation operation, const Path& path) {
        return operation == FileOperation::Remove && path == app.BatchPath(2);
    });
    // A copy is kept because the new answer calls it. Calling the member itself would run the new
    // answer again without end.
    const auto accept = app.Web.Answer;
    app.Web.Answer = [accept](const WebRequest& request) {
        // The signs on both sides of the number keep batches such as 10 or 11 from matching.
        return request.Url.find("?b=1&") != std::string::npos ? WebResponse{.StatusCode = 500} : accept(request);
    };
    app.Start();
    app.Logger->CustomEvent("a", true);
    app.RunFor(20s);
    app.Logger->CustomEvent("b", true);
    app.RunFor(20s);
    EXPECT_THAT(app.ArrivedEvents(), ElementsAre("b"));
    EXPECT_EQ(app.Log.Count("Cannot delete the sent batch"), 1);

    app.Web.Answer = accept;
    // The two restarts show that the knowledge of the sent file outlives the process. It cannot be
    // taken from the oldest index while batch 1 is waiting below it.
    app.Restart();
    app.RunFor(20s);
    app.Restart();
    app.RunFor(20s);
    EXPECT_THAT(app.ArrivedEvents(), ElementsAre("b", "a"));
    EXPECT_FALSE(app.Files.Exists(app.BatchPath(1)));
    EXPECT_TRUE(app.Files.Exists(app.BatchPath(2)));

    app.Files.Heal();
    app.RunFor(6s);
    EXPECT_FALSE(app.Files.Exists(app.BatchPath(2)));
    // Deletion was tried again in several passes and launches, yet the line is logged once.
    EXPECT_EQ(app.Log.Count("Cannot delete the sent batch"), 1);
}

/// Records events while pauses, outages, a full disk, relaunches and kills come at random.
void PlayThroughTrouble(TestOptions options, int rounds, Seconds frame)
{
    AnalyticsApp app(options);
    Random random(options.Seed);
    // The rounds whose event has not been seen at the service yet.
    std::set<int> owed;
    const auto run = [&](Seconds duration) {
        for (Seconds passed{}; passed < duration; passed += frame)
            app.Step(frame);
    };
    // An exit can save an open batch either to the disk or to the service, so at least one of them
    // has to work before it.
    const auto mendDiskOrService = [&] {
        if (random.Next(2) == 0)
            return app.Files.Heal();
        app.Status = 200;
        app.SetOnline(true);
    };

    app.Start();
    for (int round = 0; round < rounds; ++round) {
        owed.insert(round);
        // Up to 1499 dots vary the size of the batches, so that cuts come at different moments.
        // Reading the number back stops at the first dot.
        app.Logger->CustomEvent(std::to_string(round) + std::string(random.Next(1500), '.'), true);
        run(frame * random.Next(60));
        switch (random.Next(10)) {
        case 0: app.App().SetPaused(true); break;
        case 1: app.Files.FailWrites(); break;
        case 2: app.Files.Heal(); break;
        case 3: app.Status = app.Status == 200 ? 503 : 200; break;
        case 4: app.SetOnline(random.Next(2) == 0); break;
        case 5:
            mendDiskOrService();
            app.Restart();
            break;
        case 6:
            app.Files.Heal();
            // A killed app saves nothing on its way out, so the last event needs a working disk
            // and time for a save pass, which comes every half second.
            run(options.UsesRealThreads ? frame * 200 : 700ms);
            app.Restart(Exit::Killed);
            break;
        default: app.App().SetPaused(false); break;
        }
    }

    app.Files.Heal();
    app.Status = 200;
    app.SetOnline(true);
    app.Restart();
    for (int i = 0; i < 100 && !owed.empty(); ++i) {
        run(5s);
        // The list holds arrivals from the whole test, and erasing a number twice is harmless, so
        // repeated deliveries are not noticed here.
        for (const std::string& name : app.ArrivedEvents())
            owed.erase(std::stoi(name));
    }
    EXPECT_THAT(owed, IsEmpty()) << "seed " << options.Seed;
    EXPECT_THAT(app.Log.Errors(), IsEmpty());
}

TEST(AnalyticsDelivery, EveryEventArrivesThroughPausesOutagesAFullDiskAndRelaunches)
{
    // The seed fixes the sequence of troubles, so a failure can be played again from the number in
    // its message.
    for (std::uint64_t seed = 1; seed <= 12; ++seed)
        PlayThroughTrouble({.Seed = seed}, 80, TestApplication::FrameDuration);
}

TEST(AnalyticsDelivery, EveryEventArrivesOnRealThreads)
{
    // The seed fixes the troubles but not how the threads interleave, so two runs may differ.
    PlayThroughTrouble({.Seed = 3, .UsesRealThreads = true}, 30, 100ms);
}

} // namespace
