/*
 * Writes hand-made preference records and batch files to the data folder, starts the analytics app
 * on them, and checks which uploads are accepted and what the record and the folder hold
 * afterwards. The record names the current index, the oldest waiting index and a schema, and these
 * steer the search for files to send. The bytes are built by the helpers here, so the layout on
 * disk is itself under test. A test has to place its record and files before it starts the app.
 * The last test stands apart: it checks the delays between the passes of a background loop, first
 * as plain arithmetic and then on the test clock.
 */
#include "libs/analytics/helpers/TaskHelper.h"
#include "platform/core/Encoding.h"
#include "platform/core/Format.h"
#include "platform/core/Gzip.h"
#include "tests/support/analytics/AnalyticsApp.h"

#include <sys/stat.h>

namespace {

using namespace Platform;
using namespace Tamrin::Analytics;
using namespace Tamrin::Analytics::Helpers;
using namespace Testing;
using namespace testing;

// Builds the fixed layout: one version byte, 17 bytes that include the installation identifier,
// then the current and the oldest index as 8 bytes each, lowest byte first, and the schema.
Bytes Record(std::uint64_t current, std::uint64_t oldest, std::uint32_t schema = 20100, std::uint8_t version = 2)
{
    Bytes bytes{version, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    for (const std::uint64_t field : {current, oldest, std::uint64_t{schema}})
        for (int shift = 0; shift < 64; shift += 8)
            bytes.push_back(field >> shift);
    // The loop wrote the schema as 8 bytes, 42 bytes in all. Version 2 keeps the low 4 of them, 18
    // + 8 + 8 + 4 = 38, and version 1 ends before the schema, at 34.
    bytes.resize(version == 1 ? 34 : 38);
    return bytes;
}

/// A version 2 record followed by the files that were sent and not deleted.
Bytes WithSent(Bytes record, const std::vector<std::pair<std::uint64_t, std::uint32_t>>& files)
{
    const auto put = [&record](std::uint64_t field, int size) {
        for (int shift = 0; shift < size * 8; shift += 8)
            record.push_back(field >> shift);
    };
    // The list is a 4-byte count followed by 12 bytes for each file, so one mark makes a record of
    // 38 + 4 + 12 = 54 bytes. A record without marks ends at byte 38 and has no count of zero.
    put(files.size(), 4);
    for (const auto& [index, schema] : files) {
        put(index, 8);
        put(schema, 4);
    }
    return record;
}

class AnalyticsBacklog : public Test, public AnalyticsApp {
protected:
    void PutRecord(const Bytes& record) { Files.Replace(DataFolder() / "ia_prefs.dat", record); }
    Bytes StoredRecord() { return Files.Read(DataFolder() / "ia_prefs.dat"); }

    /// A file that holds its own index.
    void PutBatch(std::uint64_t index, Schema schema = CurrentSchema)
    {
        Files.CreateFolders(BatchPath(index, schema).parent_path());
        // The content is only the index as text, not a real batch. That is enough because the
        // sender passes the bytes on, but UnpackBatch cannot be used on such an upload.
        Files.Replace(BatchPath(index, schema), Gzip(AsBytes(std::to_string(index))));
    }

    /// The index and the schema of each accepted upload, as in "7 2.1.0".
    std::vector<std::string> Sent() const
    {
        // The number parser stops at the first character that is not a digit, so the rest of the
        // query after the index does no harm. The schema is taken from the fifth header by
        // position, so a change in the order of the headers breaks this helper.
        std::vector<std::string> sent;
        for (const WebRequest& request : Accepted)
            sent.push_back(Format("{0} {1}", std::stoll(request.Url.substr(request.Url.find("b=") + 2)),
                                  request.Headers.at(4).second));
        return sent;
    }
};

TEST_F(AnalyticsBacklog, TheRecordIsRepairedWhenRead)
{
    Bytes cutShort = Record(9, 4);
    // At 30 bytes the current index is whole (bytes 18 to 25) but only half of the oldest one is
    // left. The repair keeps the 9, sets the oldest index to 0 and falls back to schema 10000.
    cutShort.resize(30);
    // Each pair is a stored record and its repaired form. A missing or unknown schema becomes
    // 10000, the lowest one used here, and an oldest index above the current one, 12 against 9,
    // becomes 0. Both repairs widen the search, so no waiting file is passed over.
    const std::vector<std::pair<Bytes, Bytes>> cases{
        {Record(9, 4, 20000), Record(9, 4, 20000)},
        {Record(9, 4, 0, 1), Record(9, 4, 10000)},
        {Record(9, 4, 777), Record(9, 4, 10000)},
        {Record(9, 12), Record(9, 0)},
        {cutShort, Record(9, 0, 10000)},
        // Marks of no known schema or of no finished batch are dropped.
        {WithSent(Record(9, 4), {{5, 20100}, {6, 777}, {9, 20100}}), WithSent(Record(9, 4), {{5, 20100}})},
        {WithSent(Record(9, 4), {{6, 777}}), Record(9, 4)}};
    for (const auto& [stored, repaired] : cases) {
        PutRecord(stored);
        Start();
        RunFor(100ms);
        EXPECT_EQ(ToHex(StoredRecord()), ToHex(repaired));
        // A kill ends the run without the work of an orderly exit, so the next case starts from
        // the record it puts there itself.
        Relaunch(Exit::Killed);
    }
}

TEST_F(AnalyticsBacklog, AMissingOrUnusableRecordStartsAfresh)
{
    const std::vector<std::pair<std::optional<Bytes>, std::string>> cases{
        {std::nullopt, ""}, {Bytes{}, "Read prefs failed"}, {Record(9, 4, 20100, 3), "preferences version 3"}};
    for (const auto& [stored, error] : cases) {
        if (stored)
            PutRecord(*stored);
        Start();
        RunFor(100ms);
        const std::string written = ToHex(StoredRecord());
        // Only the part after the first 36 hex digits, which are 18 bytes, can be foretold:
        // current index 1, oldest 0 and the current schema. The identifier is newly drawn, so the
        // whole text must differ from the fixed bytes of the helper. The 76 digits are the 38
        // bytes of a version 2 record.
        const std::string expected = ToHex(Record(1, 0));
        EXPECT_THAT(written, AllOf(StartsWith("0200"), EndsWith(expected.substr(36)), Ne(expected), SizeIs(76)));
        EXPECT_EQ(Log.Count(error), stored ? 1 : 0);
        Relaunch(Exit::Killed);
    }
}

// A folder or a pipe at the record's name is set aside as damage is, so that the installation keeps the identifier
// drawn in its place.
TEST_F(AnalyticsBacklog, WhatIsNoFileAtTheRecordsNameIsSetAsideAndTheIdentifierKept)
{
    namespace fs = std::filesystem;
    const Path path = DataFolder() / "ia_prefs.dat";
    const std::map<std::string, std::function<void()>> kinds{
        {"folder", [&] { fs::create_directories(path / "inside"); }},
        {"pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }}};
    for (const auto& [kind, make] : kinds) {
        make();
        Start();
        RunFor(100ms);
        ASSERT_TRUE(fs::is_regular_file(path)) << kind;
        // The version byte and the 17 bytes after it, which must be the same after the second
        // launch.
        const std::string identifier = ToHex(StoredRecord()).substr(0, 36);
        Relaunch();
        Start();
        RunFor(100ms);
        EXPECT_EQ(ToHex(StoredRecord()).substr(0, 36), identifier) << kind;
        // The status is asked of the name itself, without opening it, because opening a pipe for
        // reading would wait for a writer.
        EXPECT_TRUE(fs::exists(fs::symlink_status(Path(path) += ".damaged"))) << kind;
        EXPECT_EQ(Log.Count("ia_prefs.dat.damaged"), 1) << kind;
        Relaunch(Exit::Killed);
        // Both names must be free again, or the next kind could not be created at the record's
        // name and would find a copy already set aside.
        for (const Path& stored : {path, Path(path) += ".damaged"})
            Files.Remove(stored);
        Log.Clear();
    }
}

TEST_F(AnalyticsBacklog, ABlockedDeviceIdentifierIsReplacedByTheInstallation)
{
    Device.Identifier = "cd9e459ea708a948d5c2f5a6ca8838cf";
    PutRecord(Record(123456789, 123456789));
    Start();
    RunFor(1s);
    // The file name carries only the last eight digits of the index, so 123456789 becomes
    // 23456789.
    const auto batch = UnpackBatch(Files.Read(DataFolder() / "20100" / "ia_batch_23456789.bin"));
    // The identifier is read in the mixed byte order of a GUID: the stored bytes 00 01 02 03
    // appear as 03020100, the next two pairs are swapped as well, and the last eight bytes keep
    // their order.
    EXPECT_EQ(batch.DevicePseudoId.Text(), "FB-030201000504070608090a0b0c0d0e0f");
}

TEST_F(AnalyticsBacklog, FilesOfEverySchemaAreSentNewestFirstAndNoneIsOverwritten)
{
    // The record lags behind the folder: it says 5 is current, yet files 5, 6 and 8 exist. The new
    // batch must therefore take 9, the first index above all of them, and the gap at 7 must not
    // end the search.
    PutRecord(Record(5, 4, 10000));
    PutBatch(4, OldestSchema);
    PutBatch(5, OldestSchema);
    PutBatch(6, KnownSchemas[1]);
    PutBatch(8);
    Start();
    RunFor(19s);

    EXPECT_THAT(Sent(), ElementsAre("9 2.1.0", "8 2.1.0", "6 2.0.0", "5 1.0.0", "4 1.0.0"));
    EXPECT_EQ(AsText(Gunzip(Accepted.at(1).Body, 10)), "8");
    // Current and oldest index being equal means that nothing is waiting.
    EXPECT_EQ(StoredRecord(), Record(10, 10));
    EXPECT_THAT(Files.List(DataFolder() / "20100"), IsEmpty());
}

TEST_F(AnalyticsBacklog, ItIsTrimmedWhileOfflineWhateverTheRecordSpans)
{
    SetOnline(false);
    // The second value makes a walk over the indexes one by one impossible, since 2 to the power
    // of 50 steps would not end within the test.
    for (const std::uint64_t current : {1499ULL, (1ULL << 50)}) {
        PutRecord(Record(current, 0, 10000));
        PutBatch(current - 1400, OldestSchema);
        PutBatch(current - 1000, KnownSchemas[1]);
        PutBatch(current - 999);
        Start();
        RunFor(4s);

        // The new batch takes the index current, which leaves the 1000 indexes from current - 999
        // to current. For 1499 these are 500 to 1499, so 499 with its older schema is just outside
        // and is deleted.
        EXPECT_EQ(StoredRecord(), Record(current + 1, current - 999, 20000));
        EXPECT_FALSE(Files.Exists(BatchPath(current - 1400, OldestSchema)));
        EXPECT_FALSE(Files.Exists(BatchPath(current - 1000, KnownSchemas[1])));
        EXPECT_TRUE(Files.Exists(BatchPath(current - 999)));
        Relaunch();
        // Batches of the first round would otherwise still lie in the folder when the second one
        // starts.
        Files.Remove(DataFolder() / "20100");
    }
}

TEST_F(AnalyticsBacklog, ADamagedFileIsDeletedAndAnUnreadableOneKept)
{
    PutRecord(Record(3, 1));
    PutBatch(1);
    Files.Replace(BatchPath(2), AsBytes("plain text"));
    // Only the read of batch 1 fails. Its content is good, so deleting it would lose events, while
    // batch 2 can be read but is no gzip data.
    Files.FailWhen([path = BatchPath(1)](FileOperation operation, const Path& target) {
        return operation == FileOperation::Read && target == path;
    });
    Start();
    ASSERT_TRUE(RunUntil([&] { return Monitoring.Messages().size() == 2; }));
    // The newest file comes first, so batch 2 is reported before batch 1. The current index is 4
    // because the new batch of this run took 3.
    EXPECT_THAT(Monitoring.Messages(), ElementsAre(AllOf(HasSubstr("File corrupted"), EndsWith("file length: 10")),
                                                   "[Tessil] - File not red: 1, oldest: 1, current:4, schema: 20100"));
    EXPECT_FALSE(Files.Exists(BatchPath(2)));

    Files.Heal();
    RunFor(60s);
    EXPECT_THAT(Sent(), Contains("1 2.1.0"));
}

TEST_F(AnalyticsBacklog, WhatIsNoPlainFileIsDeletedAsADamagedOneIs)
{
    PutRecord(Record(2, 1));
    Files.CreateFolders(BatchPath(1).parent_path());
    // A plain read of a pipe without a writer would block, so the kind of file has to be found out
    // before it is opened.
    ASSERT_EQ(mkfifo(BatchPath(1).c_str(), 0600), 0);
    Start();
    EXPECT_TRUE(RunUntil([&] { return !exists(std::filesystem::symlink_status(BatchPath(1))); }));
    EXPECT_THAT(Monitoring.Messages(), ElementsAre(AllOf(HasSubstr("File corrupted"), HasSubstr("not a plain file"))));
}

TEST_F(AnalyticsBacklog, FailedUploadsAreReportedExceptTimeoutStatusesAndTriedAgain)
{
    Start();
    for (const int status : {408, 504, 500}) {
        Status = status;
        // Without this the wait below would end at once on a request made under the previous
        // status.
        Web.Requests.clear();
        ASSERT_TRUE(RunUntil([&] { return !Web.Requests.empty(); }));
        // One more frame lets the answer be handled before the status changes.
        Step();
    }
    Web.Interfere = [](const WebRequest&) { return TestWebClient::Fate::Stall; };
    RunFor(35s);
    EXPECT_THAT(Monitoring.Messages(), ElementsAre("[Tessil] - Upload failed 500 HTTP status 500",
                                                   "[Tessil] - Upload failed 0 Request timeout"));

    Status = 200;
    Web.Interfere = nullptr;
    RunFor(60s);
    // The same batch was tried under each failure, and it must be accepted once and no more.
    EXPECT_THAT(Sent(), Contains("1 2.1.0").Times(1));
}

TEST(AnalyticsRhythm, TheDelayMovesAFifthOfTheWayAndAFailedPassCountsAsAnError)
{
    using enum TaskHelper::TaskRhythmTarget;
    constexpr TaskHelper::Rhythm Rhythm{3s, 500ms, 5s, 30s};
    // A step is a fifth of the distance in whole milliseconds: 3720 + (5000 - 3720) / 5 = 3976,
    // and 1524 - 1024 / 5 = 1524 - 204 = 1320.
    EXPECT_EQ(Rhythm.NextDelay(3720ms, CruisingSpeed), 3976ms);
    EXPECT_EQ(Rhythm.NextDelay(1524ms, Fast), 1320ms);
    EXPECT_EQ(Rhythm.NextDelay(505ms, Fast), 504ms);
    // The distance of 4 ms gives a step of 0, so the delay jumps to its target. Otherwise it would
    // stay at 504 ms for good.
    EXPECT_EQ(Rhythm.NextDelay(504ms, Fast), 500ms);
    EXPECT_EQ(Rhythm.NextDelay(30s, NotApplicable), 500ms);

    TestApplication app;
    LogHelper log;
    std::vector<double> times;
    const auto loop = TaskHelper::RunLoopTask(Rhythm, {}, &log,
                                              [&](int, const CancellationToken&) -> Task<TaskHelper::TaskRhythmTarget> {
                                                  times.push_back(app.Clock.SinceStartup().count());
                                                  throw IoException("broken");
                                              });
    app.RunFor(25s);
    log.WriteOut();
    // The first pass comes after 3 s. Each failure moves the delay towards 30 s: 3 + 27 / 5 = 8.4
    // s, then 8.4 + 21.6 / 5 = 12.72 s, which gives passes at 3, 11.4 and 24.12 s. The next would
    // fall after the 25 s of the run.
    EXPECT_THAT(times, Pointwise(DoubleNear(0.05), {3.0, 11.4, 24.12}));
    EXPECT_EQ(app.Log.Count("RunLoopTask - uncaught exception"), 3);
}

} // namespace
