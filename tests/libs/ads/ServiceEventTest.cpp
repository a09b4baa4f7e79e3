#include "libs/ads/ServiceEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Ad::Mediation::ServiceEvent;

// The owner of a listener goes away once it has unsubscribed, so a call that is under way on the service's thread
// must have ended by then, and none may start afterwards.
TEST(ServiceEvent, UnsubscribingWaitsForACallUnderWayOnAnotherThread)
{
    ServiceEvent<int> event;
    std::promise<void> entered;
    std::promise<void> release;
    std::atomic<int> calls = 0;
    std::atomic<bool> hasEnded = false;
    auto subscription = event.Subscribe([&](int) {
        if (calls++ == 0) {
            entered.set_value();
            release.get_future().wait();
        }
        hasEnded = true;
    });

    std::thread service([&event] { event.Raise(1); });
    entered.get_future().wait();
    std::atomic<bool> isUnsubscribed = false;
    std::thread owner([&] {
        subscription.Reset();
        isUnsubscribed = true;
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(isUnsubscribed) << "the call has not ended";
    release.set_value();
    owner.join();
    EXPECT_TRUE(hasEnded);
    service.join();

    event.Raise(2);
    EXPECT_EQ(calls, 1);
}

TEST(ServiceEvent, AListenerMayUnsubscribeInItsOwnCall)
{
    ServiceEvent<> event;
    int calls = 0;
    ServiceEvent<>::Subscription subscription;
    subscription = event.Subscribe([&] {
        ++calls;
        subscription.Reset();
    });
    std::thread([&event] { event.Raise(); }).join();
    event.Raise();
    EXPECT_EQ(calls, 1);
}

} // namespace
