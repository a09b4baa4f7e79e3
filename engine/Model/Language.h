#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Pelko::Engine::inline Model {

/// The values are stored in saved games.
enum class Language : std::int32_t { English = 0, French = 1, German = 2, Italian = 3, Portuguese = 4, Spanish = 5 };

inline constexpr std::array AllLanguages{Language::English, Language::French,     Language::German,
                                         Language::Italian, Language::Portuguese, Language::Spanish};

/// "English", "French", ...
std::string_view ToString(Language language);

/// "en", "fr", "de", "it", "pt" or "es".
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageFromCode(std::string_view code);

/// A letter of the board or the rack as UTF-8 text.
std::string ToUtf8(char16_t letter);

} // namespace Pelko::Engine::inline Model
