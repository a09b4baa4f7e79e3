#pragma once

#include "libs/common/json/JsonValue.h"

#include <chrono>
#include <concepts>
#include <limits>
#include <ranges>

namespace Tamrin::Common::Json {

namespace Detail {
struct IgnoreField {
    void operator()(std::string_view, std::string_view, const auto&) const {}
};
} // namespace Detail

/// A struct that lists its members once, for reading, writing and its text form:
///
///     static void Fields(auto& self, const auto& field) { field("uid", "UserId", self.UserId); }
///
/// An absent or null member keeps its default, and unknown ones are ignored. A record may finish its reading in
/// `void AfterRead(JsonInput)`; any type may take it over with `static T FromJson(JsonInput)`.
template <typename T>
concept Record = requires(T& record) { T::Fields(record, Detail::IgnoreField()); };

/// `std::optional` or `Optional`.
template <typename T>
concept OptionalLike = requires(T value) { value.has_value(); } || requires(T value) { value.HasValue(); };

/// A date is sent as Unix seconds, of the years 1 to 9999. That is more than `Platform::UtcTime` holds.
using Date = std::chrono::sys_seconds;
inline constexpr Date EarliestDate{std::chrono::seconds(-62'135'596'800)};
inline constexpr Date LatestDate{std::chrono::seconds(253'402'300'799)};

/// A duration is sent as whole seconds. Within this limit it can be added to the present time.
inline constexpr std::chrono::seconds LongestDuration = std::chrono::years(100);

template <typename T>
void Read(JsonInput json, T& value)
{
    if (json.IsMissing())
        return;

    if constexpr (requires { T::FromJson(json); }) {
        value = T::FromJson(json);
    } else if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::same_as<T, double>) {
        value = json.AsDouble();
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.AsString();
    } else if constexpr (std::signed_integral<T>) {
        value = static_cast<T>(json.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number = 0;
        Read(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::same_as<T, std::chrono::seconds>) {
        value = T(json.AsInteger(-LongestDuration.count(), LongestDuration.count()));
    } else if constexpr (std::same_as<T, Date>) {
        value = Date(std::chrono::seconds(
            json.AsInteger(EarliestDate.time_since_epoch().count(), LatestDate.time_since_epoch().count())));
    } else if constexpr (OptionalLike<T>) {
        typename T::value_type content{};
        Read(json, content);
        value = T(std::move(content));
    } else if constexpr (std::ranges::range<T>) {
        for (const JsonInput item : json.Items()) {
            item.Require(!item.IsMissing(), "free of nulls");
            Read(item, value.emplace_back());
        }
    } else {
        T::Fields(value,
                  [json](std::string_view key, std::string_view, auto& member) { Read(json.Member(key), member); });
        if constexpr (requires { value.AfterRead(json); })
            value.AfterRead(json);
    }
}

template <typename T>
void Write(JsonOutput json, const T& value)
{
    if constexpr (std::same_as<T, bool> || std::same_as<T, double> || std::same_as<T, std::string>) {
        json.Set(value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        json.Set(static_cast<std::int64_t>(value));
    } else if constexpr (OptionalLike<T>) {
        if (value)
            Write(json, *value);
    } else if constexpr (std::ranges::range<T>) {
        json.MakeArray();
        for (const auto& item : value)
            Write(json.Append(), item);
    } else {
        T::Fields(value, [json](std::string_view key, std::string_view, const auto& member) {
            Write(json.Member(key), member);
        });
    }
}

/// Throws `FormatException` for a text that is not a JSON object of that shape.
template <typename T>
T FromJson(std::string_view text)
{
    T record{};
    JsonInput::Parse(text, [&record](JsonInput json) { Read(json, record); });
    return record;
}

template <typename T>
std::string ToJson(const T& record)
{
    return JsonOutput::Serialize([&record](JsonOutput json) { Write(json, record); });
}

} // namespace Tamrin::Common::Json
