/*
 * Holds the single running application, and orders its shutdown. Quitting pauses first, then
 * cancels the quit token and keeps running frames while saves finish. Destruction ends the tasks
 * before the objects they may use, and the pool after both.
 */
#include "platform/core/Application.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Platform {
namespace {

constinit Application* current = nullptr;

} // namespace

Application::Application(Environment environment, std::unique_ptr<IThreadPool> pool)
    : environment_(std::move(environment)),
      pool_(std::move(pool)),
      frames_(environment_.Clock),
      preferences_(environment_.Files, environment_.PersistentData, &frames_),
      random_(environment_.Seed)
{
    assert(!current && "one application at a time");
    current = this;
}

Application::~Application()
{
    preferences_.LeaveFrames();
    Log::Guard([this] { OnClosing.Raise(); });
    // Listeners of the closing event may still have started saves, so the tasks are cleared after
    // it.
    saves_.Clear();
    while (!objects_.empty()) {
        // It leaves the list first, so that what dies with it no longer finds it.
        Object dying = std::move(objects_.back());
        objects_.pop_back();
        dying.Pointer.reset();
        // A dying object's destructor may start a save too; it must not live on into the next
        // object's destruction.
        saves_.Clear();
    }
    pool_.reset();
    // Cleared last, so destructors run above can still reach the application through `Current`.
    current = nullptr;
}

Application& Application::Current()
{
    assert(current && "there is no application");
    return *current;
}

bool Application::HasCurrent()
{
    return current != nullptr;
}

void Application::SetPaused(bool paused)
{
    frames_.SetPaused(paused);
    if (paused)
        preferences_.Save();
}

void Application::Quit(const std::function<void()>& runFrame)
{
    SetPaused(true);
    quit_.Cancel();

    const Seconds deadline = Clock().SinceStartup() + QuitTimeout;
    // At least one frame runs even when no save is pending, so that waits can notice the
    // cancellation.
    do {
        runFrame();
    } while (!saves_.IsIdle() && Clock().SinceStartup() < deadline);
    // Keeps preferences changed during those last frames, after the save made by pausing.
    preferences_.Save();
}

void* Application::FindObject(const void* key) const
{
    const auto object = std::ranges::find(objects_, key, &Object::Key);
    return object == objects_.end() ? nullptr : object->Pointer.get();
}

void Application::ThrowMissing(const std::type_info& type)
{
    throw InvalidOperationException(Format("The application was given no {0}.", type.name()));
}

} // namespace Platform
