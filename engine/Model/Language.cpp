/*
 * Maps `Language` values to names and codes and back, and encodes single letters as UTF-8. One
 * table, indexed by the enum's number, serves `ToString` and `LanguageCode`, and
 * `LanguageFromCode` searches through the latter, so both directions agree. `ToUtf8` uses no
 * table.
 */
#include "engine/Model/Language.h"

#include "platform/core/Exceptions.h"

namespace Pelko::Engine::inline Model {
namespace {

struct LanguageNames {
    std::string_view Name;
    std::string_view Code;
};

// The rows must stand in the order of the enum's numbers, because `NamesOf` indexes by them.
constexpr std::array<LanguageNames, AllLanguages.size()> Names{{{"English", "en"},
                                                                {"French", "fr"},
                                                                {"German", "de"},
                                                                {"Italian", "it"},
                                                                {"Portuguese", "pt"},
                                                                {"Spanish", "es"}}};

const LanguageNames& NamesOf(Language language)
{
    // A negative value becomes a huge index here, so the one upper check refuses it too.
    const auto index = static_cast<std::size_t>(language);
    if (index >= Names.size())
        throw Platform::ArgumentOutOfRangeException("language");
    return Names[index];
}

} // namespace

std::string_view ToString(Language language)
{
    return NamesOf(language).Name;
}

std::string_view LanguageCode(Language language)
{
    return NamesOf(language).Code;
}

std::optional<Language> LanguageFromCode(std::string_view code)
{
    for (const Language language : AllLanguages)
        if (LanguageCode(language) == code)
            return language;
    return std::nullopt;
}

std::string ToUtf8(char16_t letter)
{
    const auto tail = [letter](int shift) { return static_cast<char>(0x80 | (letter >> shift & 0x3F)); };
    if (letter < 0x80)
        return {static_cast<char>(letter)};
    // Two bytes carry 5 + 6 bits: U+00E9 gives 0xC3, 0xA9.
    if (letter < 0x800)
        return {static_cast<char>(0xC0 | letter >> 6), tail(0)};
    return {static_cast<char>(0xE0 | letter >> 12), tail(6), tail(0)};
}

} // namespace Pelko::Engine::inline Model
