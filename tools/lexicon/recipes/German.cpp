/*
 * Collects German words from a spelling dictionary, a word list and a glossary, and lets the
 * `Grader` set their levels. Nouns are capitalised just as names are, so `NounJudge` has to part
 * them. The dictionary goes first, because the forms seen there decide what the word list may
 * still add.
 */
#include "tools/lexicon/recipes/Grader.h"
#include "tools/lexicon/recipes/Recipes.h"
#include "tools/lexicon/sources/GermanGlossary.h"

namespace Pelko::LexiconBuilder {
namespace {

using Entry = Hunspell::Entry;

/// Tells nouns from names, which the spelling dictionary does not.
class NounJudge {
public:
    NounJudge(const SourceFolder& sources, const Hunspell& dictionary, const GermanGlossary& glossary)
        : glossary_(glossary), englishNames_(sources.EnglishNames())
    {
        constexpr TextView EndsCompound = u"z";
        for (const Entry& entry : dictionary.Entries()) {
            // The set keeps views, so the text behind the entries must outlive the judge, as must
            // the glossary that it refers to.
            if (dictionary.HasFlag(entry.Flags, EndsCompound))
                compoundEnds_.insert(entry.Stem);
        }
    }

    bool IsNoun(const Entry& entry) const
    {
        // Nouns are looked up before names, so a stem that the glossary has as both counts as a
        // noun.
        if (glossary_.Nouns.contains(entry.Stem))
            return true;
        if (glossary_.Names.contains(entry.Stem))
            return false;
        // A name takes no ending but the genitive "s", and seldom ends a compound.
        constexpr TextView NounEndings = u"PNEFpqJ";
        // One of these flags is enough. Failing that, the lower-case stem must be able to end a
        // compound and must not be an English name.
        return entry.Flags.find_first_of(NounEndings) != TextView::npos ||
               (compoundEnds_.contains(ToLower(entry.Stem)) && !englishNames_.contains(entry.Stem));
    }

private:
    const GermanGlossary& glossary_;
    TextMap<int> englishNames_;
    std::unordered_set<TextView> compoundEnds_;
};

} // namespace

void GatherGerman(const SourceFolder& sources, Vocabulary& vocabulary)
{
    const Hunspell dictionary = sources.Dictionary("de_DE", vocabulary.ExtraStems());
    const GermanGlossary glossary = GermanGlossary::Parse(sources.GermanEnglishDictionary());
    const NounJudge judge(sources, dictionary, glossary);
    Grader grader(sources, sources.Usage({"de_DE"}, Frequencies::Capitals::Ranked), vocabulary);
    const auto add = [&](TextView spelling, TextView stem, Kinship kinship) {
        // Drops spellings with capitals past the first letter, such as abbreviations, and those
        // with hyphens.
        if (IsLowerCase(spelling) || IsCapitalised(spelling))
            grader.Add(spelling, stem, kinship);
    };

    TextSet judged;
    for (const Entry& entry : dictionary.Entries()) {
        const bool isWord = IsLowerCase(entry.Stem) || judge.IsNoun(entry);
        dictionary.Expand(entry, LongestWord, [&](const Hunspell::Form& form) {
            // Forms of rejected entries are recorded too; otherwise the word list below would
            // bring the names back.
            judged.emplace(form.Spelling);
            if (isWord)
                add(form.Spelling, entry.Stem, KinshipOf(form));
        });
    }

    // The spelling dictionary leaves most compounds to its rules; these lists spell out those in use.
    for (const Text& word : sources.WordList("ngerman")) {
        // A word from a list is its own stem, so an unranked one finds no support there:
        // `Grader::Level` calls it obscure, and it is dropped if it looks like a name.
        if (word.size() >= ShortestListedWord && !judged.contains(word) && !glossary.Names.contains(word))
            add(word, word, Kinship::Close);
    }
    for (const TextSet* words : {&glossary.Nouns, &glossary.OtherWords}) {
        for (const Text& word : *words) {
            // A general noun may be one letter shorter than the other words.
            if (word.size() >= ShortestListedWord - (glossary.GeneralNouns.contains(word) ? 1 : 0))
                add(word, word, Kinship::Close);
        }
    }
}

} // namespace Pelko::LexiconBuilder
