#pragma once

#include "tools/lexicon/sources/SourceFolder.h"

#include <cstdint>

namespace Pelko::LexiconBuilder {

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

/// Gives spellings their level by how often they, or else their stems, occur in print.
class Grader {
public:
    Grader(const SourceFolder& sources, Frequencies usage)
        : usage_(std::move(usage)), english_(sources.Usage({"en_US"}))
    {}

    std::uint8_t Level(TextView spelling, TextView stem, Kinship kinship) const;

    bool IsInUse(TextView spelling) const { return Rank(spelling) != Frequencies::Unranked; }

private:
    int Rank(TextView spelling) const;

    Frequencies usage_;
    Frequencies english_;
};

} // namespace Pelko::LexiconBuilder
