/*
 * Keeps a single value with the time it was set and checks its age on each read, so an expired
 * value stays in memory until the next `Get`.
 */
#pragma once

#include "libs/common/cache/CacheItem.h"
#include "libs/common/optional/Optional.h"

namespace Tamrin::Common::Cache::inline LocalCache {

struct SingleItemCacheConfig {
    // Zero keeps a value only within the millisecond in which it was set.
    std::chrono::milliseconds ItemLifetime{};
};

/// Holds one value, in memory only, until it is older than its lifetime.
template <typename T>
class SingleItemCache {
public:
    explicit SingleItemCache(SingleItemCacheConfig config) : config_(config) {}

    Optional<T> Get()
    {
        if (item_ && Internal::CacheHelper::HasTimestampExpired(config_.ItemLifetime, item_->InsertTimestamp))
            Clear();
        return item_ ? Optional<T>(item_->Value) : Optional<T>();
    }

    // Replaces any earlier value and restarts the lifetime.
    void Set(T value) { item_ = {.Value = std::move(value), .InsertTimestamp = Internal::CacheHelper::Now()}; }
    void Clear() { item_.reset(); }

private:
    SingleItemCacheConfig config_;
    std::optional<Internal::CacheItem<T>> item_;
};

} // namespace Tamrin::Common::Cache::inline LocalCache
