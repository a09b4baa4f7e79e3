/*
 * Records the lifecycle hooks of a behaviour as words in one list, so that a test can compare
 * their order as a single string.
 */
#pragma once

#include "platform/core/ScopeExit.h"
#include "platform/core/Waits.h"
#include "platform/scene/Behaviour.h"

#include <QStringList>

namespace Testing {

/// Writes its hooks into a list that outlives it.
class Probe : public Platform::Behaviour {
    Q_OBJECT

public:
    Probe()
    {
        WantUpdates();
        PublishInstance();
    }

    Platform::Task<> Linger()
    {
        // Runs when the coroutine's frame unwinds, long before the hour is over if the task is
        // cancelled. It reaches Calls through this, so the task has to end while the members still
        // exist.
        const Platform::ScopeExit unwind([this] { Calls->append("unwind"); });
        co_await Platform::Delay(std::chrono::hours(1));
    }

    // Shared, so a test that copies the pointer first can still read the list after the probe is
    // destroyed.
    std::shared_ptr<QStringList> Calls = std::make_shared<QStringList>();

protected:
    void OnCreate() override { Calls->append("create"); }
    void OnEnable() override { Calls->append("enable"); }
    void OnStart() override { Calls->append("start"); }
    void OnUpdate() override { Calls->append("update"); }
    void OnPause(bool) override { Calls->append("pause"); }
    void OnDisable() override { Calls->append("disable"); }
    void OnDestroy() override { Calls->append("destroy"); }
};

} // namespace Testing
