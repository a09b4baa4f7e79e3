/*
 * Turns JSON texts into one flat map from dotted names to typed values. The constructor fills the
 * map from the packaged file, which settles the names that exist and their types. Overlay parses
 * further text the same way, checks it against that map and swaps in the result as a whole.
 */
#include "platform/core/Settings.h"

#include "platform/core/Format.h"
#include "platform/core/JsonNesting.h"

#include <nlohmann/json.hpp>

#include <regex>

namespace Platform {
namespace {

using Values = std::map<std::string, Settings::Value, std::less<>>;

void Flatten(const nlohmann::json& object, const std::string& prefix, Values& values)
{
    for (const auto& [key, value] : object.items()) {
        // The entry is made before its type is known, so an object, a null or an array stays
        // std::monostate. An object "ads" with the string "bannerUnit" gives two entries: "ads",
        // which is empty, and "ads.bannerUnit".
        Settings::Value& setting = values[prefix + key];
        if (value.is_string())
            setting = value.get<std::string>();
        else if (value.is_boolean())
            setting = value.get<bool>();
        else if (value.is_number())
            setting = value.get<double>();
        else if (value.is_object())
            Flatten(value, prefix + key + '.', values);
    }
}

Values Parse(std::string_view text)
{
    // A user's file may hold more than the game knows.
    if (!NestsAtMost(text, DeepestConfigNesting))
        throw FormatException(Format("it nests deeper than {0} levels", DeepestConfigNesting));
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's own text quotes the file, which may hold keys.
        throw FormatException(Format("it is not valid JSON (at byte {0})", error.byte));
    } catch (const nlohmann::json::exception&) {
        throw FormatException("it is not valid JSON");
    }
    // An array has items() too, with its indices as keys.
    if (!document.is_object())
        throw FormatException("it is not a JSON object");

    Values values;
    Flatten(document, "", values);
    return values;
}

constexpr std::size_t LongestAddress = 2048;

bool IsServiceAddress(const std::string& address)
{
    // Empty passes; more than 2048 characters fail before the regex runs.
    if (address.empty() || address.size() > LongestAddress)
        return address.empty();
    // Plain http needs a loopback host with nothing but a port or a path after it, so a longer
    // name that starts with "localhost" fails.
    const std::regex pattern(R"((https://[^/@\s]+|http://(localhost|127(\.\d{1,3}){3}|\[::1\])(:\d+)?)(/\S*)?)");
    return std::regex_match(address, pattern);
}

bool IsPageAddress(const std::string& address)
{
    if (address.empty() || address.size() > LongestAddress)
        return address.empty();
    const std::regex pattern(R"(https://[^/@\s]+(/\S*)?)");
    return std::regex_match(address, pattern);
}

} // namespace

Settings::Settings(IFileSystem& files, const Path& packagedData)
    : values_(Parse(files.ReadText(packagedData / "config" / "settings.json")))
{}

void Settings::Overlay(std::string_view text)
{
    // Follows the order of Value's alternatives, because index() picks the name; objects are
    // std::monostate, index 0.
    constexpr std::array TypeNames{"an object", "true or false", "a number", "a string"};

    // Changes go into a copy, so a throw halfway leaves values_ as it was.
    Values next = values_;
    for (auto& [name, value] : Parse(text)) {
        const auto setting = next.find(name);
        if (setting == next.end())
            continue;
        // Nothing is converted: the string "5" has index 3, a number has 2, so it is refused.
        if (value.index() != setting->second.index())
            throw FormatException(Format("\"{0}\" must be {1}", name, TypeNames.at(setting->second.index())));
        if (name.ends_with("Url") && !IsServiceAddress(std::get<std::string>(value)))
            throw FormatException(Format("\"{0}\" must be an https address, or an http address on loopback", name));
        if (name.ends_with("Page") && !IsPageAddress(std::get<std::string>(value)))
            throw FormatException(Format("\"{0}\" must be an https address", name));
        setting->second = std::move(value);
    }
    values_ = std::move(next);
}

// The reference is good until the next Overlay, which replaces the map.
const Settings::Value& Settings::Find(std::string_view name) const
{
    const auto setting = values_.find(name);
    if (setting == values_.end())
        throw ArgumentException(Format("There is no setting \"{0}\".", name));
    return setting->second;
}

} // namespace Platform
