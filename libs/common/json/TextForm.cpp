/*
 * Renders dates, durations, enums and flags for the log, and masks tokens in raw message bodies.
 * Masking scans the characters without parsing: at each position it looks for a secret key with
 * its colon, then replaces the value behind it. The texts build on one another, as a date ends in
 * a duration and flags fall back to the enum form.
 */
#include "libs/common/json/TextForm.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Tamrin::Common::Json {
namespace {

// Each key has exactly two characters. FindSecretValue counts on it, expecting the closing quote
// at index 3.
constexpr std::array<std::string_view, 4> SecretKeys{"ut", "qt", "gt", "at"};
constexpr std::size_t QuotedKeyLength = 4;

std::size_t SkipBlanks(std::string_view text, std::size_t position)
{
    // Without a further character the search gives npos; the minimum turns that into the end,
    // where substr still works.
    return std::min(text.find_first_not_of(" \t\r\n", position), text.size());
}

/// If `text` begins with a secret member, where its value starts; else 0.
std::size_t FindSecretValue(std::string_view text)
{
    if (text.size() < QuotedKeyLength || text[0] != '"' || text[3] != '"' || !IsSecretKey(text.substr(1, 2)))
        return 0;
    const std::size_t colon = SkipBlanks(text, QuotedKeyLength);
    return text.substr(colon).starts_with(':') ? SkipBlanks(text, colon + 1) : 0;
}

/// The length of the string or bare word that `text` begins with.
std::size_t ValueLength(std::string_view text)
{
    if (!text.starts_with('"'))
        return std::min(text.find_first_of(",}"), text.size());
    std::size_t end = 1;
    // A backslash skips the character after it, so "a\"b" has length 6. In a text that is cut
    // short, end may pass the size, hence the minimum below.
    while (end < text.size() && text[end] != '"')
        end += text[end] == '\\' ? 2 : 1;
    return std::min(end + 1, text.size());
}

} // namespace

bool IsSecretKey(std::string_view key)
{
    return std::ranges::find(SecretKeys, key) != SecretKeys.end();
}

std::string MaskSecrets(std::string_view body)
{
    std::string masked;
    while (!body.empty()) {
        // A value starts behind its key and colon, so 0 can only mean that there is none.
        if (const std::size_t value = FindSecretValue(body)) {
            masked += fmt::format("{}\"{}\"", body.substr(0, value), Mask);
            body.remove_prefix(value + ValueLength(body.substr(value)));
        } else {
            masked += body.front();
            body.remove_prefix(1);
        }
    }
    return masked;
}

std::string DurationText(std::chrono::milliseconds duration)
{
    using namespace std::chrono;
    // Works on the magnitude, since floor would take -1 s to day -1. For example, -90,061,500 ms
    // gives "-1.01:01:01.500".
    const days wholeDays = floor<days>(abs(duration));
    const hh_mm_ss time(abs(duration) - wholeDays);
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", duration < 0ms ? "-" : "",
                       wholeDays == days(0) ? "" : fmt::format("{}.", wholeDays.count()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(),
                       time.subseconds() == 0ms ? "" : fmt::format(".{:03}", time.subseconds().count()));
}

std::string DateText(Date date)
{
    using namespace std::chrono;
    // floor also holds before 1970: -1 s belongs to 1969-12-31 and leaves 23:59:59, never a
    // negative rest.
    const sys_days midnight = floor<days>(date);
    const year_month_day day(midnight);
    return fmt::format("{:04}-{:02}-{:02} {}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                       static_cast<unsigned>(day.day()), DurationText(date - midnight));
}

std::string EnumText(int value, EnumNames names)
{
    const auto* named = std::ranges::find(names, value, &EnumNames::value_type::first);
    return named == names.end() ? std::to_string(value) : std::string(named->second);
}

std::string FlagsText(int value, EnumNames names)
{
    std::vector<std::string_view> set;
    int unnamed = value;
    for (const auto& [bit, name] : names) {
        if ((value & bit) != 0)
            set.push_back(name);
        unnamed &= ~bit;
    }
    // With names for 1 and 2, the value 3 lists both, while 5 leaves bit 4 over and gives "5".
    // Zero sets no bit, so EnumText looks for its name.
    return set.empty() || unnamed != 0 ? EnumText(value, names) : fmt::format("{}", fmt::join(set, ", "));
}

} // namespace Tamrin::Common::Json
