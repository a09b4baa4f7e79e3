#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

using FormatArgument = std::variant<std::int64_t, double, std::string>;

/// Fills the numbered placeholders of a text; "{{" and "}}" stand for braces.
///
/// A number may carry a style: "{0:00}" or "{0:D2}" pads it with zeros, "{0:0.00}" or "{0:F2}" fixes its decimals,
/// "{0:n0}" also groups its thousands. Texts come from translators too, so a placeholder that cannot be filled
/// stays as it is written.
std::string FormatList(std::string_view text, std::span<const FormatArgument> arguments,
                       std::string_view groupSeparator = ",");

/// A flag prints as "True" or "False". Other types print through their `ToString()`, or a `ToString(value)` in their
/// namespace; an enumeration without one prints its number.
template <typename T>
FormatArgument ToFormatArgument(const T& value)
{
    if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::same_as<T, char>)
        return std::string(1, value);
    else if constexpr (std::integral<T>)
        // An enum shows its number as an integer does, but only once no name of its own was found.
        return static_cast<std::int64_t>(value); // NOLINT(bugprone-branch-clone)
    else if constexpr (std::floating_point<T>)
        return static_cast<double>(value);
    else if constexpr (requires { value.ToString(); })
        return std::string(value.ToString());
    else if constexpr (requires { ToString(value); })
        return std::string(ToString(value));
    else if constexpr (std::is_enum_v<T>)
        return static_cast<std::int64_t>(value);
    else
        return std::string(value);
}

template <typename... TArguments>
std::string Format(std::string_view text, const TArguments&... arguments)
{
    const std::array<FormatArgument, sizeof...(arguments)> list{ToFormatArgument(arguments)...};
    return FormatList(text, list);
}

} // namespace Platform
