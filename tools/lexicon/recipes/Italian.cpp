/*
 * Offers the vocabulary Italian words from two sources through one grader: the forms that the
 * hunspell dictionary expands to, then a plain word list. The list is loaded before the dictionary
 * is expanded because it also vouches for doubtful verb forms.
 */
#include "tools/lexicon/recipes/DictionaryRules.h"
#include "tools/lexicon/recipes/Recipes.h"

#include <algorithm>

namespace Pelko::LexiconBuilder {
namespace {

using Entry = Hunspell::Entry;
using Form = Hunspell::Form;

// The class of the suffix decides, or else its last letters: "ndolo" ends in a pronoun, while
// "sti" and "nti" only look as if they did. "ti" and "vi" are ruled out only as whole suffixes, so
// "rti" still counts.
bool AttachesItalianPronoun(const Hunspell::Affix& suffix)
{
    constexpr TextView PronounClasses = u"DKLhlMbcjmv";
    return IsOfClass(&suffix, PronounClasses) ||
           (EndsWithAny(suffix.Add, {u"mi", u"ti", u"si", u"ci", u"vi", u"lo", u"la", u"li", u"le", u"ne"}) &&
            !EndsWithAny(suffix.Add, {u"ssi", u"ssimi", u"sti", u"nti"}) && suffix.Add != u"ti" && suffix.Add != u"vi");
}

/// Whether the form is the regular present of a verb in "-ere" or "-ire" that has an irregular one.
bool IsFalseItalianPresent(TextView verb, const Form& form, const TextSet& listed)
{
    constexpr std::array<TextView, 6> Endings{u"o", u"i", u"e", u"a", u"ono", u"ano"};
    // Three stripped letters are the whole ending of the infinitive: "sapere" less "ere" plus "o"
    // gives "sapo".
    if (form.Prefix || !IsOfClass(form.Suffix, u"BC") || form.Suffix->Strip.size() != 3 ||
        std::ranges::count(Endings, form.Suffix->Add) == 0)
        return false;
    // For "finire" this looks up "finisce", which shows that the verb takes "-isc-" and makes
    // "fino" doubtful. The endings cover compounds as well: "mantenere" is caught by "tenere".
    return listed.contains(Text(verb.substr(0, verb.size() - 2)) + u"sce") ||
           EndsWithAny(verb, {u"tenere", u"gliere", u"acere", u"uocere", u"valere", u"salire", u"uscire", u"manere",
                              u"parere", u"parire", u"avere", u"sapere", u"dovere", u"potere", u"olere", u"morire",
                              u"essere"});
}

} // namespace

void GatherItalian(const SourceFolder& sources, Vocabulary& vocabulary)
{
    Grader grader(sources, sources.Usage({"it_IT"}), vocabulary);
    const TextSet listed = sources.WordList("italian");
    const auto keepsForm = [&](const Entry& entry, const Form& form) {
        constexpr TextView RomanNumerals = u"$£";
        if (IsOfClass(form.Prefix, RomanNumerals) || IsOfClass(form.Suffix, RomanNumerals))
            return false;
        // The dictionary gives irregular verbs a regular present too: "sapo", "usco". Those need a second witness.
        return !IsFalseItalianPresent(entry.Stem, form, listed) || listed.contains(form.Spelling) ||
               grader.IsInUse(form.Spelling);
    };
    GatherForms(sources.Dictionary("it_IT", vocabulary.ExtraStems()),
                {.KeepsForm = keepsForm, .IsRemote = AttachesItalianPronoun}, grader);

    // Capitalised words are left out as names. A word that the dictionary has already supplied can
    // only move to a lower level here, since `Vocabulary::Add` keeps the lowest.
    for (const Text& word : listed) {
        if (IsLowerCase(word))
            grader.Add(word);
    }
}

} // namespace Pelko::LexiconBuilder
