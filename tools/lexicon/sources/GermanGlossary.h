#pragma once

#include "tools/lexicon/Text.h"

namespace Pelko::LexiconBuilder {

/// What a German-English dictionary tells about German words. German capitalises nouns and names alike, but English
/// does not, so a translation tells them apart.
struct GermanGlossary {
    /// Reads lines "Haus {n}; Heim {n} | Häuser {pl} :: house; home | houses".
    static GermanGlossary Parse(TextView text);

    /// Nouns with a gender or in the plural whose translation is in lower case.
    TextSet Nouns;
    /// Those of `Nouns` that are neither regional, dated nor a term of some trade.
    TextSet GeneralNouns;
    /// Places, trade marks and figures of myth.
    TextSet Names;
    /// Adjectives, adverbs and infinitives.
    TextSet OtherWords;
};

} // namespace Pelko::LexiconBuilder
