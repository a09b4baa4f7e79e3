#pragma once

#include "tools/lexicon/recipes/Vocabulary.h"
#include "tools/lexicon/sources/SourceFolder.h"

namespace Pelko::LexiconBuilder {

/// Shorter words that only a plain list or print offers are mostly abbreviations and dialect.
inline constexpr std::size_t ShortestListedWord = 5;

/// How readily someone who knows a stem thinks of one of its forms.
enum class Kinship {
    /// The plural, the feminine, the present tense.
    Close,
    Inflected,
    /// Grammatical but seldom met: a verb with pronouns attached, a literary tense, a stem with any prefix.
    Remote
};

/// The kinship that shows in the affixes alone.
Kinship KinshipOf(const Hunspell::Form& form);

/// Passes spellings on to a vocabulary, with a level by how often they, or else their stems, occur in print.
class Grader {
public:
    Grader(const SourceFolder& sources, Frequencies usage, Vocabulary& vocabulary)
        : usage_(std::move(usage)), english_(sources.Usage({"en_US"})), vocabulary_(vocabulary)
    {}

    /// A word for which print gives no support gets `fallbackLevel`, or is dropped if players would take it for a name.
    void Add(TextView spelling, TextView stem, Kinship kinship, std::uint8_t fallbackLevel = Levels::Obscure);
    void Add(TextView spelling) { Add(spelling, spelling, Kinship::Close); }

    bool IsInUse(TextView spelling) const { return usage_.Rank(spelling) != Frequencies::Unranked; }
    bool IsFamiliar(TextView spelling) const;

    /// The spellings in print that are too long for abbreviations and are not quoted from English.
    std::vector<Text> PrintedWords() const;

private:
    std::uint8_t Level(TextView spelling, TextView stem, Kinship kinship) const;
    bool LooksLikeName(TextView spelling, TextView stem) const;
    bool IsQuoted(TextView spelling) const;
    int Rank(TextView spelling) const;

    Frequencies usage_;
    Frequencies english_;
    Vocabulary& vocabulary_;
};

} // namespace Pelko::LexiconBuilder
