#pragma once

#include "engine/Model/Language.h"
#include "platform/core/Bytes.h"
#include "tools/lexicon/LeveledWord.h"
#include "tools/lexicon/Text.h"

namespace Pelko::LexiconBuilder {

using Engine::Language;

/// The tiles of a full bag.
struct Bag {
    std::vector<std::pair<char16_t, std::uint8_t>> Tiles;
    /// The letters of which a rack gets few at a time.
    Text RareLetters;
};

/// The content of a lexicon file; the order of `words` does not matter. A repeated word takes its lowest level.
/// Throws `FormatException` for a word that is too short, too long or not made of the language's capitals.
Platform::Bytes MakeLexiconFile(Language language, const std::vector<LeveledWord>& words);

/// The content of a letter-set file. Throws `FormatException` for a letter that the language does not have.
Platform::Bytes MakeLetterSetFile(Language language, const Bag& bag);

/// The words of a lexicon file, sorted.
std::vector<LeveledWord> ReadLexiconFile(Language language, const Platform::Path& path);

/// Reads lines "WORD<tab>LEVEL". Throws `FormatException` with the number of a line that is something else.
std::vector<LeveledWord> ParseWordLines(std::string_view text);

} // namespace Pelko::LexiconBuilder
