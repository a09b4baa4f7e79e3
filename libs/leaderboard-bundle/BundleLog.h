#pragma once

#include "platform/core/Log.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

inline constexpr std::string_view LogTag = "[LEADERBOARD_CLIENT_BUNDLE]  ";

void LogWarning(std::string_view text, const auto&... arguments)
{
    Platform::Log::Warning("{0}{1}", LogTag, Platform::Format(text, arguments...));
}

void LogError(std::string_view text, const auto&... arguments)
{
    Platform::Log::Error("{0}{1}", LogTag, Platform::Format(text, arguments...));
}

} // namespace Tamrin::GameServices::Leaderboard::Bundle
