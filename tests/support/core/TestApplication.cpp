/*
 * Drives an application frame by frame, and can end it and start another on the same data. The
 * clock, files, network and folder belong to the test object and outlive each application. A step
 * finishes the pool's jobs and settles the network before the clock moves, so the frame sees their
 * results.
 */
#include "tests/support/core/TestApplication.h"

#include <thread>

namespace Testing {

using namespace Platform;

namespace {

Path PackagedDataOf(const TestOptions& options)
{
    return options.PackagedData.empty() ? FindPackagedDataFolder() : options.PackagedData;
}

} // namespace

// `Settings` is declared before `options_`, so it reads the parameter before that is moved from.
TestApplication::TestApplication(TestOptions options)
    : Settings(Files, PackagedDataOf(options)), options_(std::move(options)), seeds_(options_.Seed)
{
    CreateApplication();
}

TestApplication::~TestApplication() = default;

void TestApplication::Step()
{
    Step(pace_);
}

void TestApplication::Step(Seconds frameDuration)
{
    // Real threads need real time: without it, the virtual clock would run out while they work.
    if (steppedPool_)
        steppedPool_->RunJobs();
    else
        std::this_thread::sleep_for(1ms);
    Web.Settle();
    Clock.Advance(frameDuration);
    RunFrame();
}

void TestApplication::RunFor(Seconds duration)
{
    // Rounds to whole frames: 1 s at a pace of 0.3 s gives 3, and less than half a frame gives
    // none.
    for (auto frames = std::lround(duration / pace_); frames > 0; --frames)
        Step();
}

bool TestApplication::RunUntil(const std::function<bool()>& condition, Seconds limit)
{
    // The condition is tested before the limit, so it still counts when it comes true in the last
    // frame.
    for (Seconds passed{}; !condition(); passed += pace_) {
        if (passed >= limit)
            return false;
        Step();
    }
    return true;
}

void TestApplication::Close(Exit exit)
{
    if (exit == Exit::Orderly)
        application_->Quit([this] { Step(); });
    else
        Files.StopAt(0);
    // On a kill, the disk must stay stopped until here, because destroying the stepped pool runs
    // its remaining jobs. The pool goes with the application, so the pointer to it is cleared
    // next.
    application_.reset();
    steppedPool_ = nullptr;
    if (exit == Exit::Killed)
        Files.Heal();
}

void TestApplication::Launch()
{
    CreateApplication();
    OnLaunched();
}

void TestApplication::CreateApplication()
{
    std::unique_ptr<IThreadPool> pool;
    SteppedThreadPool* steppedPool = nullptr;
    if (options_.UsesRealThreads) {
        pool = std::make_unique<ThreadPool>(4);
    } else {
        auto stepped = std::make_unique<SteppedThreadPool>();
        steppedPool = stepped.get();
        pool = std::move(stepped);
    }

    // Comes before the application is made, so that its time since start-up begins at zero.
    Clock.Restart();
    application_ = std::make_unique<Application>(Environment{.Clock = Clock,
                                                             .Files = Files,
                                                             .Web = Web,
                                                             .Device = Device,
                                                             .Monitoring = Monitoring,
                                                             .Settings = Settings,
                                                             .PersistentData = folder_.Path(),
                                                             .PackagedData = PackagedDataOf(options_),
                                                             .Seed = seeds_.NextBits()},
                                                 std::move(pool));
    // A launch that throws takes its pool with it.
    steppedPool_ = steppedPool;
}

} // namespace Testing
