/*
 * Keeps returned lists as a stack and hands out the latest first. A list keeps its capacity, so
 * refilling it within that capacity allocates no list storage.
 */
#include "libs/analytics/ParameterListPool.h"

namespace Tamrin::Analytics {

std::vector<NameValue> ParameterListPool::GetItem()
{
    constexpr std::size_t InitialCapacity = 8;

    std::vector<NameValue> list;
    if (instances_.empty()) {
        list.reserve(InitialCapacity);
    } else {
        list = std::move(instances_.back());
        instances_.pop_back();
    }
    return list;
}

void ParameterListPool::FreeItem(std::vector<NameValue> list)
{
    // Destroys the parameters but not the memory.
    list.clear();
    instances_.push_back(std::move(list));
}

} // namespace Tamrin::Analytics
