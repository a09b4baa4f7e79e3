/*
 * Records events and properties through the logger and reads the resulting batches, either from
 * their files or from accepted uploads. The tests cover what goes into a batch, when a batch is
 * cut and the next one begins, and when nothing may be written, logged or sent. Where batches are
 * read from disk over a longer time the app is kept offline, because an accepted batch is deleted.
 * The save pass runs every half second, and the waiting times are chosen around it.
 */
#include "libs/analytics/ParameterListPool.h"
#include "libs/analytics/internal/AnalyticsBehaviour.h"
#include "platform/core/Gzip.h"
#include "tests/support/analytics/AnalyticsApp.h"

namespace {

using namespace Platform;
using namespace Tamrin::Analytics;
using namespace Testing;
using namespace testing;

int CountArrivedActivities(const AnalyticsApp& app)
{
    int count = 0;
    for (const auto& request : app.Accepted)
        count += UnpackBatch(request.Body).UserActivities.size();
    return count;
}

TEST(AnalyticsRecording, PropertiesAreChangesInTheirBatchAndPropertiesOfTheLaterOnes)
{
    AnalyticsApp app;
    app.SetOnline(false);
    app.Start();
    for (const char* experiment : {"A", "A", "B"})
        app.Logger->SetExperiment(experiment);
    // Long enough for the first batch to be cut after five passes, 2.5 s, so that the next event
    // opens the second one.
    app.RunFor(3s);
    app.Logger->CustomEvent("later", false);
    app.RunFor(1s);

    const auto first = app.Stored(1);
    // The properties of a batch are those known when it began. The repeated "A" is no change, so
    // three calls leave two changes.
    EXPECT_EQ(first.UserProperties.size(), 1U);
    ASSERT_EQ(first.UserPropertyChanged.size(), 2U);
    EXPECT_EQ(first.UserPropertyChanged[0]->UserProperty->Experiment->Value.Text(), "A");

    const auto second = app.Stored(2);
    EXPECT_THAT(second.UserPropertyChanged, IsEmpty());
    ASSERT_EQ(second.UserProperties.size(), 2U);
    EXPECT_EQ(second.UserProperties[0]->UserIdUserProperty->Value.Text(), "user");
    // The later batch starts from the last value, not from the history of changes.
    EXPECT_EQ(second.UserProperties[1]->Experiment->Value.Text(), "B");
}

TEST(AnalyticsRecording, CutsComeEverMoreSlowlyAndSoonAgainAfterAPause)
{
    AnalyticsApp app;
    app.SetOnline(false);
    app.Start();
    const auto playFor = [&](Seconds duration) {
        for (Seconds played{}; played < duration; played += 1s / 4.0) {
            // An event every quarter of a second gives each save pass something new to write, so
            // the last save of a batch falls on the pass that cuts it.
            app.Logger->BannerDisplay();
            app.RunFor(250ms);
        }
    };
    playFor(14s);

    std::vector<int> passesPerBatch;
    for (int index = 1; index <= 6; ++index) {
        const auto batch = app.Stored(index);
        // A pass takes 500,000 units of the time stamps. Adding 100,000 before the whole-number
        // division absorbs small delays: a span of 2,490,000 gives 5 and not 4.
        passesPerBatch.push_back((batch.SaveTs - batch.CreationTs + 100'000) / 500'000);
    }
    EXPECT_THAT(passesPerBatch, ElementsAre(5, 1, 2, 3, 4, 5));

    // The pause and the return follow each other without a frame between them, so it is the change
    // of state that resets the pace, not the time away.
    app.App().SetPaused(true);
    app.App().SetPaused(false);
    ASSERT_FALSE(app.Files.Exists(app.BatchPath(9)));
    playFor(3500ms);
    EXPECT_TRUE(app.Files.Exists(app.BatchPath(9)));
}

TEST(AnalyticsRecording, ABatchOverTheSizeLimitIsCutAtOnce)
{
    std::map<std::size_t, bool> isCutBySize;
    for (std::size_t length = 2500; length < 2800; length += 4) {
        AnalyticsApp app;
        app.Start();
        app.Logger->CustomEvent(std::string(length, 'x'), false);
        app.RunFor(600ms);
        // If the first batch was cut, this event has to open a second file. If not, it joins the
        // first batch and no second file appears.
        app.Logger->BannerDisplay();
        // The file is measured before the next pass runs, so the banner event is not in it yet.
        // The size is that of the unzipped data, since thousands of equal letters shrink to very
        // little.
        const std::size_t size = Gunzip(app.Files.Read(app.BatchPath(1)), 4096).size();
        app.RunFor(600ms);
        isCutBySize[size] = app.Files.Exists(app.BatchPath(2));
    }
    // A batch of exactly 3072 bytes stays open and the next larger size found is cut. A size that
    // no length produced makes the lookup throw, which fails the test too.
    EXPECT_FALSE(isCutBySize.at(3072));
    EXPECT_TRUE(isCutBySize.at(3080));
}

TEST(AnalyticsRecording, QuietTimeIsReportedOnlyWhileThePlayerIsThere)
{
    AnalyticsApp app;
    app.Start();
    for (int move = 0; move < 10; ++move) {
        app.RunFor(5s);
        app.Logger->UserPlay("1", 1, "Normal", "Play", "");
    }
    // Moves every 5 s keep the time from counting as quiet, so 50 s add nothing to the first
    // activity.
    EXPECT_EQ(CountArrivedActivities(app), 1);

    for (int tick = 0; tick < 11; ++tick) {
        app.Logger->CustomEvent("not by the player", false);
        app.RunFor(5s);
    }
    // Events that the player did not cause do not end the quiet time: 55 s of them bring two more
    // reports.
    EXPECT_EQ(CountArrivedActivities(app), 3);

    app.App().SetPaused(true);
    app.RunFor(100s);
    app.App().SetPaused(false);
    app.RunFor(15s);
    // Only one more arrives although 115 s have passed, because the 100 s in the pause are not
    // reported.
    EXPECT_EQ(CountArrivedActivities(app), 4);
}

TEST(AnalyticsRecording, WithoutAnAddressNothingIsSentOrLoggedAndIdlingTouchesNoFile)
{
    AnalyticsApp app;
    app.Settings.Overlay(R"({"analyticsUrl": ""})");
    app.Start();
    app.RunFor(4s);
    EXPECT_EQ(app.Stored(1).DeviceStatus->NetworkReachability, Data::NetworkReachability::NotReachable);

    // From here on any file operation would fail and be counted, so a count of zero proves that
    // none was tried.
    app.Files.FailWhen([](FileOperation, const Path&) { return true; });
    app.RunFor(15s);
    EXPECT_EQ(app.Files.FailureCount(), 0);
    EXPECT_THAT(app.Monitoring.Messages(), IsEmpty());

    app.RunFor(15s);
    app.Close();
    EXPECT_THAT(app.Web.Requests, IsEmpty());
    EXPECT_THAT(app.Log.Errors(), IsEmpty());
}

TEST(AnalyticsRecording, ADisabledHostHoldsBackLinesAndUploads)
{
    AnalyticsApp app;
    app.Start();
    AnalyticsBehaviour& host = *AnalyticsBehaviour::GetInstance();
    // Recorded before the host is disabled, so it has to wait in memory or on disk and be sent
    // afterwards.
    app.Logger->CustomEvent("kept", false);
    host.SetEnabled(false);
    host.Log().LogException(std::make_exception_ptr(IoException("cause")), "text");
    host.Log().LogError("error");
    app.RunFor(10s);
    EXPECT_THAT(app.Log.Lines(), IsEmpty());
    EXPECT_THAT(app.Web.Requests, IsEmpty());

    host.SetEnabled(true);
    app.RunFor(4s);
    // The plain error comes out ahead of the exception, although it was logged second. The
    // exception gives two lines, its text and its cause.
    EXPECT_THAT(app.Log.Errors(), ElementsAre("error", "text", HasSubstr("cause")));
    EXPECT_THAT(app.ArrivedEvents(), ElementsAre("kept"));
}

TEST(AnalyticsRecording, APooledListIsReusedWithoutItsOldValues)
{
    ParameterListPool pool;
    const NameValue* storage = nullptr;
    {
        const auto lease = pool.Get(NameValue("a"), NameValue("b"), NameValue("c"));
        storage = ParameterList(lease)->data();
    }
    const auto lease = pool.Get(NameValue("d"), NameValue("e"));
    // The same address means that no new storage was allocated. The pointer is only compared,
    // never read through.
    EXPECT_EQ(ParameterList(lease)->data(), storage);
    EXPECT_THAT(*ParameterList(lease), ElementsAre(Field(&NameValue::Name, "d"), Field(&NameValue::Name, "e")));
}

} // namespace
