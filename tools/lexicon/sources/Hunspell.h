#pragma once

#include "tools/lexicon/Text.h"

#include <functional>
#include <unordered_map>

namespace Pelko::LexiconBuilder {

/// Spells out the words of a hunspell dictionary in UTF-8: a stem with at most one prefix and two suffixes.
/// It makes no compounds, and ignores every affix that adds anything but lower-case letters.
class Hunspell {
public:
    /// One line of the dictionary file.
    struct Entry {
        TextView Stem;
        TextView Flags;
        /// What follows the stem on its line, such as the part of speech.
        TextView Tags;
    };

    /// One line of the affix file.
    struct Affix {
        TextView Flag;
        TextView Strip;
        TextView Add;
        TextView Flags;
        TextView Tags;
        /// A set of letters for each position; a set that starts with '^' is negated.
        std::vector<TextView> Condition;
        /// Whether it combines with an affix of the other end.
        bool Combines = false;
    };

    struct Form {
        TextView Spelling;
        const Affix* Prefix = nullptr;
        const Affix* Suffix = nullptr;
        const Affix* SecondSuffix = nullptr;
    };

    using Visitor = std::function<void(const Form&)>;

    Hunspell(Text affixFile, Text dictionaryFile);
    Hunspell(const Hunspell&) = delete;
    Hunspell& operator=(const Hunspell&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }

    /// `flag` is two characters long in a dictionary with "FLAG long".
    bool HasFlag(TextView flags, TextView flag) const;

    /// Visits the entry's forms of at most `maximumLength` letters, some of them more than once.
    void Expand(const Entry& entry, std::size_t maximumLength, const Visitor& visit) const;

private:
    /// By flag, each class with the affixes that lengthen a word least in front.
    using AffixClasses = std::unordered_map<TextView, std::vector<Affix>>;
    enum class End { Front, Back };

    void ReadAffixes();
    void ReadEntries();

    template <typename TVisitor>
    void Apply(End end, TextView word, TextView flags, std::size_t maximumLength, const TVisitor& visit) const;

    // Every view of this class points into these two.
    Text affixFile_;
    Text dictionaryFile_;

    std::size_t flagLength_ = 1;
    TextView needsAffix_;
    TextView onlyInCompound_;
    TextView forbidden_;
    AffixClasses prefixes_;
    AffixClasses suffixes_;
    std::vector<Entry> entries_;
    std::unordered_set<TextView> forbiddenWords_;
};

} // namespace Pelko::LexiconBuilder
