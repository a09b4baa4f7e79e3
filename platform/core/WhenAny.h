#pragma once

#include "platform/core/Task.h"

#include <concepts>
#include <cstddef>
#include <vector>

namespace Platform {

/// A race: gives the index of the first task to end, or its error, and destroys the others.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

template <std::same_as<Task<>>... TTasks>
Task<std::size_t> WhenAny(TTasks... tasks)
{
    std::vector<Task<>> list;
    (list.push_back(std::move(tasks)), ...);
    return WhenAny(std::move(list));
}

} // namespace Platform
