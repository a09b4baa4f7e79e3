/*
 * Sorts the German words of a bilingual glossary into names, nouns and other words. German
 * capitalises all nouns, so the case of the English translation tells common nouns from names.
 * Each line is split into senses, which are paired with their translations and then judged synonym
 * by synonym.
 */
#include "tools/lexicon/sources/GermanGlossary.h"

namespace Pelko::LexiconBuilder {
namespace {

// "the forest" shows a common word, "the Alps" does not.
bool StartsInLowerCase(TextView translation)
{
    translation = Trim(translation);
    if (translation.starts_with(u"the "))
        translation.remove_prefix(4);
    return IsLowerCase(translation.substr(0, 1));
}

/// "Polizei {f}" from "die Polizei {f}", "Wald {m}" from "(kleinerer) Wald {m}".
TextView WithoutAttribute(TextView phrase)
{
    const std::vector<TextView> words = Split(phrase);
    const bool hasAttribute =
        words.size() >= 3 && !IsCapitalised(words[0]) && IsCapitalised(words[1]) && words[2].starts_with(u'{');
    // The words are views into `phrase`, so the distance between the pointers is the offset of the
    // noun, and the labels after it are kept.
    return hasAttribute ? phrase.substr(words[1].data() - phrase.data()) : phrase;
}

/// `sense` is a list of synonyms, whose last one carries the labels of them all.
void ReadSense(TextView sense, TextView translation, GermanGlossary& glossary)
{
    const bool isCommon = StartsInLowerCase(translation);
    // Searches the whole sense, since the label may stand only at its last synonym.
    const bool isName = !isCommon && ContainsAny(sense, {u"[geogr.]", u"[myth.]", u"Mythologie"});
    for (const TextView listed : Split(sense, u";")) {
        const TextView synonym = isCommon ? WithoutAttribute(Trim(listed)) : Trim(listed);
        const TextView word = synonym.substr(0, synonym.find(u' '));
        const TextView notes = Trim(synonym.substr(word.size()));
        // Leaves out phrases of several words: in "Gute Nacht {f}" the rest starts with "N" and
        // not with a label.
        if (!notes.empty() && !Contains(u"{([/", notes.substr(0, 1)))
            continue;

        // Cuts before the first brace that closes, which is why the comparisons below have none:
        // "{m} [bot.]" becomes "{m", and "{m,f}" becomes "{m,f".
        const TextView grammar = notes.substr(0, notes.find(u'}'));
        if (IsLowerCase(word)) {
            if (grammar == u"{adj" || grammar == u"{adv" || grammar == u"{vt" || grammar == u"{vi")
                glossary.OtherWords.emplace(word);
        } else if (isName || Contains(notes, u"[tm]")) {
            glossary.Names.emplace(word);
        } else if (isCommon && IsCapitalised(word) &&
                   (grammar == u"{m" || grammar == u"{f" || grammar == u"{n" || grammar == u"{pl" ||
                    grammar.starts_with(u"{m,"))) {
            glossary.Nouns.emplace(word);
            // A bracketed label anywhere in the sense, even at another synonym, keeps the noun out
            // of the general ones.
            if (!Contains(sense, u"["))
                glossary.GeneralNouns.emplace(word);
        }
    }
}

} // namespace

GermanGlossary GermanGlossary::Parse(TextView text)
{
    GermanGlossary glossary;
    for (const TextView line : Lines(text)) {
        const std::size_t middle = line.find(u"::");
        if (line.starts_with(u'#') || middle == TextView::npos)
            continue;
        const std::vector<TextView> senses = Split(line.substr(0, middle), u"|");
        const std::vector<TextView> translations = Split(line.substr(middle + 2), u"|");
        // The first sense goes with the first translation, and so on; a surplus on either side is
        // ignored.
        for (std::size_t i = 0; i < senses.size() && i < translations.size(); ++i)
            ReadSense(senses[i], translations[i], glossary);
    }
    return glossary;
}

} // namespace Pelko::LexiconBuilder
