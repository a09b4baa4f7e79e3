/*
 * Turns an affix file and a dictionary file into lookup tables, then spells out an entry's word
 * forms from them on request. The affixes are read first, since they set the flag length and the
 * special flags by which the entries are read. Expand sends a stem through Apply, which finds
 * affix classes by flag, and sends the results through it again for further affixes. The tables
 * hold views into the two stored texts, which must therefore stay unchanged.
 */
#include "tools/lexicon/sources/Hunspell.h"

#include <algorithm>

namespace Pelko::LexiconBuilder {
namespace {

/// The text before and after the first of the separators.
std::pair<TextView, TextView> Cut(TextView text, TextView separators)
{
    const std::size_t at = text.find_first_of(separators);
    return {text.substr(0, at), at == TextView::npos ? TextView() : text.substr(at + 1)};
}

std::vector<TextView> ParseCondition(TextView text)
{
    // "[^aeiou]y" gives the sets "^aeiou" and "y". A dot becomes "^", a negated set without
    // letters, which any letter satisfies.
    std::vector<TextView> sets;
    while (!text.empty()) {
        if (text.front() == u'[') {
            const auto [set, rest] = Cut(text.substr(1), u"]");
            sets.push_back(set);
            text = rest;
        } else {
            sets.push_back(text.front() == u'.' ? u"^" : text.substr(0, 1));
            text.remove_prefix(1);
        }
    }
    return sets;
}

/// Reads "SFX flag strip add/flags condition tags", where "0" stands for nothing.
Hunspell::Affix ParseAffix(TextView line, const std::vector<TextView>& fields, bool combines)
{
    const auto orNothing = [](TextView text) { return text == u"0" ? TextView() : text; };
    const auto [add, flags] = Cut(fields[3], u"/");
    // The subtraction keeps the spaces between the tags, and needs `fields` to be views into
    // `line`.
    return {.Flag = fields[1],
            .Strip = orNothing(fields[2]),
            .Add = orNothing(add),
            .Flags = flags,
            .Tags = fields.size() > 5 ? line.substr(fields[5].data() - line.data()) : TextView(),
            .Condition = ParseCondition(fields.size() > 4 ? fields[4] : u"."),
            .Combines = combines};
}

bool Satisfies(TextView letters, const std::vector<TextView>& condition)
{
    // Also false if the lengths differ. The comparison flips the lookup for a negated set: 'b' is
    // not found in "^aeiou", so it passes.
    return std::ranges::equal(letters, condition, [](char16_t letter, TextView set) {
        return (set.find(letter) != TextView::npos) != set.starts_with(u'^');
    });
}

std::ptrdiff_t Growth(const Hunspell::Affix& affix)
{
    return std::ssize(affix.Add) - std::ssize(affix.Strip);
}

} // namespace

Hunspell::Hunspell(Text affixFile, Text dictionaryFile)
    : affixFile_(std::move(affixFile)), dictionaryFile_(std::move(dictionaryFile))
{
    ReadAffixes();
    ReadEntries();
}

void Hunspell::ReadAffixes()
{
    bool combines = false;
    for (const TextView line : Lines(affixFile_)) {
        const std::vector<TextView> fields = Split(line);
        if (fields.size() < 2)
            continue;
        const TextView keyword = fields[0];
        if (keyword == u"SET" && fields[1] != u"UTF-8") {
            throw Platform::FormatException("The hunspell dictionary is not in UTF-8.");
        } else if (keyword == u"FLAG") {
            flagLength_ = fields[1] == u"long" ? 2 : 1;
        } else if (keyword == u"NEEDAFFIX") {
            needsAffix_ = fields[1];
        } else if (keyword == u"ONLYINCOMPOUND") {
            onlyInCompound_ = fields[1];
        } else if (keyword == u"FORBIDDENWORD") {
            forbidden_ = fields[1];
        } else if ((keyword == u"PFX" || keyword == u"SFX") && fields.size() >= 4) {
            // The first line with a flag is its heading, and only there does try_emplace insert.
            // Later lines find the class and are read as affixes.
            const auto [affixes, isHeading] = (keyword == u"PFX" ? prefixes_ : suffixes_).try_emplace(fields[1]);
            if (isHeading) {
                combines = fields[2] == u"Y";
                continue;
            }
            Affix affix = ParseAffix(line, fields, combines);
            // This uses the flag length and the compound flag as read so far, so their lines have
            // to stand above the affixes.
            if ((affix.Add.empty() || IsLowerCase(affix.Add)) && !HasFlag(affix.Flags, onlyInCompound_))
                affixes->second.push_back(std::move(affix));
        }
    }
    // Apply stops at the first affix that adds too much, so it needs this order.
    for (AffixClasses* classes : {&prefixes_, &suffixes_}) {
        for (auto& [flag, affixes] : *classes)
            std::ranges::sort(affixes, {}, Growth);
    }
}

void Hunspell::ReadEntries()
{
    for (const TextView line : Lines(dictionaryFile_)) {
        const auto [word, tags] = Cut(line, u" \t");
        const auto [stem, flags] = Cut(word, u"/");
        // A stem of several words, such as "ad hoc", would otherwise pass for its first.
        const bool isPhrase = line.substr(word.size()).starts_with(u' ') && !tags.empty() && !Contains(tags, u":");
        // Kept rather than dropped, since affixes on another stem can build the same spelling,
        // which Expand must hold back.
        if (HasFlag(flags, forbidden_))
            forbiddenWords_.insert(stem);
        else if (!stem.empty() && !isPhrase)
            entries_.push_back({stem, flags, tags});
    }
}

bool Hunspell::HasFlag(TextView flags, TextView flag) const
{
    // Steps by whole flags: at length 2, "AaBb" holds "Aa" and "Bb" but not "aB". An empty `flag`
    // matches nothing.
    for (std::size_t i = 0; i < flags.size(); i += flagLength_) {
        if (flags.substr(i, flagLength_) == flag)
            return true;
    }
    return false;
}

template <typename TVisitor>
void Hunspell::Apply(End end, TextView word, TextView flags, std::size_t maximumLength, const TVisitor& visit) const
{
    const bool atFront = end == End::Front;
    const AffixClasses& classes = atFront ? prefixes_ : suffixes_;
    const auto edge = [&](std::size_t length) { return word.substr(atFront ? 0 : word.size() - length, length); };
    // Negative if the word is already too long: 9 letters with a maximum of 7 leave -2, so only
    // affixes that take away two or more are tried.
    const std::ptrdiff_t room = static_cast<std::ptrdiff_t>(maximumLength) - std::ssize(word);

    Text result;
    for (std::size_t i = 0; i < flags.size(); i += flagLength_) {
        const auto found = classes.find(flags.substr(i, flagLength_));
        if (found == classes.end())
            continue;
        for (const Affix& affix : found->second) {
            if (Growth(affix) > room)
                break;
            // The lengths come first, because `edge` must not be asked for more than the word has.
            // The condition is tested before stripping: "city" meets "[^aeiou]y", loses "y", gains
            // "ies" and becomes "cities".
            if (std::max(affix.Strip.size(), affix.Condition.size()) > word.size() ||
                edge(affix.Strip.size()) != affix.Strip || !Satisfies(edge(affix.Condition.size()), affix.Condition))
                continue;
            result = word;
            result.replace(atFront ? 0 : word.size() - affix.Strip.size(), affix.Strip.size(), affix.Add);
            // The next affix overwrites `result`, so a visitor that keeps the spelling must copy
            // it.
            visit(affix, TextView(result));
        }
    }
}

void Hunspell::Expand(const Entry& entry, std::size_t maximumLength, const Visitor& visit) const
{
    if (HasFlag(entry.Flags, onlyInCompound_))
        return;

    // `lastFlags` belong to the last affix, or to the bare stem. A form that still needs an affix
    // is held back here, yet can be built upon.
    const auto offer = [&](const Form& form, TextView lastFlags) {
        if (form.Spelling.size() <= maximumLength && !HasFlag(lastFlags, needsAffix_) &&
            !forbiddenWords_.contains(form.Spelling))
            visit(form);
    };
    const auto offerWithSuffixes = [&](TextView word, TextView flags, const Affix* prefix) {
        Apply(End::Back, word, flags, maximumLength, [&](const Affix& first, TextView once) {
            if (prefix && !first.Combines)
                return;
            offer({once, prefix, &first}, first.Flags);
            Apply(End::Back, once, first.Flags, maximumLength,
                  [&](const Affix& second, TextView twice) { offer({twice, prefix, &first, &second}, second.Flags); });
        });
    };

    offer({entry.Stem}, entry.Flags);
    offerWithSuffixes(entry.Stem, entry.Flags, nullptr);

    // A suffix may take back some of the length that the prefix adds.
    constexpr std::size_t Slack = 2;
    // With a maximum of 8, a prefix may make a word of 9 letters, which `offer` refuses but a
    // suffix that takes one away brings back to 8.
    Apply(End::Front, entry.Stem, entry.Flags, maximumLength + Slack, [&](const Affix& prefix, TextView word) {
        offer({word, &prefix}, prefix.Flags);
        // Suffixes named by the prefix itself need only their own `Combines`; those of the stem
        // need the prefix's as well.
        offerWithSuffixes(word, prefix.Flags, &prefix);
        if (prefix.Combines)
            offerWithSuffixes(word, entry.Flags, &prefix);
    });
}

} // namespace Pelko::LexiconBuilder
