/*
 * Replaces numbered placeholders in a text with arguments. FormatList scans from left to right and
 * hands what stands between braces to Fill, which picks the argument by its index, has ParseStyle
 * read what follows the colon and has StyleNumber print the value. An empty optional means "not
 * understood": for an index the placeholder stays as written, for a style the number is printed
 * plainly.
 */
#include "platform/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Platform {
namespace {

struct NumberStyle {
    std::size_t MinimumDigits = 1;
    std::size_t Decimals = 0;
    bool Grouped = false;
};

/// A number of one or two digits that fills `text`.
std::optional<std::size_t> ParseSmallNumber(std::string_view text)
{
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end() || text.size() > 2)
        return std::nullopt;
    return value;
}

std::optional<NumberStyle> ParseStyle(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    if (text.find_first_not_of("0.") == std::string_view::npos) {
        const std::size_t point = std::min(text.find('.'), text.size());
        // "0.00" has its point at 1, which gives one digit and 4 - 2 = 2 decimals; "00" has none,
        // which gives two digits and no decimals.
        return NumberStyle{.MinimumDigits = point, .Decimals = text.size() - std::min(point + 1, text.size())};
    }

    // A letter alone, as in "D", leaves nothing to parse and so gives no style.
    const auto count = ParseSmallNumber(text.substr(1));
    if (!count)
        return std::nullopt;
    switch (text.front()) {
    case 'd':
    case 'D': return NumberStyle{.MinimumDigits = *count};
    case 'f':
    case 'F': return NumberStyle{.Decimals = *count};
    case 'n':
    case 'N': return NumberStyle{.Decimals = *count, .Grouped = true};
    default: return std::nullopt;
    }
}

std::string StyleNumber(long double value, NumberStyle style, std::string_view groupSeparator)
{
    // Halves round away from zero, as people round them.
    const long double scale = std::pow(10.0L, style.Decimals);
    const long double rounded = std::round(value * scale) / scale;
    std::string text = fmt::format("{:.{}f}", std::abs(rounded), style.Decimals);

    std::size_t digits = std::min(text.find('.'), text.size());
    // The sign is not in the text yet, so -5 with two digits becomes "-05".
    for (; digits < style.MinimumDigits; ++digits)
        text.insert(0, 1, '0');
    // Working from the right keeps the positions still to come valid: 1234567 becomes "1234,567",
    // then "1,234,567".
    for (; style.Grouped && digits > 3; digits -= 3)
        text.insert(digits - 3, groupSeparator);
    // The sign comes from the rounded value, so -0.4 without decimals prints "0", not "-0".
    return rounded < 0 ? "-" + text : text;
}

/// The text for what stands between a pair of braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments,
                                std::string_view groupSeparator)
{
    const std::size_t colon = placeholder.find(':');
    const auto index = ParseSmallNumber(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size())
        return std::nullopt;

    const auto style = colon == std::string_view::npos ? std::nullopt : ParseStyle(placeholder.substr(colon + 1));
    return std::visit(
        [&]<typename T>(const T& value) {
            if constexpr (std::is_arithmetic_v<T>)
                return style ? StyleNumber(value, *style, groupSeparator) : fmt::format("{}", value);
            else
                return value;
        },
        arguments[*index]);
}

} // namespace

std::string FormatList(std::string_view text, std::span<const FormatArgument> arguments,
                       std::string_view groupSeparator)
{
    std::string result;
    while (!text.empty()) {
        // Drops one brace of the pair; the code below copies the other, so "{{0}}" gives "{0}" and
        // is not filled.
        if (text.starts_with("{{") || text.starts_with("}}")) {
            text.remove_prefix(1);
        } else if (const auto close = text.front() == '{' ? text.find('}') : text.npos; close != text.npos) {
            if (const auto filled = Fill(text.substr(1, close - 1), arguments, groupSeparator)) {
                result += *filled;
                text.remove_prefix(close + 1);
                // The inserted text is not scanned again, so braces in an argument stay as they
                // are.
                continue;
            }
        }
        // Of a placeholder that cannot be filled just the brace is copied here, and the scan goes
        // on behind it.
        result += text.front();
        text.remove_prefix(1);
    }
    return result;
}

} // namespace Platform
