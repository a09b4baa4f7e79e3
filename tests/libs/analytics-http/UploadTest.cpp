/*
 * Sends one batch of analytics through a real HTTP exchange with a local server and compares what
 * arrives with the expected JSON. RecordOneOfEach fills the batch while the app's clock stands at
 * its launch time. The server refuses the first requests, so the batch has to survive until a
 * later attempt. The received body is then turned into JSON by flatc, and the values that depend
 * on the run are filled into the expectation before both are compared.
 */
#include "libs/analytics/EventLoggerBuilder.h"
#include "libs/analytics/ParameterListPool.h"
#include "platform/core/Version.h"
#include "tests/support/analytics/BatchReader.h"
#include "tests/support/core/TestApplication.h"
#include "tests/support/network/LoopbackNetwork.h"
#include "tools/services/HttpServer.h"

#include <nlohmann/json.hpp>

namespace {

using namespace Tamrin::Analytics;
using namespace Testing;
using namespace testing;
using nlohmann::json;

// Microseconds on the app's clock at launch. The events are recorded before the clock moves, so
// each of them carries exactly this time.
constexpr std::int64_t LaunchTs = 1'767'614'400'000'000;

void RecordOneOfEach(IEventLogger& logger)
{
    NameValue flag("flag");
    flag.BoolValue = true;
    NameValue both("both", 4);
    both.BoolValue = true;
    NameValue precise("precise", 1.0F);
    precise.DoubleValue = 0.25;
    ParameterListPool pool;

    logger.SetNoExperiment();
    logger.SetGameLanguage("sp");
    logger.SetAdid("ad");
    // The remaining parameters cover the edges: a zero, text beyond ASCII, an empty string, and a
    // name with no value at all. The last two must stay distinguishable after the upload.
    logger.CustomEvent("all", true,
                       pool.Get(NameValue("float", 3.5F), NameValue("zero", 0), NameValue("text", "é"),
                                NameValue("empty", ""), NameValue("none"), flag, both, precise));
    logger.CustomEvent("empty list", false, pool.Get());
    logger.BannerDisplay();
    logger.InterstitialDisplay("InGame");
    logger.RewardedDisplay("Rewind");
    logger.InterstitialOpportunityMissed("InGame");
    logger.RewardedOpportunityMissed("WordGauge");
    logger.AdvertisementRevenueEvent("unit", "format", 0.5, "exact", "place", "network", "slot", "creative");
    logger.GameStarted("1", 1, "Normal");
    logger.UserPlay("1", 1, "Normal", "Pass", "");
    logger.GameEnded("1", 1, "Normal", -18);
    logger.VirtualCurrency("UseStock", "Rewind", -1, 2, true, "Normal");
}

// A scalar equal to its schema default is not written, so it is absent here: "zero" has a type but
// no value, "empty list" has no real_activity, and the interstitial entries have no ad_type. Empty
// strings and empty lists are written and do appear. Times, the application version and the free
// bytes are missing because the test adds them.
constexpr std::string_view ExpectedBatch = R"({
  "application_id": "com.tamrinhouse.pelko", "device_pseudo_id": "0123456789abcdef0123456789abcdef", "batch_index": 1,
  "user_properties": [{"type": "UserId", "user_id_user_property": {"value": "user"}}],
  "user_property_changed": [
    {"user_property": {"type": "Experiment", "experiment": {"value": ""}}},
    {"user_property": {"type": "GameLanguage", "game_language": {"value": "sp"}}},
    {"user_property": {"type": "AdId", "adid_user_property": {"value": "ad"}}}],
  "custom_events": [
    {"name": "all", "real_activity": true, "parameters": [
      {"name": "float", "type": "DoubleType", "value_double": 3.5}, {"name": "zero", "type": "LongType"},
      {"name": "text", "value_string": "é"}, {"name": "empty", "value_string": ""}, {"name": "none"},
      {"name": "flag", "type": "ByteValue", "value_byte": 1}, {"name": "both", "type": "LongType", "value_long": 4},
      {"name": "precise", "type": "DoubleType", "value_double": 0.25}]},
    {"name": "empty list", "parameters": []}],
  "advertisement_displays": [
    {"ad_type": "banner"}, {"location": "InGame"}, {"ad_type": "rewardedvideo", "location": "Rewind"}],
  "advertisement_opportunity_missed": [{"location": "InGame"}, {"ad_type": "rewardedvideo", "location": "WordGauge"}],
  "advertisement_revenues": [
    {"adunit_id": "unit", "adunit_format": "format", "creative_id": "creative", "network_name": "network",
     "network_placement": "slot", "placement": "place", "publisher_revenue": 0.5, "precision": "exact"}],
  "game_starteds": [{"level_id": "1", "level_index": 1, "lattice_type": "Normal"}],
  "user_plays": [
    {"level_id": "1", "level_index": 1, "lattice_type": "Normal", "move_status": "Pass", "action_data": ""}],
  "game_endeds": [{"level_id": "1", "level_index": 1, "score": -18, "lattice_type": "Normal"}],
  "virtual_currencies": [
    {"reason": "UseStock", "currency": "Rewind", "amount": -1, "total_amount": 2, "lattice_type": "Normal",
     "level_index": -1, "real_activity": true}],
  "device_info": {"device_code": "Test Model", "os": "Test OS 1", "platform": "Linux", "memory_size": 4096,
                  "monitoring_id": "test-monitoring-id"},
  "device_status": {"device_available_bytes_known": true, "network_reachability": "ReachableViaLocalAreaNetwork",
                    "current_batch_index": 1}
})";

TEST(AnalyticsUpload, ABatchOutlastsAnOutageAndReadsBackThroughFlatc)
{
    TestApplication app;
    // The order of these declarations matters at the end too: the server is destroyed before the
    // services it uses, and these before the app whose clock they hold.
    StandIn::Services services(app.Clock);
    const StandIn::HttpServer server(services);
    UseLoopbackNetwork(app.Web);
    // The server's addresses must be in the settings before the logger is built and starts to
    // send.
    app.Settings.Overlay(server.SettingsJson());
    // The fault covers two requests, so the third attempt is the first that can succeed.
    services.Break("/", StandIn::Fault::Unavailable, 2);

    RecordOneOfEach(*EventLoggerBuilder::Build("the-key", true, "user"));
    app.RunFor(19s);

    // Failed attempts count as requests but not as uploads: 2 refused + 1 accepted = 3, with a
    // single upload.
    EXPECT_THAT(services.Requests(), SizeIs(3));
    ASSERT_THAT(services.Uploads(), SizeIs(1));
    const StandIn::ReceivedRequest upload = services.Uploads().front();
    EXPECT_THAT(upload.Query, MatchesRegex("b=1&h=[0-9]+"));
    EXPECT_EQ(upload.Header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(upload.Header("Api-Key"), "the-key");
    EXPECT_EQ(upload.Header("Monitoring-Id"), "test-monitoring-id");
    EXPECT_EQ(upload.Header("App-Version"), Platform::ApplicationVersion());
    EXPECT_EQ(upload.Header("Schema-Version"), "2.1.0");
    EXPECT_EQ(upload.Header("tessil-version"), "1.0.7");
    // The header gives the time of the sending, 7.2 to 8.0 s after launch. The batch was saved at
    // about 2.5 s, so the difference is the time spent on the failed attempts.
    EXPECT_NEAR(std::stoll(upload.Header("Ts")) - LaunchTs, 7'600'000, 400'000);

    const json batch = json::parse(ReadBatchWithFlatc(upload.Body));
    EXPECT_NEAR(batch.at("save_ts").get<std::int64_t>() - LaunchTs, 2'500'000, 100'000);

    json expected = json::parse(ExpectedBatch);
    for (json& field : expected)
        if (field.is_array() && &field != &expected["user_properties"])
            for (json& event : field)
                event["ts"] = LaunchTs;
    expected["application_version"] = Platform::ApplicationVersion();
    expected["creation_ts"] = LaunchTs;
    // The saving time was checked above within its tolerance, and the free bytes depend on the
    // machine. Both are copied from the batch so that the comparison does not judge them.
    expected["save_ts"] = batch.at("save_ts");
    expected["device_status"]["device_available_bytes"] = batch.at("device_status").at("device_available_bytes");
    // The diff is a JSON Patch, so equal documents give an empty array, and a failure prints just
    // the fields that differ.
    EXPECT_EQ(json::diff(expected, batch), json::array());
    // An outage that is overcome by trying again must not be logged as an error.
    EXPECT_THAT(app.Log.Errors(), IsEmpty());
}

} // namespace
