#pragma once

#include "tools/lexicon/sources/Frequencies.h"
#include "tools/lexicon/sources/Hunspell.h"

namespace Pelko::LexiconBuilder {

/// The folder into which the Debian word packages are unpacked.
class SourceFolder {
public:
    explicit SourceFolder(const Platform::Path& root) : share_(root / "usr/share") {}

    /// `name` is a locale, such as "it_IT". `extraEntries` are written like the dictionary's own lines.
    Hunspell Dictionary(const std::string& name, const std::vector<Text>& extraEntries = {}) const;

    Frequencies Usage(const std::vector<std::string>& locales,
                      Frequencies::Capitals capitals = Frequencies::Capitals::Unranked) const;

    /// A plain list of words, such as "ngerman".
    TextSet WordList(const std::string& name) const;

    /// The English words of a category, such as "english-words", with the size of the smallest list that has each:
    /// from 10 for the commonest up to `largestSize`.
    TextMap<int> Scowl(const std::vector<std::string>& categories, int largestSize) const;

    TextMap<int> EnglishNames() const { return Scowl({"english-upper", "english-proper-names", "american-upper"}, 80); }

    Text GermanEnglishDictionary() const { return ReadText(share_ / "trans/de-en"); }

private:
    Platform::Path share_;
};

} // namespace Pelko::LexiconBuilder
