/*
 * Converts the current UTC time to a whole number of microseconds, cutting off any finer fraction.
 */
#pragma once

#include "platform/core/Application.h"

namespace Tamrin::Analytics::Helpers::TimeHelper {

/// Microseconds since 1970 UTC.
inline std::int64_t GetTs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Platform::UtcNow().time_since_epoch()).count();
}

} // namespace Tamrin::Analytics::Helpers::TimeHelper
