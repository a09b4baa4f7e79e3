#pragma once

#include "platform/core/Task.h"

#include <vector>

namespace Platform {

/// Owns tasks that nobody awaits. It logs their failures, except cancellations, and destroys the unfinished ones with
/// itself. Declare it as the last member of its class, so that its tasks end before what they use.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { Clear(); }

    template <typename T>
    void Spawn(Task<T> task)
    {
        Keep(Observe(std::move(task)));
    }

    /// Destroys every task. A task of this scope may call it, and then ends at its next `co_await`.
    void Clear();

    /// Whether every task has ended.
    bool IsIdle() const;

private:
    template <typename T>
    static Task<> Observe(Task<T> task)
    {
        try {
            static_cast<void>(co_await std::move(task));
        } catch (...) {
            Report(std::current_exception());
        }
    }

    static void Report(const std::exception_ptr& error);
    void Keep(Task<> task);

    std::vector<Task<>> tasks_;
};

} // namespace Platform
