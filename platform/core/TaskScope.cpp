#include "platform/core/TaskScope.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Platform {

void TaskScope::Clear()
{
    // A dying frame may spawn into this scope, so each task leaves the list before it is destroyed.
    while (!tasks_.empty()) {
        const Task<> last = std::move(tasks_.back());
        tasks_.pop_back();
    }
}

bool TaskScope::IsIdle() const
{
    return std::ranges::all_of(tasks_, &Task<>::IsDone);
}

void TaskScope::Report(const std::exception_ptr& error)
{
    Log::Unobserved(error);
}

void TaskScope::Keep(Task<> task)
{
    std::erase_if(tasks_, [](const Task<>& kept) { return kept.IsDone(); });
    if (!task.IsDone())
        tasks_.push_back(std::move(task));
}

} // namespace Platform
