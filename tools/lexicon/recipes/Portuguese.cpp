#include "tools/lexicon/recipes/DictionaryRules.h"
#include "tools/lexicon/recipes/Recipes.h"

namespace Pelko::LexiconBuilder {
namespace {

constexpr TextView Plurals = u"ABC";

using Entry = Hunspell::Entry;
using Form = Hunspell::Form;

/// Words of the spoken language, such as "cafuné", have no witness, and lie among thousands that nobody knows.
void AddUnconfirmed(const SourceFolder& sources, const Hunspell& dictionary, Grader& grader)
{
    TextSet names;
    for (const auto& [name, size] : sources.EnglishNames())
        names.insert(ToLower(name));
    for (const Entry& entry : dictionary.Entries()) {
        if (IsCapitalised(entry.Stem))
            names.insert(ToLower(entry.Stem));
    }

    for (const Entry& entry : dictionary.Entries()) {
        if (entry.Stem.size() < ShortestListedWord || !IsLowerCase(entry.Stem) || names.contains(entry.Stem))
            continue;
        Text plurals(entry.Flags);
        std::erase_if(plurals, [](char16_t flag) { return !Contains(Plurals, {&flag, 1}); });
        dictionary.Expand({entry.Stem, plurals}, LongestWord, [&](const Form& form) {
            if (!names.contains(form.Spelling))
                grader.Add(form.Spelling, entry.Stem, Kinship::Close, Levels::Unconfirmed);
        });
    }
}

} // namespace

void GatherPortuguese(const SourceFolder& sources, Vocabulary& vocabulary)
{
    Grader grader(sources, sources.Usage({"pt_PT", "pt_BR"}), vocabulary);
    const DictionaryRules european{
        .KeepsEntry =
            [](const Entry& entry) {
                return !ContainsAny(entry.Tags,
                                    {u"CAT=np", u"CAT=pref", u"CAT=punct", u"ABR=1", u"SEM=sigla", u"subcat=rom"});
            },
        // The forms of "vós" have left the spoken language.
        .IsRemote = [](const Hunspell::Affix& suffix) { return ContainsAny(suffix.Tags, {u"P=2,N=p", u"T=pmp"}); }};
    GatherForms(sources.Dictionary("pt_PT", vocabulary.ExtraStems()), european, grader);

    // The Brazilian dictionary allows far more than is ever written, so a word needs a second witness: for itself,
    // or for its stem if it is an inflection or a diminutive.
    const TextSet listed = sources.WordList("brazilian");
    const DictionaryRules brazilian{
        .KeepsForm =
            [&](const Entry& entry, const Form& form) {
                constexpr TextView Inflections = u"ABCDFacdefhi";
                constexpr TextView Diminutives = u"OPQRTU";
                if (listed.contains(form.Spelling) || grader.IsInUse(form.Spelling))
                    return true;
                if (form.Prefix || entry.Stem.size() <= 3)
                    return false;

                return (IsOfClass(form.Suffix, Inflections) && grader.IsInUse(entry.Stem)) ||
                       (IsOfClass(form.Suffix, Diminutives) && grader.IsFamiliar(entry.Stem));
            },
        .IsRemote = [](const Hunspell::Affix& suffix) { return !IsOfClass(&suffix, Plurals); }};
    const Hunspell dictionary = sources.Dictionary("pt_BR");
    GatherForms(dictionary, brazilian, grader);
    AddUnconfirmed(sources, dictionary, grader);

    // Print adds the spellings from before 1990, such as "actor", which many still write.
    for (const Text& word : grader.PrintedWords())
        grader.Add(word);
}

} // namespace Pelko::LexiconBuilder
