#pragma once

#include "tools/lexicon/recipes/Grader.h"

namespace Pelko::LexiconBuilder {

/// What a language that capitalises only names makes of its hunspell dictionary.
struct DictionaryRules {
    std::function<bool(const Hunspell::Entry&)> KeepsEntry = [](const auto&) { return true; };
    std::function<bool(const Hunspell::Entry&, const Hunspell::Form&)> KeepsForm = [](const auto&, const auto&) {
        return true;
    };
    /// Whether the suffix makes a form that is seldom met.
    std::function<bool(const Hunspell::Affix&)> IsRemote;
};

/// Gives the grader the forms of the lower-case entries.
void GatherForms(const Hunspell& dictionary, const DictionaryRules& rules, Grader& grader);

/// Whether there is an affix and its flag is one of `flags`.
inline bool IsOfClass(const Hunspell::Affix* affix, TextView flags)
{
    return affix && Contains(flags, affix->Flag);
}

} // namespace Pelko::LexiconBuilder
