/*
 * Pairs a cached value with its place in the order of writes and the time of its write. `Fields`
 * names the stored members under a short and a long name, and `CacheSave` wraps a list of such
 * items as the root of a file. Age is judged on demand from the stored timestamp, so nothing here
 * expires by itself.
 */
#pragma once

#include "libs/common/json/TextForm.h"
#include "platform/core/Application.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace Tamrin::Common::Cache::inline LocalCache::Internal {

namespace CacheHelper {

/// Whole milliseconds since 1970, UTC.
inline std::int64_t Now()
{
    return std::chrono::floor<std::chrono::milliseconds>(Platform::UtcNow()).time_since_epoch().count();
}

/// An entry that is exactly `itemLifetime` old is still fresh.
inline bool HasTimestampExpired(std::chrono::milliseconds itemLifetime, std::int64_t insertTimestamp)
{
    // With a lifetime of 1000 and a clock at 5000, an entry stamped 4000 is fresh and one stamped
    // 3999 has expired.
    return insertTimestamp < Now() - itemLifetime.count();
}

} // namespace CacheHelper

template <typename T>
struct CacheItem {
    T Value{};
    /// A larger id means a later write.
    int IncrementalUniqueId = 0;
    std::int64_t InsertTimestamp = 0;

    static void Fields(auto& self, const auto& field)
    {
        field("v", "Value", self.Value);
        field("i", "IncrementalUniqueId", self.IncrementalUniqueId);
        field("t", "InsertTimestamp", self.InsertTimestamp);
    }

    std::string ToString() const
    {
        const std::chrono::milliseconds time(InsertTimestamp);
        // Rounded down, not towards zero, so that the remainder stays within 0 to 999 even before
        // 1970: -1 ms is second -1 and 999 ms.
        const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
        return Platform::Format("IncrementalUniqueId: {0}, InsertTimestamp: {1} ({2}.{3:000}), Value: {4}",
                                IncrementalUniqueId, InsertTimestamp, Json::DateText(Json::Date(seconds)),
                                (time - seconds).count(), Json::ToText(Value));
    }
};

/// The root of a cache file.
template <typename T>
struct CacheSave {
    std::optional<std::vector<CacheItem<T>>> Data;

    static void Fields(auto& self, const auto& field) { field("d", "Data", self.Data); }
};

} // namespace Tamrin::Common::Cache::inline LocalCache::Internal
