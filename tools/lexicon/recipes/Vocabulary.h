#pragma once

#include "engine/Impl/Letters/Charset.h"
#include "tools/lexicon/recipes/HandLists.h"

namespace Pelko::LexiconBuilder {

/// Gathers the spellings that a language's sources offer, and gives the hand-kept lists the last word on them.
class Vocabulary {
public:
    Vocabulary(Language language, HandLists lists);

    /// Offers a form of `stem`. It is dropped if it cannot be played; spellings that fold together take the lowest
    /// level.
    void Add(TextView spelling, TextView stem, std::uint8_t level);

    /// Whether a spelling that folds to the same word was taken.
    bool Has(TextView spelling) const;

    /// The entries that the language's hunspell dictionary lacks.
    const std::vector<Text>& ExtraStems() const { return lists_.Stems; }

    bool IsOffensiveStem(TextView stem) const { return offensiveStems_.contains(ToLower(stem)); }

    /// The finished list, sorted.
    std::vector<LeveledWord> Words() const;

private:
    bool IsOffensive(TextView word) const;

    const Impl::Engine::Charset& charset_;
    HandLists lists_;
    TextSet deniedStems_;
    TextSet offensiveStems_;
    TextSet offensiveWords_;
    std::vector<Text> offensivePatterns_;
    TextSet harmlessWords_;
    TextMap<std::uint8_t> levels_;
};

} // namespace Pelko::LexiconBuilder
