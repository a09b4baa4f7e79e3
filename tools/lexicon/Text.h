#pragma once

#include "platform/core/FileSystem.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Pelko::LexiconBuilder {

/// One code unit a letter, as in the engine's charsets.
using Text = std::u16string;
using TextView = std::u16string_view;

/// Lets a table of texts be searched with a view.
struct TextHash : std::hash<TextView> {
    using is_transparent = void;
};

using TextSet = std::unordered_set<Text, TextHash, std::equal_to<>>;

template <typename T>
using TextMap = std::unordered_map<Text, T, TextHash, std::equal_to<>>;

/// Skips a byte-order mark. Malformed bytes and characters beyond 16 bits become U+FFFD, which is no letter.
Text FromUtf8(std::string_view bytes);
std::string ToUtf8(TextView text);

/// The sources are larger than any file of the game: the German glossary has 26 MB.
inline constexpr std::uint64_t LargestSource = std::uint64_t{256} << 20;

/// Reads files of at most `LargestSource` bytes.
Platform::DiskFileSystem SourceFiles();

Text ReadText(const Platform::Path& path);

/// The non-empty runs between any of the separators. They point into `text`.
std::vector<TextView> Split(TextView text, TextView separators = u" \t\r\n");
std::vector<TextView> Lines(TextView text);
TextView Trim(TextView text);

inline bool Contains(TextView text, TextView part)
{
    return text.find(part) != TextView::npos;
}

bool ContainsAny(TextView text, std::initializer_list<TextView> parts);
bool EndsWithAny(TextView text, std::initializer_list<TextView> endings);

/// Case is known for the letters of western Europe only.
char16_t ToUpper(char16_t letter);
Text ToLower(TextView text);

/// Lower-case letters and nothing else.
bool IsLowerCase(TextView text);

/// One capital, then lower-case letters.
bool IsCapitalised(TextView text);

} // namespace Pelko::LexiconBuilder
