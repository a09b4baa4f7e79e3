#pragma once

#include <string_view>

namespace Platform {

inline constexpr std::string_view ApplicationIdentifier = "com.tamrinhouse.pelko";

/// The version of the application, as in "1.0.0".
std::string_view ApplicationVersion();

} // namespace Platform
