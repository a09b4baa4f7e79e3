/*
 * Checks what the analytics manager sends to its three outlets: an attribution service, a cloud
 * service and a batch file of events. The two services are replaced by recorders that keep what
 * they are given, and the batch is turned into JSON and compared with the expected text, names and
 * values included. Reports count once the manager is initialized; earlier ones reach none of the
 * outlets and leave a monitoring message. The fixture registers the recorders before a test
 * initializes the manager, and a relaunch needs new ones.
 */
#include "game/Analytics/AnalyticsManager.h"

#include "libs/analytics/AttributionService.h"
#include "libs/analytics/CloudAnalyticsService.h"
#include "tests/support/analytics/AnalyticsApp.h"

#include <nlohmann/json.hpp>

namespace {

using namespace Platform;
using namespace Tamrin::Analytics;
using namespace Testing;
using namespace testing;
using Game::AdInfo;
using Game::AnalyticsManager;
using nlohmann::json;
using Pelko::Engine::Language;

// Keeps what it is told for the tests to read. Config stays empty until Start is called, which
// shows whether the service was started, and an empty AdidToGive stands for an id not known yet.
class RecordingAttribution final : public IAttributionService {
public:
    void Start(const AttributionConfig& config) override { Config = config; }
    std::string Adid() const override { return AdidToGive; }
    void TrackEvent(std::string_view token) override { Events.emplace_back(token); }
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override { Revenues.push_back(revenue); }

    std::optional<AttributionConfig> Config;
    std::string AdidToGive;
    std::vector<std::string> Events;
    std::vector<AttributionAdRevenue> Revenues;
};

// Status decides the answer to the dependency check, so a test has to set it before Initialize.
// With anything but Available the manager is expected to log nothing here.
class RecordingCloud final : public ICloudAnalyticsService {
public:
    Task<DependencyStatus> CheckAndFixDependencies() override { co_return Status; }

    void LogEvent(std::string_view name, std::span<const NameValue> parameters) override
    {
        // Flattens an event to one line, such as "ad_impression ad_source=net value=0.002", so
        // that a whole event compares as a string. A number is preferred to text, and "?" marks a
        // parameter that has neither.
        std::string text(name);
        for (const NameValue& parameter : parameters)
            text +=
                " " + parameter.Name + "=" +
                (parameter.DoubleValue ? Format("{0}", *parameter.DoubleValue) : parameter.StringValue.value_or("?"));
        Events.push_back(text);
    }

    DependencyStatus Status = DependencyStatus::Available;
    std::vector<std::string> Events;
};

// An advertisement about which nothing is known, for checking what a report does with empty
// fields.
const AdInfo Ad{};

// Serves for interstitial reports as well: the kind in the batch follows the method called, not
// the format given here.
AdInfo Banner()
{
    return {.AdFormat = "BANNER",
            .Revenue = 0.002,
            .RevenuePrecision = "exact",
            .Placement = "InGame",
            .NetworkName = "net",
            .NetworkPlacement = "slot",
            .CreativeId = "c1"};
}

struct AnalyticsManagerTest : Test {
    AnalyticsManagerTest()
    {
        // Offline, so the batch stays in its file, where FirstBatch reads it.
        App.SetOnline(false);
        // Two milestones have attribution tokens. Others can still reach the cloud service, which
        // goes by name.
        App.Settings.Overlay(R"({"analyticsApiKey": "key", "attribution": {"appToken": "app",
            "eventTokens": {"ua_games_played_10": "gp10aa", "ua_rewarded_75": "rw75aa"}}})");
        // The application takes ownership of the recorder, and the fixture keeps a bare pointer
        // for reading. That pointer is good for as long as the application holds the service.
        App.App().Add<IAttributionService>(std::shared_ptr<IAttributionService>(Attribution));
        App.App().Add<ICloudAnalyticsService>(std::shared_ptr<ICloudAnalyticsService>(Cloud));
    }

    static AnalyticsManager& Analytics() { return AnalyticsManager::Instance(); }

    /// The first batch a second later, as flatc reads it from its file, without the times of its events.
    json FirstBatch()
    {
        // Gives the manager time to write the batch, and so moves the clock by a second in each
        // test that calls this.
        App.RunFor(1s);
        json batch = json::parse(ReadBatchWithFlatc(App.Files.Read(AnalyticsApp::BatchPath(1))));
        // The lists at the top level hold the events by kind, and other fields are passed over.
        // The times are removed because they depend on when an event was sent.
        for (json& list : batch)
            if (list.is_array())
                for (json& event : list)
                    event.erase("ts");
        return batch;
    }

    AnalyticsApp App;
    RecordingAttribution* Attribution = new RecordingAttribution;
    RecordingCloud* Cloud = new RecordingCloud;
};

TEST_F(AnalyticsManagerTest, ACallBeforeInitializeIsReportedAndGoesNowhere)
{
    Analytics().GameEnded(1, 2, 1200, AnalyticsManager::EndGameStatus::Won);
    Analytics().AdRevenue("unit", Banner());
    Analytics().StartGame(10, 3);

    // The match is exact in number and order, so one message per call is required, in the order of
    // the calls.
    EXPECT_THAT(App.Monitoring.Messages(), ElementsAre("Try to track game ended before Tessil initialized",
                                                       "Try to track banner revenue before Tessil initialized",
                                                       "Try to track game started before Tessil initialized"));
    EXPECT_THAT(Attribution->Events, IsEmpty());
    EXPECT_THAT(Attribution->Revenues, IsEmpty());
    EXPECT_THAT(Cloud->Events, IsEmpty());
    EXPECT_FALSE(App.Files.Exists(AnalyticsApp::BatchPath(1)));
}

TEST_F(AnalyticsManagerTest, MilestonesReachTheServicesThatKnowThem)
{
    Analytics().Initialize();
    App.RunFor(1s);
    // An assertion and not an expectation, because the next lines read the value inside.
    ASSERT_TRUE(Attribution->Config);
    EXPECT_EQ(Attribution->Config->AppToken, "app");
    EXPECT_EQ(Attribution->Config->Environment, AttributionEnvironment::Production);

    // Attributed holds the tokens expected at the attribution service, and Counted the names
    // expected at the cloud service.
    struct Case {
        std::function<void()> Report;
        std::vector<std::string> Attributed;
        std::vector<std::string> Counted;
    };
    // Game 10 has a token and reaches both services, and game 100 has none and reaches the cloud
    // alone. Game 35 and the 60th rewarded advertisement are no milestones and reach neither.
    const std::vector<Case> cases{
        {[] { Analytics().StartGame(10, 3); }, {"gp10aa"}, {"ua_games_played_10"}},
        {[] { Analytics().StartGame(100, 3); }, {}, {"ua_games_played_100"}},
        {[] { Analytics().StartGame(35, 3); }, {}, {}},
        {[] { Analytics().RewardedSeen(75); }, {"rw75aa"}, {"ua_rewarded_75"}},
        {[] { Analytics().RewardedSeen(60); }, {}, {}},
    };
    for (const Case& test : cases) {
        Attribution->Events.clear();
        Cloud->Events.clear();
        test.Report();
        EXPECT_EQ(Attribution->Events, test.Attributed);
        EXPECT_EQ(Cloud->Events, test.Counted);
    }

    const json games = FirstBatch().at("game_starteds");
    // The batch gets a start for games 10, 100 and 35 alike, milestone or not.
    EXPECT_EQ(games.size(), 3U);
    // ai_mode has no value because flatc leaves out fields that hold their default. For the same
    // reason text parameters carry no type in the batches below.
    EXPECT_EQ(games.at(0).at("parameters"), json::parse(R"([{"name": "ai_level", "type": "DoubleType",
        "value_double": 3.0}, {"name": "ai_mode", "type": "LongType"}])"));
}

TEST_F(AnalyticsManagerTest, EachReportHasItsExactVocabulary)
{
    using enum AnalyticsManager::EndGameStatus;
    Analytics().Initialize();
    // The second call must change nothing. A repeated start would show up as extra events or as a
    // monitoring message.
    Analytics().Initialize();
    Analytics().SetLanguage(Language::Spanish);
    Analytics().SetInExperiment("board:b");
    // The score sent is the difference between the two sides: 12 - 30 = -18.
    Analytics().GameEnded(12, 30, 1500, Cancelled);
    Analytics().UserPlay(4, 1500);
    Analytics().UserPass(5, 1500);
    // The first flag comes out as the reason, Vortex here and Pass_2_time on the next line. The
    // last one is real_activity, which is missing from the batch when false.
    Analytics().BoardReset(true, 1500, false);
    Analytics().RackReset(false, 1500, true);
    Analytics().VirtualCurrency(AnalyticsManager::Currency::WordGauge, AnalyticsManager::Reason::UseRewarded, 1, 3,
                                true);
    Analytics().RewardedShown("net", "Rewind", 1);
    Analytics().InterstitialAdDisplayed("unit-i", Banner());
    Analytics().RewardedAdDisplayed("unit-r", {.Placement = "SuggestWord", .NetworkName = "other"});
    // An empty placement drops the location from the event, while an empty network is still sent
    // as an empty text.
    Analytics().BannerAdDisplayed("unit-b", Ad);
    Analytics().InterstitialOpportunityMissed("InGame");
    Analytics().RewardedOpportunityMissed("DoubleCups");
    // A language without a code throws and sends nothing, so the list of changed properties below
    // still has two entries.
    EXPECT_THROW(Analytics().SetLanguage(static_cast<Language>(6)), ArgumentOutOfRangeException);

    const json batch = FirstBatch();
    // Compares the whole list of one kind, so an event too many fails as surely as a wrong value.
    const auto expect = [&batch](std::string_view field, std::string_view text) {
        EXPECT_EQ(batch.at(field), json::parse(text)) << field;
    };
    expect("user_property_changed", R"([
        {"user_property": {"type": "GameLanguage", "game_language": {"value": "sp"}}},
        {"user_property": {"type": "Experiment", "experiment": {"value": "board:b"}}}])");
    expect("game_endeds", R"([{"level_id": "1", "level_index": 1, "lattice_type": "Normal", "score": -18,
        "parameters": [{"name": "ai_level", "type": "DoubleType", "value_double": 1500.0},
                       {"name": "ai_mode", "type": "LongType"}, {"name": "game_status", "value_string": "cancelled"}]}])");
    expect("user_plays", R"([
        {"level_id": "1", "level_index": 1, "lattice_type": "Normal", "move_status": "Play", "action_data": "",
         "parameters": [{"name": "turn", "type": "LongType", "value_long": 4},
                        {"name": "ai_level", "type": "DoubleType", "value_double": 1500.0},
                        {"name": "ai_mode", "type": "LongType"}]},
        {"level_id": "1", "level_index": 1, "lattice_type": "Normal", "move_status": "Pass", "action_data": "",
         "parameters": [{"name": "turn", "type": "LongType", "value_long": 5},
                        {"name": "ai_level", "type": "DoubleType", "value_double": 1500.0},
                        {"name": "ai_mode", "type": "LongType"}]}])");
    expect("custom_events", R"([
        {"name": "reset_board", "parameters": [{"name": "ai_level", "type": "DoubleType", "value_double": 1500.0},
            {"name": "lattice_type", "value_string": "Normal"}, {"name": "reason", "value_string": "Vortex"},
            {"name": "ai_mode", "type": "LongType"}]},
        {"name": "reset_deck", "real_activity": true, "parameters": [
            {"name": "ai_level", "type": "DoubleType", "value_double": 1500.0},
            {"name": "lattice_type", "value_string": "Normal"}, {"name": "reason", "value_string": "Pass_2_time"},
            {"name": "ai_mode", "type": "LongType"}]},
        {"name": "rewarded_video_shown", "parameters": [{"name": "ad_network", "value_string": "net"},
            {"name": "reward_type", "value_string": "Rewind"},
            {"name": "reward_amount", "type": "LongType", "value_long": 1}]}])");
    expect("virtual_currencies", R"([{"reason": "UseRewarded", "currency": "WordGauge", "amount": 1,
        "total_amount": 3, "lattice_type": "Normal", "level_index": 1, "real_activity": true}])");
    expect("advertisement_displays", R"([
        {"location": "InGame", "parameters": [{"name": "ad_unit", "value_string": "unit-i"},
                                              {"name": "ad_network", "value_string": "net"}]},
        {"ad_type": "rewardedvideo", "location": "SuggestWord", "parameters": [
            {"name": "ad_unit", "value_string": "unit-r"}, {"name": "ad_network", "value_string": "other"}]},
        {"ad_type": "banner", "parameters": [{"name": "ad_unit", "value_string": "unit-b"},
                                             {"name": "ad_network", "value_string": ""}]}])");
    expect("advertisement_opportunity_missed",
           R"([{"location": "InGame"}, {"ad_type": "rewardedvideo", "location": "DoubleCups"}])");
    EXPECT_THAT(App.Monitoring.Messages(), IsEmpty());
}

TEST_F(AnalyticsManagerTest, RevenueReachesEachServiceThatRuns)
{
    // Set before Initialize, which asks for it. The cloud service is then left out with one
    // monitoring message, while attribution and the batch still get the revenue.
    Cloud->Status = DependencyStatus::Unavailable;
    Analytics().Initialize();
    App.RunFor(0.1s);
    Analytics().AdRevenue("unit", Banner());
    EXPECT_THAT(App.Monitoring.Messages(),
                ElementsAre("Could not resolve all cloud analytics dependencies: Unavailable"));
    EXPECT_THAT(Cloud->Events, IsEmpty());
    ASSERT_THAT(Attribution->Revenues, SizeIs(1));
    // The values are matched by position, so a change in the order of the record's fields breaks
    // this line.
    EXPECT_THAT(Attribution->Revenues[0], FieldsAre("mediation", 0.002, "USD", "net", "unit", "InGame"));
    EXPECT_EQ(FirstBatch().at("advertisement_revenues"),
              json::parse(R"([{"adunit_id": "unit", "adunit_format": "BANNER", "creative_id": "c1",
                  "network_name": "net", "network_placement": "slot", "placement": "InGame",
                  "publisher_revenue": 0.002, "precision": "exact"}])"));

    Cloud->Status = DependencyStatus::Available;
    App.Relaunch();
    // The new application has no services registered, and the old recorders belonged to the one
    // before it. Both are therefore made again and added before Initialize.
    App.App().Add<IAttributionService>(std::shared_ptr<IAttributionService>(Attribution = new RecordingAttribution));
    App.App().Add<ICloudAnalyticsService>(std::shared_ptr<ICloudAnalyticsService>(Cloud = new RecordingCloud));
    Analytics().Initialize();
    App.RunFor(0.1s);
    Analytics().AdRevenue("unit", Banner());
    EXPECT_THAT(Cloud->Events, ElementsAre("ad_impression ad_platform=Mediation ad_source=net ad_unit_name=unit "
                                           "ad_format=BANNER value=0.002 currency=USD"));
}

TEST_F(AnalyticsManagerTest, TheAdvertisingIdIsPolledUntilKnownAndThenHandedOn)
{
    std::vector<std::string> handedOn;
    // Subscribed before Initialize, so the id cannot be handed on unheard.
    const Subscription subscription =
        Analytics().OnAdidKnown.Subscribe([&handedOn](const std::string& adid) { handedOn.push_back(adid); });
    Analytics().Initialize();
    App.RunFor(1.2s);
    // The service has been running for 1.2 s without an id, and the manager answers with an empty
    // one meanwhile.
    EXPECT_EQ(Analytics().Adid(), "");
    Attribution->AdidToGive = "the-adid";
    // 0.6 s is enough for the next poll to find the id.
    App.RunFor(0.6s);
    EXPECT_EQ(Analytics().Adid(), "the-adid");
    // Exactly one entry: the id is handed on when it is found and not again at a later poll.
    EXPECT_THAT(handedOn, ElementsAre("the-adid"));
    EXPECT_EQ(FirstBatch().at("user_property_changed"),
              json::parse(R"([{"user_property": {"type": "AdId", "adid_user_property": {"value": "the-adid"}}}])"));
}

} // namespace
