#pragma once

#include "platform/core/Task.h"

#include <concepts>
#include <tuple>
#include <vector>

namespace Platform {

/// Ends when every task has ended. If any failed, it then fails with the error of the first of those.
template <std::same_as<Task<>>... TTasks>
Task<> WhenAll(TTasks... tasks)
{
    (co_await Task<>::Ending(tasks), ...);
    (tasks.TakeResult(), ...);
}

/// The same for tasks that all have results.
template <typename... T>
    requires(!std::is_void_v<T> && ...)
Task<std::tuple<T...>> WhenAll(Task<T>... tasks)
{
    (co_await typename Task<T>::Ending(tasks), ...);
    co_return std::tuple<T...>{tasks.TakeResult()...};
}

/// The same for a list; the results keep its order.
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    for (Task<T>& task : tasks)
        co_await typename Task<T>::Ending(task);

    std::vector<T> results;
    results.reserve(tasks.size());
    for (Task<T>& task : tasks)
        results.push_back(task.TakeResult());
    co_return results;
}

inline Task<> WhenAll(std::vector<Task<>> tasks)
{
    for (Task<>& task : tasks)
        co_await Task<>::Ending(task);
    for (Task<>& task : tasks)
        task.TakeResult();
}

} // namespace Platform
