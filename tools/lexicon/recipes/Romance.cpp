#include "tools/lexicon/recipes/Grader.h"
#include "tools/lexicon/recipes/Recipes.h"

#include <algorithm>

namespace Pelko::LexiconBuilder {
namespace {

using Entry = Hunspell::Entry;
using Form = Hunspell::Form;

/// What a language makes of its dictionary. Capitalised entries are names in all of them.
struct Rules {
    std::function<bool(const Entry&)> KeepsEntry = [](const Entry&) { return true; };
    std::function<bool(const Entry&, const Form&)> KeepsForm = [](const Entry&, const Form&) { return true; };
    /// Whether the suffix makes a form that is seldom met.
    std::function<bool(const Hunspell::Affix&)> IsRemote;
};

void Gather(const Hunspell& dictionary, const Rules& rules, const Grader& grader, Vocabulary& vocabulary)
{
    for (const Entry& entry : dictionary.Entries()) {
        if (!IsLowerCase(entry.Stem) || !rules.KeepsEntry(entry))
            continue;
        dictionary.Expand(entry, LongestWord, [&](const Form& form) {
            if (!rules.KeepsForm(entry, form))
                return;
            const Kinship kinship = form.Suffix && rules.IsRemote(*form.Suffix) ? Kinship::Remote : KinshipOf(form);
            vocabulary.Add(form.Spelling, entry.Stem, grader.Level(form.Spelling, entry.Stem, kinship));
        });
    }
}

bool IsOfClass(const Hunspell::Affix* affix, TextView flags)
{
    return affix && Contains(flags, affix->Flag);
}

/// Whether some part of speech of the entry is that of a word in its own right.
bool IsFrenchWord(const Entry& entry)
{
    if (ContainsAny(entry.Tags, {u"po:npr", u"po:prn", u"po:patr", u"po:nbro", u"po:pfx", u"po:sfx", u"po:err",
                                 u"po:sign", u"po:div"}))
        return false;
    return std::ranges::any_of(Split(entry.Tags),
                               [](TextView tag) { return tag.starts_with(u"po:") && !tag.starts_with(u"po:loc"); });
}

bool AttachesItalianPronoun(const Hunspell::Affix& suffix)
{
    constexpr TextView PronounClasses = u"DKLhlMbcjmv";
    return IsOfClass(&suffix, PronounClasses) ||
           (EndsWithAny(suffix.Add, {u"mi", u"ti", u"si", u"ci", u"vi", u"lo", u"la", u"li", u"le", u"ne"}) &&
            !EndsWithAny(suffix.Add, {u"ssi", u"ssimi", u"sti", u"nti"}) && suffix.Add != u"ti" && suffix.Add != u"vi");
}

} // namespace

void GatherFrench(const SourceFolder& sources, Vocabulary& vocabulary)
{
    const Hunspell dictionary = sources.Dictionary("fr");
    const Rules rules{.KeepsEntry =
                          [&](const Entry& entry) {
                              // These flags mark the symbols of units, and abbreviations.
                              const auto has = [&](TextView flag) { return dictionary.HasFlag(entry.Flags, flag); };
                              return IsFrenchWord(entry) && !has(u"||") && !has(u"U.") && !has(u"--");
                          },
                      // The only prefixes are the multiples of units, of which the empty one gives the unit its plural.
                      .KeepsForm =
                          [](const Entry&, const Form& form) {
                              return !form.Prefix || form.Prefix->Add.empty() ||
                                     EndsWithAny(form.Prefix->Add, {u"kilo", u"milli", u"centi", u"méga", u"giga"});
                          },
                      .IsRemote =
                          [](const Hunspell::Affix& suffix) {
                              return ContainsAny(suffix.Tags, {u"po:ipsi", u"po:simp", u"po:1isg"}) &&
                                     !Contains(suffix.Tags, u"po:ipre");
                          }};
    Gather(dictionary, rules, Grader(sources, sources.Usage({"fr_FR"})), vocabulary);
}

void GatherItalian(const SourceFolder& sources, Vocabulary& vocabulary)
{
    const Grader grader(sources, sources.Usage({"it_IT"}));
    const Rules rules{.KeepsForm =
                          [](const Entry&, const Form& form) {
                              constexpr TextView RomanNumerals = u"$£";
                              return !IsOfClass(form.Prefix, RomanNumerals) && !IsOfClass(form.Suffix, RomanNumerals);
                          },
                      .IsRemote = AttachesItalianPronoun};
    Gather(sources.Dictionary("it_IT"), rules, grader, vocabulary);

    for (const Text& word : sources.WordList("italian")) {
        if (IsLowerCase(word))
            vocabulary.Add(word, word, grader.Level(word, word, Kinship::Close));
    }
}

void GatherPortuguese(const SourceFolder& sources, Vocabulary& vocabulary)
{
    const Grader grader(sources, sources.Usage({"pt_PT", "pt_BR"}));
    const Rules european{
        .KeepsEntry =
            [](const Entry& entry) {
                return !ContainsAny(entry.Tags,
                                    {u"CAT=np", u"CAT=pref", u"CAT=punct", u"ABR=1", u"SEM=sigla", u"subcat=rom"});
            },
        // The forms of "vós" have left the spoken language.
        .IsRemote = [](const Hunspell::Affix& suffix) { return ContainsAny(suffix.Tags, {u"P=2,N=p", u"T=pmp"}); }};
    Gather(sources.Dictionary("pt_PT"), european, grader, vocabulary);

    // The Brazilian dictionary allows far more than is ever written, so each word needs a second witness: for
    // itself, or for its stem if it is a plain inflection.
    const TextSet listed = sources.WordList("brazilian");
    const Rules brazilian{.KeepsForm =
                              [&](const Entry& entry, const Form& form) {
                                  constexpr TextView Inflections = u"ABCDFacdefhi";
                                  return listed.contains(form.Spelling) || grader.IsInUse(form.Spelling) ||
                                         (!form.Prefix && IsOfClass(form.Suffix, Inflections) &&
                                          entry.Stem.size() > 3 && grader.IsInUse(entry.Stem));
                              },
                          .IsRemote = [](const Hunspell::Affix& suffix) { return !IsOfClass(&suffix, u"ABC"); }};
    Gather(sources.Dictionary("pt_BR"), brazilian, grader, vocabulary);
}

void GatherSpanish(const SourceFolder& sources, Vocabulary& vocabulary)
{
    // The other classes derive new words or attach pronouns.
    constexpr TextView Inflections = u"REIXDGS";
    const Rules rules{.IsRemote = [=](const Hunspell::Affix& suffix) { return !IsOfClass(&suffix, Inflections); }};
    Gather(sources.Dictionary("es_ES"), rules, Grader(sources, sources.Usage({"es_ES"})), vocabulary);
}

} // namespace Pelko::LexiconBuilder
