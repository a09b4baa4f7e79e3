/*
 * Parses two to four dotted numbers strictly, from left to right, and joins them again for output;
 * text left over makes the parse fail.
 */
#include "libs/gameservices/Version.h"

#include "platform/core/Exceptions.h"

#include <fmt/format.h>

#include <charconv>

namespace Tamrin::GameServices {

Version Version::Parse(std::string_view text)
{
    constexpr std::size_t FewestComponents = 2;
    constexpr std::size_t MostComponents = 4;

    Version version;
    // `from_chars` accepts a minus sign for an `int`, so "1.-2" is turned away here.
    while (version.components_.size() < MostComponents && !text.starts_with('-')) {
        const auto [end, error] = std::from_chars(text.begin(), text.end(), version.components_.emplace_back());
        text = {end, text.end()};
        // Succeeds only where the text ends right after a number: "1" has too few, "1.2." goes
        // round again and fails on the empty rest, and "1.2.3.4.5" leaves the loop with "5"
        // unread.
        if (error == std::errc() && text.empty() && version.components_.size() >= FewestComponents)
            return version;
        // A number too large for an `int` ends here too.
        if (error != std::errc() || !text.starts_with('.'))
            break;
        text.remove_prefix(1);
    }
    throw Platform::FormatException("The text is not a version number.");
}

std::string Version::ToString() const
{
    return fmt::format("{}", fmt::join(components_, "."));
}

std::optional<Version> ReadVersion(Common::Json::JsonInput json)
{
    if (json.IsMissing() || json.AsString().empty())
        return std::nullopt;
    return Version::Parse(json.AsString());
}

} // namespace Tamrin::GameServices
