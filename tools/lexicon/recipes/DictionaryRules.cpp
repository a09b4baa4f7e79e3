/*
 * Expands the lower-case entries that the rules keep and passes the remaining forms to the grader.
 */
#include "tools/lexicon/recipes/DictionaryRules.h"

namespace Pelko::LexiconBuilder {

void GatherForms(const Hunspell& dictionary, const DictionaryRules& rules, Grader& grader)
{
    for (const Hunspell::Entry& entry : dictionary.Entries()) {
        if (!IsLowerCase(entry.Stem) || !rules.KeepsEntry(entry))
            continue;
        dictionary.Expand(entry, LongestWord, [&](const Hunspell::Form& form) {
            if (!rules.KeepsForm(entry, form))
                return;
            // `IsRemote` has no default, so a recipe must set it before a form with a suffix
            // arrives here.
            const Kinship kinship = form.Suffix && rules.IsRemote(*form.Suffix) ? Kinship::Remote : KinshipOf(form);
            grader.Add(form.Spelling, entry.Stem, kinship);
        });
    }
}

} // namespace Pelko::LexiconBuilder
