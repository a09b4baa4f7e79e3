#include "tools/lexicon/recipes/DictionaryRules.h"
#include "tools/lexicon/recipes/Recipes.h"

#include <algorithm>

namespace Pelko::LexiconBuilder {
namespace {

using Entry = Hunspell::Entry;
using Form = Hunspell::Form;

/// Whether some part of speech of the entry is that of a word in its own right.
bool IsFrenchWord(const Entry& entry)
{
    if (ContainsAny(entry.Tags, {u"po:npr", u"po:prn", u"po:patr", u"po:nbro", u"po:pfx", u"po:sfx", u"po:err",
                                 u"po:sign", u"po:div"}))
        return false;
    return entry.Tags.empty() || std::ranges::any_of(Split(entry.Tags), [](TextView tag) {
               return tag.starts_with(u"po:") && !tag.starts_with(u"po:loc");
           });
}

} // namespace

void GatherFrench(const SourceFolder& sources, Vocabulary& vocabulary)
{
    const Hunspell dictionary = sources.Dictionary("fr", vocabulary.ExtraStems());
    const DictionaryRules rules{
        .KeepsEntry =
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
    Grader grader(sources, sources.Usage({"fr_FR"}), vocabulary);
    GatherForms(dictionary, rules, grader);
}

} // namespace Pelko::LexiconBuilder
