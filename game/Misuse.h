#pragma once

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace Game {

/// Logs that `owner.method` was called with an argument for which it has no meaning.
void LogUndefinedArgument(std::string_view owner, std::string_view method, std::string_view type, std::string_view name,
                          const auto& value)
{
    Platform::Log::Exception(Platform::InvalidOperationException(Platform::Format(
        "{0}.{1} was called with argument of type {2} and name {3} and value {4} which is undefined behaviour", owner,
        method, type, name, value)));
}

} // namespace Game
