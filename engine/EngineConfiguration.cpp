/*
 * Turns the packaged JSON files into the engine's configuration structures. `Load` asks
 * `LoadConfig` for one type per file, and the library fills that type through the `from_json`
 * overloads here, which call on one another for nested objects. Integers go through `ReadInteger`,
 * and names are turned into enum values. `DataOf` then searches the languages that were loaded.
 */
#include "engine/EngineConfiguration.h"

#include "platform/core/Config.h"

namespace Pelko::Engine {
namespace {

using Json = nlohmann::json;
using Selector = AiConfigurationSO::Selector;

/// The library would wrap a number that does not fit, and cut off a fraction.
template <std::integral T>
T ReadInteger(const Json& object, const char* key)
{
    const Json& value = object.at(key);
    // The range is tested on the 64-bit value, before it is narrowed: 256 read as a `std::uint8_t`
    // is refused instead of becoming 0. So is 2.0, which the library parses as a floating-point
    // number.
    if (!value.is_number_integer() || !std::in_range<T>(value.get<std::int64_t>()))
        throw Platform::FormatException(Platform::Format("'{0}' cannot be {1}", key, value.dump()));
    return value.get<T>();
}

// The `enum` keyword is needed because `Selector` also has a data member called `Kind`, which
// hides the type of that name.
enum Selector::Kind ReadKind(const std::string& name)
{
    // The position of a name is cast to the enum, so this order must stay that of the values of
    // `Kind`: "Best" is found at index 2, which is `Kind::Best`.
    constexpr std::array<std::string_view, 4> Names{"Random", "Average", "Best", "Prospect"};
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end())
        throw Platform::FormatException(Platform::Format("'{0}' is not a kind of selector", name));
    return static_cast<enum Selector::Kind>(found - Names.begin());
}

struct EngineDataFile {
    std::vector<EngineDataSO> Languages;
};

} // namespace

// The library finds these by the types that they fill.

static void from_json(const Json& json, EngineDataSO& data)
{
    const std::string code = json.at("language");
    const auto language = LanguageFromCode(code);
    if (!language)
        throw Platform::FormatException(Platform::Format("'{0}' is not a language of the game", code));
    // Only the tutorial path may be left out, and it is then empty. For the other keys, `at`
    // throws when they are missing.
    data = {*language, json.at("letterSetPath"), json.at("lexiconPath"), json.value("tutorialPath", "")};
}

static void from_json(const Json& json, RackConfigurationSO& rack)
{
    const auto read = [&json](const char* key) { return ReadInteger<std::uint8_t>(json, key); };
    // The values go in by position, so they must follow the order of the fields in
    // `RackConfigurationSO`. All have the same type, and the compiler would not notice a swap.
    // Each key is required: the defaults in the structure do not stand in for a missing one.
    rack = {read("minVowels"), read("minConsonants"), read("maxRareLetters"), read("maxDuplicateLetters"),
            read("maxDuplicateGroups")};
}

static void from_json(const Json& json, AiConfigurationSO::Weights& weights)
{
    weights = {json.at("points"), json.at("stolen"), json.at("bonus"), json.at("reset")};
}

static void from_json(const Json& json, Selector& selector)
{
    const auto read = [&json](const char* group, const char* key) { return ReadInteger<int>(json.at(group), key); };
    selector = {.Elo = ReadInteger<int>(json, "elo"),
                .Kind = ReadKind(json.at("kind")),
                .LexiconLevel = ReadInteger<std::uint8_t>(json, "lexiconLevel")};
    // The percents and the look-ahead limits are read only for the kind that uses them. For
    // another kind the group may be absent, and its fields keep the zeros set by the assignment
    // above.
    if (selector.Kind == Selector::Kind::Average)
        selector.Percents = {read("percents", "bad"), read("percents", "average"), read("percents", "good")};
    if (selector.Kind == Selector::Kind::Prospect)
        selector.Prospect = {read("prospect", "maxScoredSolutions"), read("prospect", "evaluationsPerSolution")};
}

static void from_json(const Json& json, AiConfigurationSO& ai)
{
    ai = {json.at("aiWeights"), json.at("aiSelectors"), json.at("hintWeights"), json.at("hintSelector")};
}

namespace {

void from_json(const Json& json, EngineDataFile& file)
{
    json.at("languages").get_to(file.Languages);
}

} // namespace

EngineConfiguration EngineConfiguration::Load()
{
    return Load(Platform::Files(), Platform::Application::Current().PackagedDataFolder());
}

EngineConfiguration EngineConfiguration::Load(Platform::IFileSystem& files, const Platform::Path& packagedData)
{
    // A braced list is evaluated from left to right, so when several files are unusable, the
    // exception is about the first of them in this order.
    return {Platform::LoadConfig<EngineDataFile>(files, packagedData, "engine-data").Languages,
            Platform::LoadConfig<RackConfigurationSO>(files, packagedData, "engine-rack"),
            Platform::LoadConfig<AiConfigurationSO>(files, packagedData, "engine-ai")};
}

const EngineDataSO& EngineConfiguration::DataOf(Language language) const
{
    // The result refers to an element of `Languages`, so it lasts only as long as this
    // configuration and its vector stay unchanged. If a language is listed twice, the first entry
    // counts.
    const auto found = std::ranges::find(Languages, language, &EngineDataSO::Language);
    if (found == Languages.end())
        throw Platform::ArgumentException(Platform::Format("The engine has no data for {0}.", language));
    return *found;
}

} // namespace Pelko::Engine
