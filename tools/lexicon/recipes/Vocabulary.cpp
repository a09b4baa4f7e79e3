/*
 * Collects words in folded form, each with the lowest level offered for it, and applies the
 * hand-kept lists when the finished list is asked for. Forms of offensive stems are remembered as
 * they are offered, and words are judged offensive only at the end. `Words` therefore has to come
 * after the last `Add`.
 */
#include "tools/lexicon/recipes/Vocabulary.h"

#include "tools/lexicon/recipes/Folding.h"

#include <algorithm>

namespace Pelko::LexiconBuilder {
namespace {

// Strips the signs of one decimal place after another; a numeral leaves nothing over. "XIV" loses
// "X", then "IV". "MIX" counts as a numeral too, as "M" and "IX". The dashes fill the places of
// signs that the thousands lack.
bool IsRomanNumeral(TextView word)
{
    const auto skip = [&word](TextView prefix) {
        const bool found = word.starts_with(prefix);
        word.remove_prefix(found ? prefix.size() : 0);
        return found;
    };
    // The signs for one, five and ten of each decimal place.
    for (const TextView place : {u"M--", u"CDM", u"XLC", u"IVX"}) {
        // Nine and four must be tried before the single signs: taking "I" from "IX" first would
        // leave "X" over.
        if (skip(Text{place[0], place[2]}) || skip(place.substr(0, 2)))
            continue;
        // An optional five and up to three ones: "VIII" is used up, "IIII" is not.
        skip(place.substr(1, 1));
        for (int ones = 0; ones < 3; ++ones)
            skip(place.substr(0, 1));
    }
    return word.empty();
}

/// The sources' two-letter words are mostly symbols, and words without a vowel mostly abbreviations. The real ones
/// are kept by hand.
bool IsPlausible(TextView word)
{
    // Expects a folded word, in capitals. Words from the hand-kept lists skip this test, because
    // `Words` enters them directly.
    return word.size() > ShortestWord && word.size() <= LongestWord &&
           word.find_first_of(u"AEIOUYÄÖÜ") != TextView::npos && !IsRomanNumeral(word);
}

/// `pattern` ends in '*', and may start with one.
bool Matches(TextView word, TextView pattern)
{
    pattern.remove_suffix(1);
    // "*AB*" matches "AB" anywhere in the word, "AB*" only at its start.
    return pattern.starts_with(u'*') ? Contains(word, pattern.substr(1)) : word.starts_with(pattern);
}

} // namespace

// The sets are built from `lists_`, not from the parameter, which has been moved from by then.
// `lists_` must stay declared ahead of them.
Vocabulary::Vocabulary(Language language, HandLists lists)
    : charset_(Impl::Engine::Charsets::FromLanguage(language)),
      lists_(std::move(lists)),
      deniedStems_(lists_.DeniedStems.begin(), lists_.DeniedStems.end()),
      offensiveStems_(lists_.OffensiveStems.begin(), lists_.OffensiveStems.end()),
      harmlessWords_(lists_.Harmless.begin(), lists_.Harmless.end())
{
    // This marks the bare stem even if no source offers it. `IsOffensiveStem` looks stems up in
    // lower case, so the list must hold them that way.
    for (const Text& stem : lists_.OffensiveStems) {
        if (const std::optional<Text> word = Fold(stem, charset_))
            offensiveWords_.insert(*word);
    }
    // Patterns are not folded, so they have to be written as folded words are.
    for (const Text& pattern : lists_.OffensivePatterns) {
        if (pattern.ends_with(u'*'))
            offensivePatterns_.push_back(pattern);
        else
            offensiveWords_.insert(pattern);
    }
}

void Vocabulary::Add(TextView spelling, TextView stem, std::uint8_t level)
{
    const std::optional<Text> word = Fold(spelling, charset_);
    if (!word || deniedStems_.contains(stem))
        return;
    // Comes before the test for plausibility, so that a form dropped there is still marked if a
    // hand-kept list brings it in.
    if (IsOffensiveStem(stem))
        offensiveWords_.insert(*word);
    if (IsPlausible(*word)) {
        std::uint8_t& lowest = levels_.try_emplace(*word, level).first->second;
        lowest = std::min(lowest, level);
    }
}

bool Vocabulary::Has(TextView spelling) const
{
    const std::optional<Text> word = Fold(spelling, charset_);
    return word && levels_.contains(*word);
}

// The harmless list overrules both the exact words and the patterns.
bool Vocabulary::IsOffensive(TextView word) const
{
    const auto matches = [word](TextView pattern) { return Matches(word, pattern); };
    return (offensiveWords_.contains(word) || std::ranges::any_of(offensivePatterns_, matches)) &&
           !harmlessWords_.contains(word);
}

std::vector<LeveledWord> Vocabulary::Words() const
{
    // Works on a copy, which leaves the gathered levels as they were. Denied words go first, so a
    // word that is both denied and listed with a level comes back.
    TextMap<std::uint8_t> levels = levels_;
    for (const Text& word : lists_.Denied)
        levels.erase(word);
    // Later lists overwrite earlier ones: a word in both `Obscure` and `Everyday` ends up as
    // everyday.
    for (const auto& [list, level] :
         {std::pair{&lists_.Obscure, Levels::Obscure}, std::pair{&lists_.Uncommon, Levels::Uncommon},
          std::pair{&lists_.Familiar, Levels::Familiar}, std::pair{&lists_.Everyday, Levels::Everyday}}) {
        for (const Text& word : *list)
            levels[word] = level;
    }

    std::vector<LeveledWord> words;
    words.reserve(levels.size());
    for (const auto& [word, level] : levels)
        words.push_back({ToUtf8(word), IsOffensive(word) ? Levels::Offensive : level});
    std::ranges::sort(words);
    return words;
}

} // namespace Pelko::LexiconBuilder
