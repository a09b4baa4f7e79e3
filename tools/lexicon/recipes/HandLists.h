#pragma once

#include "tools/lexicon/DataFiles.h"

namespace Pelko::LexiconBuilder {

/// What we keep by hand for one language; assets/words/README.md explains each list.
struct HandLists {
    /// Reads words under headings such as "[deny]"; '#' starts a comment.
    /// Throws `FormatException` for an unknown heading, a word under none, or a malformed tile count.
    static HandLists Parse(TextView text);

    Bag FullBag;
    std::vector<Text> Everyday;
    std::vector<Text> Familiar;
    std::vector<Text> Uncommon;
    std::vector<Text> Obscure;
    std::vector<Text> Stems;
    std::vector<Text> Denied;
    std::vector<Text> DeniedStems;
    std::vector<Text> OffensiveStems;
    std::vector<Text> OffensivePatterns;
    std::vector<Text> Harmless;
};

} // namespace Pelko::LexiconBuilder
