#pragma once

#include "libs/common/json/Record.h"
#include "platform/core/Format.h"

#include <initializer_list>
#include <utility>

// How records and their members read in the log. No text form shows a token, or its length.
namespace Tamrin::Common::Json {

inline constexpr std::string_view Mask = "***";

/// Whether a JSON member of this name holds a token.
bool IsSecretKey(std::string_view key);
/// `body` with the values of such members masked, even if it is cut short or is no JSON at all.
std::string MaskSecrets(std::string_view body);

/// As in "00:00:30" or "3.00:00:00".
std::string DurationText(std::chrono::milliseconds duration);
/// As in "2026-01-05 12:00:00".
std::string DateText(Date date);

using EnumNames = std::initializer_list<std::pair<int, std::string_view>>;
/// The name of a value, or its number if it has none.
std::string EnumText(int value, EnumNames names);
/// The names of the set bits, joined by ", "; the number if one of them has none.
std::string FlagsText(int value, EnumNames names);

template <typename T>
std::string ToText(const T& value);

/// As in "[{1}, {2}]".
std::string ToSmartString(const std::ranges::range auto& items)
{
    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "{" : ", {") + ToText(item) + '}';
    return '[' + text + ']';
}

/// As in "UserId: a, Score: 2". A namespace of records names it in a using-declaration, for `Format` to find.
template <Record T>
std::string ToString(const T& record)
{
    std::string text;
    T::Fields(record, [&text](std::string_view key, std::string_view name, const auto& member) {
        text += Platform::Format("{0}{1}: {2}", text.empty() ? "" : ", ", name,
                                 IsSecretKey(key) ? std::string(Mask) : ToText(member));
    });
    return text;
}

template <typename T>
std::string ToText(const T& value)
{
    if constexpr (requires { value.ToString(); })
        return value.ToString();
    else if constexpr (Record<T>)
        return Json::ToString(value);
    else if constexpr (std::same_as<T, Date>)
        return DateText(value);
    else if constexpr (std::convertible_to<T, std::chrono::milliseconds>)
        return DurationText(value);
    else if constexpr (OptionalLike<T>)
        return value ? ToText(*value) : "";
    else if constexpr (std::constructible_from<std::string, T> || !std::ranges::range<T>)
        return Platform::Format("{0}", value);
    else
        return ToSmartString(value);
}

} // namespace Tamrin::Common::Json
