#pragma once

#include "platform/core/Cancellation.h"
#include "platform/core/Device.h"
#include "platform/core/FileSystem.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Monitoring.h"
#include "platform/core/Preferences.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/core/TaskScope.h"
#include "platform/core/ThreadPool.h"
#include "platform/core/Web.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace Platform {

/// The world outside the game. The desktop supplies the real one, a test its own. It outlives the application.
struct Environment {
    IClock& Clock;
    IFileSystem& Files;
    IWebClient& Web;
    IDevice& Device;
    IMonitoring& Monitoring;
    Platform::Settings& Settings;
    Path PersistentData;
    Path PackagedData;
    std::uint64_t Seed = 0;
};

/// One run of the game: the frame loop, the preferences and every process-wide object. There is one at a time, and
/// a test may make the next in the same process. Main thread only, but pool work may use the clock, the files and
/// the monitoring service.
class Application {
public:
    /// How long quitting waits for the saves.
    static constexpr Seconds QuitTimeout{2};

    Application(Environment environment, std::unique_ptr<IThreadPool> pool);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Destroys the tasks, then the process-wide objects in the reverse order of their creation, then waits for the
    /// pool. It saves nothing: without `Quit` before it, it is what a kill would be.
    ~Application();

    static Application& Current();
    /// Whether there is one, for what may outlive it, as a window does.
    static bool HasCurrent();

    const IClock& Clock() const { return environment_.Clock; }
    IFileSystem& Files() const { return environment_.Files; }
    IWebClient& Web() const { return environment_.Web; }
    IDevice& Device() const { return environment_.Device; }
    IMonitoring& Monitoring() const { return environment_.Monitoring; }
    const Platform::Settings& Settings() const { return environment_.Settings; }
    const Path& PersistentDataFolder() const { return environment_.PersistentData; }
    const Path& PackagedDataFolder() const { return environment_.PackagedData; }
    IThreadPool& Pool() { return *pool_; }
    FrameLoop& Frames() { return frames_; }
    Preferences& Prefs() { return preferences_; }

    /// Every random choice comes from here, or from a generator seeded from here, so that a seed repeats a run.
    Random& SharedRandom() { return random_; }

    /// Pausing tells the listeners of `FrameLoop::OnPause`, then saves the preferences.
    void SetPaused(bool paused);

    /// For the tasks that store something on pause: quitting waits for them.
    TaskScope& Saves() { return saves_; }

    /// Cancelled when the application quits, after it has been paused.
    CancellationToken QuitToken() const { return quit_.Token(); }

    /// Pauses, cancels, and calls `runFrame` until the saves have ended or `QuitTimeout` has passed.
    void Quit(const std::function<void()>& runFrame);

    /// Raised first when the application is destroyed, while every process-wide object still exists.
    Event<> OnClosing;

    /// The process-wide `T`, made on first use. It is the body of every `static T& Instance()`.
    template <typename T>
    T& Get()
    {
        if (T* found = Find<T>())
            return *found;
        if constexpr (std::is_default_constructible_v<T>)
            return Add(std::make_unique<T>());
        else
            ThrowMissing(typeid(T));
    }

    /// The process-wide `T` if there is one. Destructors use this, not `Get`.
    template <typename T>
    T* Find() const
    {
        return static_cast<T*>(FindObject(&KeyOf<T>));
    }

    /// Makes `object` the process-wide `T`. `Add<IService>(...)` supplies an implementation of an interface.
    template <typename T>
    T& Add(std::shared_ptr<T> object)
    {
        T& added = *object;
        objects_.push_back({&KeyOf<T>, std::move(object)});
        return added;
    }

    template <typename T>
    T& Add(std::unique_ptr<T> object)
    {
        return Add(std::shared_ptr<T>(std::move(object)));
    }

private:
    /// Its address stands for the type.
    template <typename T>
    static inline char KeyOf = 0;

    struct Object {
        const void* Key;
        std::shared_ptr<void> Pointer;
    };

    void* FindObject(const void* key) const;
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    Environment environment_;
    std::unique_ptr<IThreadPool> pool_;
    FrameLoop frames_;
    Preferences preferences_;
    Random random_;
    CancellationSource quit_;
    std::vector<Object> objects_;
    TaskScope saves_;
};

// The parts of the current application that most code needs.

inline FrameLoop& Frames()
{
    return Application::Current().Frames();
}

inline Preferences& Prefs()
{
    return Application::Current().Prefs();
}

inline IFileSystem& Files()
{
    return Application::Current().Files();
}

inline Random& SharedRandom()
{
    return Application::Current().SharedRandom();
}

inline UtcTime UtcNow()
{
    return Application::Current().Clock().UtcNow();
}

} // namespace Platform
