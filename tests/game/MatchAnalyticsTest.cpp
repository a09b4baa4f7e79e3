#include "game/Navigation/Managers/PopinManager.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "platform/scene/Button.h"
#include "platform/scene/Items.h"
#include "tests/support/analytics/BatchReader.h"
#include "tests/support/game/BoardDriver.h"
#include "tests/support/network/LoopbackNetwork.h"
#include "tools/services/HttpServer.h"

#include <nlohmann/json.hpp>

#include <set>

namespace {

using namespace Game;
using namespace Platform;
using namespace Testing;
using namespace testing;
using nlohmann::json;

/// Every event and property change of a batch, each as its list's name and its exact content, times included.
std::multiset<std::string> EventsOf(ByteView compressed)
{
    // A multiset keeps repeated events, so an event lost or sent once too few still shows in a
    // comparison.
    std::multiset<std::string> events;
    const json batch = json::parse(ReadBatchWithFlatc(compressed));
    // Only arrays hold events: plain fields of the batch are skipped, and so is the
    // `user_properties` array. The list's name goes in front of each event's JSON.
    for (const auto& [field, value] : batch.items())
        if (value.is_array() && field != "user_properties")
            for (const json& event : value)
                events.insert(field + " " + event.dump());
    return events;
}

/// How many events of the list `field` contain `text`.
std::size_t CountOf(const std::multiset<std::string>& events, const std::string& field, std::string_view text = "")
{
    // The space after the name makes the match exact: "user_play" does not count entries of
    // "user_plays". An empty `text` is found in every string, so the default counts the whole
    // list.
    return std::ranges::count_if(events, [&](const std::string& event) {
        return event.starts_with(field + " ") && event.find(text) != std::string::npos;
    });
}

struct MatchAnalytics : Test {
    MatchAnalytics()
        : Game({.Prepare =
                    [this](TestApplication& app) {
                        // The inner `emplace` runs first and returns the services, from which the
                        // server is then built.
                        Server.emplace(Services.emplace(app.Clock));
                        UseLoopbackNetwork(app.Web);
                        app.Settings.Overlay(Server->SettingsJson());
                        // The test looks for this key again in the header of each upload and in
                        // the log.
                        app.Settings.Overlay(R"({"analyticsApiKey": "the-analytics-key"})");
                    }},
               Advertising::Local)
    {}

    /// Passes at every turn, through the play button, and takes the first offer of each popup, until the computer
    /// has won a match.
    void LoseAMatchByPassing()
    {
        // The loop ends when this counter changes, whatever it started from. It counts wins as
        // well as losses, so the test itself checks that the match was lost.
        const int ended = UserStatisticsHelper::GetRealGameEnded();
        while (UserStatisticsHelper::GetRealGameEnded() == ended) {
            Game.Expect(
                [this] {
                    return BoardDriver::IsAtRest(Game) || Game.FrontPopup() != PopupEntityId::None ||
                           PopinManager::Instance()->CurrentPopinData().HasValue();
                },
                "the player's turn");
            // A popup is answered before a popin or the board is considered.
            if (const PopupEntityId popup = Game.FrontPopup(); popup != PopupEntityId::None) {
                Game.WaitForPopup(popup);
                const auto buttons = FindAll<Button>(Game.FindItem(QString::fromStdString(ToString(popup))));
                const auto button = std::ranges::find_if(
                    buttons, [](const Button* each) { return HeadlessApplication::CanPress(each); });
                // A failed ASSERT returns from this helper alone, not from the test that called
                // it.
                ASSERT_NE(button, buttons.end()) << ToString(popup);
                Game.Tap(HeadlessApplication::CentreOf(**button));
                Game.RunFor(0.5s);
            } else if (PopinManager::Instance()->CurrentPopinData().HasValue()) {
                // Popins close by themselves, so letting time run is enough here.
                Game.RunFor(4s);
            } else {
                Game.Click("PlayButton");
                Game.RunFor(0.3s);
                // A lesson of the first match may open in between; the loop then answers it and passes again.
                if (Game.CanPress("PlayButton"))
                    Game.Click("PlayButton");
            }
        }
    }

    /// What the batch files on the disk hold now.
    std::multiset<std::string> Stored()
    {
        std::multiset<std::string> events;
        // Other files in the folder are ignored; only names with this prefix and extension are
        // decoded.
        for (const Path& file : Game.Files.List(Game.DataFolder() / "20100"))
            if (file.filename().string().starts_with("ia_batch_") && file.extension() == ".bin")
                events.merge(EventsOf(Game.Files.Read(file)));
        return events;
    }

    std::multiset<std::string> Uploaded() const
    {
        std::multiset<std::string> events;
        for (const StandIn::ReceivedRequest& upload : Services->Uploads())
            events.merge(EventsOf(upload.Body));
        return events;
    }

    // Declared before `Game`, because its `Prepare` callback fills both optionals. Members are
    // destroyed in reverse order, so the game goes before the server and the services it talks to.
    std::optional<StandIn::Services> Services;
    std::optional<StandIn::HttpServer> Server;
    GameApplication Game;
};

TEST_F(MatchAnalytics, WhatAMatchReportsReachesItsFileAndThenTheService)
{
    // With the service down from the start, the events cannot leave the disk during the match.
    Services->Break(std::string(StandIn::Services::AnalyticsPath), StandIn::Fault::Unavailable);
    Game.WaitForView();
    LoseAMatchByPassing();
    // Quitting at once stores what the batch holds.
    Game.Close();

    const std::multiset<std::string> stored = Stored();
    EXPECT_EQ(CountOf(stored, "game_endeds", R"("value_string":"lost")"), 1U);
    EXPECT_GE(CountOf(stored, "game_starteds"), 1U);
    EXPECT_GE(CountOf(stored, "user_plays", R"("move_status":"Pass")"), 1U);
    EXPECT_GE(CountOf(stored, "virtual_currencies", R"("reason":"WelcomePack")"), 1U);
    EXPECT_EQ(CountOf(stored, "user_property_changed", R"("game_language":{"value":"en"})"), 1U);
    EXPECT_GE(CountOf(stored, "advertisement_displays", R"("ad_type":"banner")"), 1U);
    // The game did try to send, yet no upload was accepted. Without the first check, a game that
    // never tried would pass too.
    EXPECT_THAT(Services->Requests(StandIn::Services::AnalyticsPath), Not(IsEmpty()));
    EXPECT_THAT(Services->Uploads(), IsEmpty());

    Game.Launch();
    Services->Heal();
    Game.RunFor(60s);
    // `includes` needs sorted ranges, which multisets are, and it respects repeats: an event
    // stored twice must arrive twice. The new session may add events of its own.
    EXPECT_TRUE(std::ranges::includes(Uploaded(), stored)) << "some stored events never arrived";
    for (const StandIn::ReceivedRequest& upload : Services->Uploads())
        EXPECT_EQ(upload.Header("Api-Key"), "the-analytics-key");
    EXPECT_THAT(Game.Log.Lines(), Each(Not(HasSubstr("the-analytics-key"))));
}

} // namespace
