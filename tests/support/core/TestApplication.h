#pragma once

#include "platform/core/Application.h"
#include "tests/support/core/CapturedLog.h"
#include "tests/support/core/FaultyFileSystem.h"
#include "tests/support/core/SteppedThreadPool.h"
#include "tests/support/core/TemporaryFolder.h"
#include "tests/support/core/TestDevice.h"
#include "tests/support/core/TestWebClient.h"
#include "tests/support/core/VirtualClock.h"

namespace Testing {

using namespace std::chrono_literals;

struct TestOptions {
    std::uint64_t Seed = 1;

    /// Real pool threads, for tests of data races. Runs then no longer repeat exactly.
    bool UsesRealThreads = false;

    /// Where the scenes, texts, art and configuration come from; by default the packaged ones beside the program.
    Platform::Path PackagedData;
};

enum class Exit {
    Orderly,
    Killed ///< Nothing more reaches the disk.
};

/// A running application without a window, on a virtual clock and a data folder of its own.
/// Declare it before the objects and tasks that use it.
class TestApplication {
public:
    static constexpr Platform::Seconds FrameDuration{1.0 / 60};

    explicit TestApplication(TestOptions options = {});
    virtual ~TestApplication();

    Platform::Application& App() { return *application_; }
    const Platform::Path& DataFolder() const { return folder_.Path(); }
    SteppedThreadPool& Pool() { return *steppedPool_; }

    /// Finishes the pool's work and the requests under way, moves the clock and runs one frame: by default one of the
    /// pace below.
    void Step();
    void Step(Platform::Seconds frameDuration);
    /// How long each frame of `Step`, `RunFor` and `RunUntil` lasts: a machine under load draws fewer, longer frames.
    void SetFramePace(Platform::Seconds frameDuration) { pace_ = frameDuration; }
    Platform::Seconds FramePace() const { return pace_; }
    void RunFor(Platform::Seconds duration);

    /// Runs frames until `condition` holds, and tells whether it did within `limit` of virtual time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Platform::Seconds limit = 120s);

    /// Runs frames until `task` ends, and gives its result or throws its error.
    template <typename T>
    T Await(Platform::Task<T> task, Platform::Seconds limit = 120s)
    {
        if (!RunUntil([&task] { return task.IsDone(); }, limit))
            throw std::logic_error("The task did not end in time.");
        return task.TakeResult();
    }

    /// Ends the application. Between this and `Launch` a test may change the stored files.
    void Close(Exit exit = Exit::Orderly);

    /// Starts a new application on the same data folder. What stops it is thrown, and a later `Launch` may try again.
    void Launch();

    void Relaunch(Exit exit = Exit::Orderly)
    {
        Close(exit);
        Launch();
    }

    CapturedLog Log;
    VirtualClock Clock;
    FaultyFileSystem Files;
    TestWebClient Web;
    TestDevice Device;
    TestMonitoring Monitoring;
    Platform::Settings Settings;

protected:
    /// For a subclass that adds to the application. Its constructor makes the first call of `OnLaunched` itself.
    virtual void OnLaunched() {}
    virtual void RunFrame() { application_->Frames().RunFrame(); }
    bool IsRunning() const { return application_ != nullptr; }

private:
    void CreateApplication();

    TestOptions options_;
    Platform::Random seeds_;
    TemporaryFolder folder_;
    SteppedThreadPool* steppedPool_ = nullptr;
    Platform::Seconds pace_ = FrameDuration;
    std::unique_ptr<Platform::Application> application_;
};

} // namespace Testing
