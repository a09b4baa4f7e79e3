/*
 * Grades English words by the size of the word list that they come from, corrected by their rank
 * in print. Words that are not plain lower case or are too long for the board are dropped, and the
 * rest go to the vocabulary with the stem found by `StemOf`.
 */
#include "tools/lexicon/recipes/Recipes.h"

namespace Pelko::LexiconBuilder {
namespace {

/// Larger lists hold names in lower case.
constexpr int LargestSize = 70;

std::uint8_t LevelOf(int size, int rank)
{
    // The sizes were fixed long ago; print knows which words have become common since.
    constexpr int CommonRanks = 8'000;
    if (size <= 20)
        return Levels::Everyday;
    // A word of size 50 is familiar at rank 7,999 but uncommon at rank 8,000.
    if (size <= 35 || (size <= 50 && rank < CommonRanks))
        return Levels::Familiar;
    return size <= 50 ? Levels::Uncommon : Levels::Obscure;
}

/// The offensive stem that `word` inflects, or else the word: the lists do not tell stems.
Text StemOf(TextView word, const Vocabulary& vocabulary)
{
    for (const TextView ending : {u"s", u"es", u"ed", u"er", u"ers", u"ing", u"ings", u"y", u"ies", u"ier", u"iest"}) {
        if (word.size() <= ending.size() || !word.ends_with(ending))
            continue;
        const Text root(word.substr(0, word.size() - ending.size()));
        std::vector<Text> stems{root};
        // Restores what the ending replaced: "parties" without "ies" gives "part" and then
        // "party", and "baking" gives "bak" and then "bake".
        if (ending != u"s")
            stems.push_back(root + (ending.starts_with(u"ie") ? u'y' : u'e'));
        // Undoes a doubled consonant, as in "hopping", "hopp", "hop". The length test above keeps
        // `root` from being empty, which `back` relies on.
        if (ending != u"s" && root.ends_with(Text(2, root.back())))
            stems.push_back(root.substr(0, root.size() - 1));
        for (const Text& stem : stems) {
            if (vocabulary.IsOffensiveStem(stem))
                return stem;
        }
    }
    return Text(word);
}

} // namespace

void GatherEnglish(const SourceFolder& sources, Vocabulary& vocabulary)
{
    const Frequencies usage = sources.Usage({"en_US", "en_GB"});
    const auto add = [&](const std::vector<std::string>& categories, std::uint8_t lowestLevel) {
        for (const auto& [word, size] : sources.Scowl(categories, LargestSize)) {
            if (!IsLowerCase(word) || word.size() > LongestWord)
                continue;
            // Higher levels are rarer, so the maximum keeps a variant from ranking as common: a
            // size of 20 alone gives 1, but 3 in the `variant_1` lists.
            const std::uint8_t level = std::max(lowestLevel, LevelOf(size, usage.Rank(word)));
            // Names are weeded out at the obscure level alone; a more common word stays even if
            // print mostly uses it as a name.
            if (level != Levels::Obscure || !usage.IsMostlyName(word))
                vocabulary.Add(word, StemOf(word, vocabulary), level);
        }
    };
    add({"english-words", "american-words", "british-words", "british_z-words"}, Levels::Everyday);
    add({"variant_1-words", "british_variant_1-words"}, Levels::Uncommon);
    add({"variant_2-words", "british_variant_2-words"}, Levels::Obscure);
}

} // namespace Pelko::LexiconBuilder
