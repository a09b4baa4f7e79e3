#pragma once

#include "tools/lexicon/Text.h"

#include <limits>

namespace Pelko::LexiconBuilder {

/// How often spellings occur in print, by exact case and accents.
class Frequencies {
public:
    static constexpr int Unranked = std::numeric_limits<int>::max();

    /// Whether capitalised spellings take part in the ranking. Outside German they are names.
    enum class Capitals { Ranked, Unranked };

    /// Reads the "COUNT SPELLING" lines of language models; each model weighs the same.
    Frequencies(const std::vector<Platform::Path>& models, Capitals capitals);

    /// 0 for the most frequent spelling.
    int Rank(TextView spelling) const;

    /// The spelling's part of all the text.
    double Share(TextView spelling) const;

    /// Whether the lower-case spelling is all but absent, and common with a capital that marks a name.
    bool IsMostlyName(TextView spelling) const;

    /// The ranked spellings, the most frequent first.
    const std::vector<Text>& Ranking() const { return ranking_; }

private:
    struct Usage {
        double Share = 0;
        int Rank = Unranked;
    };

    TextMap<Usage> usages_;
    std::vector<Text> ranking_;
    Capitals capitals_;
};

} // namespace Pelko::LexiconBuilder
