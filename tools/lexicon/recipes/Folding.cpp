/*
 * Spells a word with the letters of a charset, replacing accented letters and ligatures where the
 * charset lacks them.
 */
#include "tools/lexicon/recipes/Folding.h"

namespace Pelko::LexiconBuilder {
namespace {

/// The plain capitals for an accented one or a ligature; nothing for any other character.
TextView Unaccented(char16_t capital)
{
    // The two strings run in parallel: a letter's position in the first finds its plain form in
    // the second.
    constexpr TextView Accented = u"ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝ";
    constexpr TextView Plain = u"AAAAAACEEEEIIIINOOOOOUUUUY";
    switch (capital) {
    case u'ß': return u"SS";
    case u'Œ': return u"OE";
    case u'Æ': return u"AE";
    default: return Contains(Accented, {&capital, 1}) ? Plain.substr(Accented.find(capital), 1) : TextView();
    }
}

} // namespace

std::optional<Text> Fold(TextView spelling, const Impl::Engine::Charset& charset)
{
    Text word;
    for (const char16_t letter : spelling) {
        const char16_t capital = ToUpper(letter);
        // Tested first, so that Ä stays Ä where the charset has it and becomes A elsewhere.
        if (charset.Contains(capital))
            word += capital;
        else if (const TextView plain = Unaccented(capital); !plain.empty() && charset.Contains(plain.front()))
            word += plain;
        else
            return std::nullopt;
    }
    return word;
}

} // namespace Pelko::LexiconBuilder
