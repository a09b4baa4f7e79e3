#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Tamrin::Analytics {

/// A parameter of an event. Of several values the first in the order double, float, long, bool, string counts.
struct NameValue {
    explicit NameValue(std::string name) : Name(std::move(name)) {}
    NameValue(std::string name, std::signed_integral auto value) : Name(std::move(name)), LongValue(value) {}
    NameValue(std::string name, float value) : Name(std::move(name)), FloatValue(value) {}
    NameValue(std::string name, std::string value) : Name(std::move(name)), StringValue(std::move(value)) {}

    std::string Name;
    std::optional<std::int64_t> LongValue;
    std::optional<double> DoubleValue;
    std::optional<float> FloatValue;
    std::optional<bool> BoolValue;
    std::optional<std::string> StringValue;
};

/// The parameters of an event, which the logger copies during the call. The service tells none from an empty list.
using ParameterList = std::optional<std::span<const NameValue>>;

} // namespace Tamrin::Analytics
