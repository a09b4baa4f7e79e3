/*
 * Checks the bookkeeping that turns the revenue of paid displays into a price ceiling for an ad
 * unit. The first tests take the rule for the value and the binary file form by themselves.
 * CeilingApp then joins the bookkeeping to a scripted ad service: payments raised there go into a
 * table for each unit, the resulting value goes back to the service as an extra parameter, and the
 * table is saved to a file that the next start reads. Time and failures of the disk are driven by
 * the tests.
 */
#include "libs/ads/CeilingData.h"

#include "tests/support/ads/ScriptedMediationService.h"
#include "tests/support/core/TestApplication.h"

#include <sys/stat.h>

namespace {

using namespace Platform;
using namespace Testing;
using namespace Ad::Mediation;
using namespace testing;

TEST(CeilingValue, FollowsTheCountAndTheHighestRecentRevenue)
{
    struct Case {
        AdTypeEnum Type;
        std::vector<double> History;
        std::uint64_t Count;
        std::optional<std::string> Value;
    };
    // No value comes before the tenth display. After it the value is the highest revenue of the
    // history times 1400, so 0.5 gives 700 and 0.0125 gives 17.5, but at least 10: 0.004 would
    // give 5.6. The counts 50 and 100 give 100000 whatever the history holds, and at 51 the usual
    // rule is back. Banners and MRecs get no value at any count here.
    const std::vector<Case> cases{
        {AdTypeEnum::Interstitial, {0.5}, 9, std::nullopt},
        {AdTypeEnum::Interstitial, {0.5}, 10, "700"},
        {AdTypeEnum::Rewarded, {0.5}, 50, "100000"},
        {AdTypeEnum::Rewarded, {0.5}, 100, "100000"},
        {AdTypeEnum::Rewarded, {0.1, 0.5, 0.2}, 51, "700"},
        {AdTypeEnum::Rewarded, {0.004}, 11, "10"},
        {AdTypeEnum::Rewarded, {-3}, 11, "10"},
        {AdTypeEnum::Rewarded, {0.0125}, 12, "17.5"},
        {AdTypeEnum::Banner, {0.5}, 12, std::nullopt},
        {AdTypeEnum::MRec, {0.5}, 12, std::nullopt},
    };
    for (const Case& test : cases) {
        const CeilingData entry{test.Type, test.History, test.Count};
        EXPECT_EQ(CeilingDataOptimizationDelegate::CeilingValue(entry), test.Value) << entry.ToString();
    }
    // An ad type outside the enum throws, unlike a known type that has no ceiling.
    EXPECT_THROW(CeilingDataOptimizationDelegate::CeilingValue({static_cast<AdTypeEnum>(7), {}, 12}),
                 ArgumentOutOfRangeException);
}

TEST(CeilingFile, KeepsEveryRecordAndReadsThePartBeforeDamage)
{
    const CeilingTable table{{"inter", {AdTypeEnum::Interstitial, {0.25, 0.00001}, 77}},
                             {"reward", {AdTypeEnum::Rewarded, {}, 3}}};
    const Bytes bytes = CeilingDataSerialization::Encode(table);
    // The leading 1 is the version byte. Each entry has 12 bytes of fixed fields besides its name
    // and 4 bytes for each revenue: 12 + 5 + 8 = 25 for "inter" with two revenues, 12 + 6 = 18 for
    // "reward" with none, 44 in all.
    EXPECT_EQ(bytes.size(), 1U + (1 + 2 + 5 + 8 + 1 + 8) + (1 + 2 + 6 + 8 + 1));
    EXPECT_EQ(CeilingDataSerialization::Decode(bytes), table);

    CapturedLog log;
    // Cutting 3 bytes damages the second entry, and the first, which ends before the cut, is still
    // read.
    Bytes cut(bytes.begin(), bytes.end() - 3);
    EXPECT_EQ(CeilingDataSerialization::Decode(cut), (CeilingTable{{"inter", table.at("inter")}}));
    Bytes twice = bytes;
    // Repeats the entries but not the version byte, so the units come a second time in one file.
    // The table stays as it was, and the log gets a line.
    twice.insert(twice.end(), bytes.begin() + 1, bytes.end());
    EXPECT_EQ(CeilingDataSerialization::Decode(twice), table);
    EXPECT_EQ(log.Errors().size(), 2U);

    Bytes otherVersion = bytes;
    otherVersion[0] = 2;
    EXPECT_TRUE(CeilingDataSerialization::Decode(otherVersion).empty());
    EXPECT_TRUE(CeilingDataSerialization::Decode({}).empty());
}

TEST(CeilingFile, ClampsARevenueThatTheStoredIntegerCannotHold)
{
    const CeilingTable table{{"u", {AdTypeEnum::Rewarded, {1e9, -1e9, 0.123456789}, 1}}};
    const CeilingTable read = CeilingDataSerialization::Decode(CeilingDataSerialization::Encode(table));
    // Revenues are stored as 32-bit integers in steps of 0.00001. A billion would need 10^14 and
    // is held at the integer's limit, about 21474.84 when read back. 0.123456789 becomes
    // 12345.6789 steps, and the fraction is cut off, not rounded.
    EXPECT_EQ(read.at("u").BidHistory,
              (std::vector<double>{2147483647 / 100000.0, -2147483648 / 100000.0, 12345 / 100000.0}));
}

/// The bookkeeping, listening to a scripted service.
class CeilingApp : public TestApplication {
public:
    explicit CeilingApp(TestOptions options = {}) : TestApplication(options) { Start(); }

    // The bookkeeping has to be started before the service reports that it is initialized, or it
    // would miss the event.
    void Start()
    {
        ceiling_.emplace(CeilingDataOptimizationDelegate::Context{Service, Files, Clock, App().Pool(), App().Frames(),
                                                                  DataFolder()});
        ceiling_->Start();
        Service.OnSdkInitialized.Raise();
        Step();
    }

    // Ends the bookkeeping before the relaunch, since it was given the pool and the frames of the
    // running application. The service is a member and lives on, so its extra parameters add up
    // over restarts, while the table comes back from the file alone.
    void Restart()
    {
        ceiling_.reset();
        Relaunch();
        Start();
    }

    // The payments are raised in one go, and the steps after them let the work that they cause
    // finish before a test looks at the table, the file or the service.
    void Pay(int count, double revenue = 0.5, const std::string& unit = "reward")
    {
        for (int i = 0; i < count; ++i)
            Service.OnRewardedRevenuePaid.Raise(unit, ScriptedMediationService::Info("Network", revenue));
        Step();
        Step();
    }

    CeilingTable Table() const { return ceiling_->Table(); }
    Path FilePath() const { return DataFolder() / CeilingDataSerialization::RelativePath; }
    CeilingTable Stored() { return CeilingDataSerialization::Decode(Files.Read(FilePath())); }

    // The values set so far, oldest first and for whatever unit; each has to come under the same
    // key.
    std::vector<std::string> Values() const
    {
        std::vector<std::string> values;
        for (const auto& parameter : Service.ExtraParameters) {
            EXPECT_EQ(parameter.Key, "mCv4b");
            values.push_back(parameter.Value);
        }
        return values;
    }

    ScriptedMediationService Service;

private:
    std::optional<CeilingDataOptimizationDelegate> ceiling_;
};

TEST(PriceCeiling, IsSetOnTheUnitFromTheTenthPaidDisplay)
{
    CeilingApp app;
    app.Pay(9);
    EXPECT_TRUE(app.Service.ExtraParameters.empty());
    // The tenth payment is lower, but the value follows the highest of the history: 0.5 * 1400 =
    // 700, where 0.25 would give 350.
    app.Pay(1, 0.25);
    ASSERT_EQ(app.Service.ExtraParameters.size(), 1U);
    EXPECT_EQ(app.Service.ExtraParameters[0].Format, AdFormat::Rewarded);
    EXPECT_EQ(app.Service.ExtraParameters[0].AdUnit, "reward");
    EXPECT_EQ(app.Values(), std::vector<std::string>{"700"});

    // Its own entry in the table, with a count of 1, too low for a value, so the last value below
    // is still that of "reward".
    app.Service.OnInterstitialRevenuePaid.Raise("inter", ScriptedMediationService::Info());
    app.Step();
    EXPECT_EQ(app.Table().at("inter").AdType, AdTypeEnum::Interstitial);

    app.Pay(40);
    EXPECT_EQ(app.Values().back(), "100000");
    app.Pay(1, 0.001);
    EXPECT_EQ(app.Values().back(), "700");
    const CeilingData entry = app.Table().at("reward");
    EXPECT_EQ(entry.DisplayCount, 51U);
    // The count goes on to 51 while the history keeps the latest 50 revenues, the newest at the
    // back.
    EXPECT_EQ(entry.BidHistory.size(), 50U);
    EXPECT_EQ(entry.BidHistory.back(), 0.001);
}

TEST(PriceCeiling, CountsEveryPaidDisplayThatComesOnSeveralThreadsAtOnce)
{
    CeilingApp app({.UsesRealThreads = true});
    // Longer than the 20 seconds between saves, so that a save can fall among the payments.
    app.RunFor(21s);
    for (int i = 0; i < 400; ++i)
        app.Service.OnRewardedRevenuePaid.Raise(i % 2 ? "reward" : "other",
                                                ScriptedMediationService::Info("Network", i));
    // Waits for the sum, as payments may still be on their way after the last Raise. The size is
    // tested first because at() throws for a unit that is not there yet.
    ASSERT_TRUE(app.RunUntil(
        [&app] {
            const CeilingTable table = app.Table();
            return table.size() == 2 && table.at("reward").DisplayCount + table.at("other").DisplayCount == 400;
        },
        60s));
    for (const auto& [unit, entry] : app.Table()) {
        EXPECT_EQ(entry.DisplayCount, 200U) << unit;
        EXPECT_EQ(entry.BidHistory.size(), 50U) << unit;
    }
}

TEST(PriceCeiling, SavesAtMostEvery20SecondsAndAppliesTheStoredTableAtTheNextStart)
{
    CeilingApp app;
    app.RunFor(30s);
    app.Pay(1);
    EXPECT_EQ(app.Stored().at("reward").DisplayCount, 1U);
    app.RunFor(5s);
    // 5 seconds after the last save the payment is counted in memory, and the file keeps its 1.
    app.Pay(1);
    EXPECT_EQ(app.Stored().at("reward").DisplayCount, 1U);

    app.Pay(10);
    app.RunFor(21s);
    // The gap has passed, so this payment writes the whole table, with those that were held back:
    // 1 + 1 + 10 + 1 = 13.
    app.Pay(1);
    EXPECT_EQ(app.Stored().at("reward").DisplayCount, 13U);
    const std::size_t set = app.Values().size();
    app.Restart();
    EXPECT_EQ(app.Table().at("reward").DisplayCount, 13U);
    // The start sets the value from the stored table once, without waiting for a payment.
    EXPECT_EQ(app.Values().size(), set + 1);
    EXPECT_EQ(app.Values().back(), "700");
}

TEST(PriceCeiling, AFileOfAnotherVersionIsReplacedAtTheNextSave)
{
    CeilingApp app;
    app.Files.CreateFolders(app.FilePath().parent_path());
    // Starts with version 2, so nothing after that byte is read as an entry.
    app.Files.Write(app.FilePath(), Bytes{2, 0, 1, 0, 'x'}, FileAccess::Default);
    app.Restart();
    EXPECT_TRUE(app.Table().empty());
    app.RunFor(21s);
    app.Pay(1);
    EXPECT_EQ(app.Files.Read(app.FilePath())[0], 1);
    EXPECT_EQ(app.Stored().size(), 1U);
}

// A folder or a pipe at the file's name is set aside as damage is, so that the next save is kept.
TEST(PriceCeiling, WhatIsNoFileAtItsNameIsSetAsideAndTheNextSaveKept)
{
    namespace fs = std::filesystem;
    // The folder is not empty, so it cannot simply be removed like a file. A plain open of a pipe
    // for reading waits for a writer, so a start that treated it like a file would hang here.
    const std::map<std::string, std::function<void(const Path&)>> kinds{
        {"folder", [](const Path& path) { fs::create_directories(path / "inside"); }},
        {"pipe", [](const Path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }}};
    for (const auto& [kind, make] : kinds) {
        CeilingApp app;
        fs::create_directories(app.FilePath().parent_path());
        make(app.FilePath());
        app.Restart();
        app.RunFor(21s);
        app.Pay(1);
        // The second restart reads what was saved under the freed name, and adds no further line
        // to the log.
        app.Restart();
        EXPECT_EQ(app.Table().size(), 1U) << kind;
        // symlink_status looks at what stands at the name without opening it, which suits the pipe
        // too.
        EXPECT_TRUE(fs::exists(fs::symlink_status(Path(app.FilePath()) += ".damaged"))) << kind;
        EXPECT_THAT(app.Log.Errors(), ElementsAre(HasSubstr("c.bin.damaged"))) << kind;
    }
}

TEST(PriceCeiling, AFailedSaveKeepsTheFileThatWasThere)
{
    CeilingApp app;
    app.RunFor(21s);
    app.Pay(1);
    app.Files.FailWrites();
    // Lets the gap between saves pass, so that the payment really tries to write and fails.
    app.RunFor(21s);
    app.Pay(1);
    app.Files.Heal();
    // The file still holds the count of the first save, neither emptied nor half written, though
    // memory has counted 2.
    EXPECT_EQ(app.Stored().at("reward").DisplayCount, 1U);
    EXPECT_EQ(app.Log.Errors().size(), 1U);
}

} // namespace
