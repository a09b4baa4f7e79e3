#include "game/Notifications/NotificationManager.h"
#include "libs/notifications/MobileNotificationController.h"
#include "platform/core/LocalNotifications.h"
#include "tests/support/game/GameApplication.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using MobileNotification::LocalNotificationSchedulerDataGroup;
using MobileNotification::MobileNotificationController;
using Platform::NotificationStatus;
using testing::ElementsAre;
using testing::IsEmpty;

/// The system's notifications as a phone keeps them: scheduled until their time, delivered after.
class FakeNotifications final : public Platform::ILocalNotifications {
public:
    // Permission is never granted, so the game has a reason to ask on each launch. That is what
    // makes the count of requests meaningful.
    bool HasPermission() const override { return false; }
    void RequestPermission() override { ++PermissionRequests; }
    void RegisterChannel(const Platform::NotificationChannel& channel) override { Channels.push_back(channel.Id); }
    // Sending under an id already held replaces that notification, so the map holds one per id.
    void Send(const Platform::LocalNotification& notification, int id, const std::string&) override
    {
        Held[id] = notification;
    }
    // Stores exactly as `Send` does, but is counted, which lets a test tell a renewal from a new
    // notification.
    void Update(const Platform::LocalNotification& notification, int id, const std::string&) override
    {
        Held[id] = notification;
        ++Updates;
    }
    void Cancel(int id) override { Held.erase(id); }
    // Nothing moves entries from scheduled to delivered: the fire time alone decides. One due
    // exactly now counts as delivered here, in `CancelAllDisplayed` and in `StatusOf`.
    void CancelAllScheduled() override
    {
        std::erase_if(Held, [](const auto& held) { return held.second.FireTime > Platform::UtcNow(); });
    }
    void CancelAllDisplayed() override
    {
        std::erase_if(Held, [](const auto& held) { return held.second.FireTime <= Platform::UtcNow(); });
    }
    void CancelAll() override { Held.clear(); }
    // An id that was never sent and one that was cancelled both give `Unknown`.
    NotificationStatus StatusOf(int id) const override
    {
        const auto found = Held.find(id);
        if (found == Held.end())
            return NotificationStatus::Unknown;
        return found->second.FireTime > Platform::UtcNow() ? NotificationStatus::Scheduled
                                                           : NotificationStatus::Delivered;
    }

    // The map is ordered, so the ids come out ascending and tests can list them in a fixed order.
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const auto& held : Held)
            ids.push_back(held.first);
        return ids;
    }

    std::map<int, Platform::LocalNotification> Held;
    std::vector<std::string> Channels;
    int PermissionRequests = 0;
    int Updates = 0;
};

struct NotifiedGame {
    // Exactly one of `game` and `bare` is filled. The full game receives the fake through its
    // `Start` callback; the bare application has no such step here, so the types are registered
    // and the fake added by hand once it exists.
    explicit NotifiedGame(bool startTheGame = true)
    {
        const auto add = [this] { Platform::Application::Current().Add<Platform::ILocalNotifications>(system); };
        if (startTheGame)
            game.emplace(HeadlessOptions{.Prepare = GameApplication::PastTheTutorials, .Start = add});
        else
            bare.emplace();
        if (bare) {
            RegisterNotificationTypes();
            add();
        }
    }

    HeadlessApplication& App() { return game ? *game : *bare; }

    /// A group made as the board scene makes it.
    LocalNotificationSchedulerDataGroup& Group(const QString& qml)
    {
        // The group is wrapped in an item because a scene needs a visual root; it is then read
        // back through that item's property.
        QObject* made = App()
                            .Show("import QtQuick; Item { property QtObject group: " + qml + " }")
                            ->property("group")
                            .value<QObject*>();
        return *qobject_cast<LocalNotificationSchedulerDataGroup*>(made);
    }

    void Load(LocalNotificationSchedulerDataGroup& group) { App().Await(group.LoadAll({})); }

    // Held by the fixture and not by the application, so its counts and notifications survive a
    // relaunch.
    std::shared_ptr<FakeNotifications> system = std::make_shared<FakeNotifications>();
    std::optional<GameApplication> game;
    std::optional<HeadlessApplication> bare;
};

TEST(Notifications, AGroupSentWholeHasAnIdASlotAndADelayOfItsOwn)
{
    NotifiedGame test(false);
    LocalNotificationSchedulerDataGroup& group = test.Group(R"(LocalNotificationSchedulerDataGroup {
        title: "notifications.incentive.title"; identifierStart: 7
        LocalNotificationSchedulerData { texts: ["notifications.incentive.steal"]; minDelayInMinutes: 1440; maxDelayInMinutes: 1440 }
        LocalNotificationSchedulerData { texts: ["notifications.incentive.stars"]; minDelayInMinutes: 10; maxDelayInMinutes: 20 }
        LocalNotificationSchedulerData { minDelayInMinutes: 5; maxDelayInMinutes: 5 }
    })");
    // Scheduling a group that is not loaded sends nothing, and does not queue it for later either.
    MobileNotificationController::Instance().Schedule(group);
    EXPECT_THAT(test.system->Ids(), IsEmpty()) << "nothing before the texts are loaded";

    test.Load(group);
    MobileNotificationController::Instance().Schedule(group);
    // An id is `identifierStart` times 1000 plus the slot's position: 7 gives 7000, 7001 and 7002.
    ASSERT_THAT(test.system->Ids(), ElementsAre(7000, 7001, 7002));
    const Platform::UtcTime now = Platform::UtcNow();
    // Equal minimum and maximum leave no room for chance: 1440 minutes are exactly 24 hours.
    EXPECT_EQ(test.system->Held[7000].FireTime - now, std::chrono::hours(24));
    EXPECT_EQ(test.system->Held[7000].Title, "Pelko");
    EXPECT_EQ(test.system->Held[7000].Text, "A few letters to steal, a vortex to reach: a quick duel?");
    const auto second = test.system->Held[7001].FireTime - now;
    // The delay is drawn between 10 and 20 minutes, so only its limits can be checked.
    EXPECT_GE(second, std::chrono::minutes(10));
    EXPECT_LT(second, std::chrono::minutes(20));
    EXPECT_EQ(test.system->Held[7002].Text, "") << "a slot without texts";

    // A delay that has passed cancels what the group holds.
    MobileNotificationController::Instance().Schedule(group, -48h);
    // The offset is added to each delay: 24 h - 48 h lies a day in the past, and the shorter
    // delays lie further back still. All three earlier notifications are therefore removed.
    EXPECT_THAT(test.system->Ids(), IsEmpty());
}

TEST(Notifications, ACancelledLoadLeavesTheGroupToBeLoadedAgain)
{
    NotifiedGame test(false);
    LocalNotificationSchedulerDataGroup& group = test.Group(R"(LocalNotificationSchedulerDataGroup {
        title: "notifications.incentive.title"; identifierStart: 1; sendMethod: LocalNotificationSchedulerDataGroup.Send1Random
        LocalNotificationSchedulerData { texts: ["notifications.incentive.steal", "notifications.incentive.stars"] }
    })");
    Platform::CancellationSource cancellation;
    Platform::Task<> load = group.LoadAll(cancellation.Token());
    // One frame lets the load get under way, so the cancellation interrupts it in the middle.
    test.App().Step();
    cancellation.Cancel();
    EXPECT_THROW(test.App().Await(std::move(load)), Platform::OperationCanceledException);
    // A half-finished load must not count as loaded, or `Schedule` would send a notification
    // without text.
    EXPECT_FALSE(group.IsLoaded());
    MobileNotificationController::Instance().Schedule(group);
    EXPECT_THAT(test.system->Ids(), IsEmpty()) << "no notification without a text";

    test.Load(group);
    MobileNotificationController::Instance().Schedule(group);
    ASSERT_THAT(test.system->Ids(), ElementsAre(1000));
    // `Send1Random` may pick either text, so the test only asks that there is one.
    EXPECT_FALSE(test.system->Held[1000].Text.empty());
}

TEST(Notifications, TheGameKeepsOneIncentiveHoweverOftenItComesBack)
{
    NotifiedGame test;
    test.game->WaitForView();
    test.game->RunFor(1s);
    EXPECT_THAT(test.system->Channels, ElementsAre("default"));
    EXPECT_EQ(test.system->PermissionRequests, 1);
    ASSERT_THAT(test.system->Ids(), ElementsAre(1000));
    // Each round leaves the game and returns to it. The incentive is renewed under its id, so
    // three rounds give three updates and still one notification.
    for (int round = 0; round < 3; ++round) {
        test.game->App().SetPaused(true);
        test.game->RunFor(1s);
        test.game->App().SetPaused(false);
        test.game->RunFor(1s);
    }
    EXPECT_THAT(test.system->Ids(), ElementsAre(1000));
    EXPECT_EQ(test.system->Updates, 3);
    const auto delay = test.system->Held[1000].FireTime - Platform::UtcNow();
    EXPECT_GE(delay, std::chrono::hours(19));
    EXPECT_LE(delay, std::chrono::hours(28));

    // The permission is asked once per installation, even after a refusal.
    test.game->Relaunch();
    test.game->WaitForView();
    // The fake outlived the relaunch, so 1 means that the second launch added no request.
    EXPECT_EQ(test.system->PermissionRequests, 1);
}

TEST(Notifications, TheNextPeriodIsAnnouncedAfterItsStartAndCancelledWithTheLeaderboard)
{
    NotifiedGame test;
    test.game->WaitForView();
    test.game->RunFor(1s);
    NotificationManager::Instance()->ScheduleLeaderboard(2h, {});
    test.game->RunFor(1s);
    ASSERT_THAT(test.system->Ids(), ElementsAre(1000, 2000));
    const auto start = test.system->Held[2000].FireTime - Platform::UtcNow();
    // One second has run since the call, so a delay of exactly 2 h now reads 1:59:59. The upper
    // limit allows up to half an hour after the start of the period.
    EXPECT_GE(start, 2h - 1s);
    EXPECT_LE(start, 2h + 30min);
    EXPECT_EQ(test.system->Held[2000].Title, "A new season begins");

    NotificationManager::Instance()->CancelLeaderboard();
    test.game->RunFor(1s);
    // Only the leaderboard's id, 2000, is cancelled; the incentive stays.
    EXPECT_THAT(test.system->Ids(), ElementsAre(1000));
}

} // namespace
} // namespace Game
