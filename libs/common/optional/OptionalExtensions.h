#pragma once

#include "libs/common/optional/Optional.h"
#include "platform/core/Application.h"

#include <algorithm>
#include <ranges>

// Each of these passes the element that it picks through `OfNullable`.
namespace Common::Optional {

template <std::ranges::input_range TRange, typename T = std::ranges::range_value_t<TRange>>
Optional<T> FirstOptional(const TRange& source, const std::predicate<const T&> auto& selector)
{
    const auto found = std::ranges::find_if(source, selector);
    return found == std::ranges::end(source) ? Optional<T>() : Optionals::OfNullable<T>(*found);
}

template <std::ranges::input_range TRange>
auto FirstOptional(const TRange& source)
{
    return FirstOptional(source, [](const auto&) { return true; });
}

/// Draws a number only when there is a choice.
template <std::ranges::random_access_range TRange, typename T = std::ranges::range_value_t<TRange>>
Optional<T> RandomOptional(const TRange& source)
{
    const auto count = static_cast<int>(std::ranges::size(source));
    if (count <= 1)
        return FirstOptional(source);
    return Optionals::OfNullable<T>(std::ranges::begin(source)[Platform::SharedRandom().Next(count)]);
}

} // namespace Common::Optional
