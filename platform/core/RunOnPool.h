#pragma once

#include "platform/core/Application.h"
#include "platform/core/Waits.h"

#include <atomic>
#include <memory>
#include <variant>

namespace Platform {

/// Calls `work` on the thread pool, and ends with its result or its error at an update point of the main thread.
///
/// Work that has been handed over always runs to its end, even if the task is cancelled or destroyed meanwhile. So it
/// owns or shares all that it touches; the application's clock, files and monitoring outlive it.
template <typename TWork, typename T = std::invoke_result_t<TWork&>>
Task<T> RunOnPool(TWork work, CancellationToken token = {})
{
    struct Job {
        std::optional<TWork> Work;
        std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
        std::exception_ptr Error;
        std::atomic<bool> IsDone = false;

        void Run() noexcept
        {
            try {
                if constexpr (std::is_void_v<T>)
                    (*Work)();
                else
                    Value.emplace((*Work)());
            } catch (...) {
                Error = std::current_exception();
            }
            Work.reset();
            IsDone = true;
        }
    };

    token.ThrowIfCancellationRequested();
    const auto job = std::make_shared<Job>();
    job->Work.emplace(std::move(work));
    Application::Current().Pool().Enqueue([job] { job->Run(); });

    co_await WaitUntil([&job] { return job->IsDone.load(); }, std::move(token));
    if (job->Error)
        std::rethrow_exception(std::exchange(job->Error, nullptr));
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*job->Value);
}

} // namespace Platform
