/*
 * Merges the word counts of several language models into one ranking. Counts become shares of
 * their own model before they are added up, so a large model does not outweigh a small one. Ranks
 * are given out once all models have been read.
 */
#include "tools/lexicon/sources/Frequencies.h"

#include <algorithm>

namespace Pelko::LexiconBuilder {

Frequencies::Frequencies(const std::vector<Platform::Path>& models, Capitals capitals) : capitals_(capitals)
{
    for (const Platform::Path& model : models) {
        const Text text = ReadText(model);
        std::vector<std::pair<TextView, double>> counts;
        double total = 0;
        for (const TextView line : Lines(text)) {
            const std::vector<TextView> fields = Split(line);
            // Skips whatever is not a count and a spelling; the check for digits also keeps `stod`
            // from meeting text.
            if (fields.size() != 2 || fields[0].find_first_not_of(u"0123456789") != TextView::npos)
                continue;
            counts.emplace_back(fields[1], std::stod(ToUtf8(fields[0])));
            total += counts.back().second;
        }
        // Needs the finished total, hence the second loop. A count of 30 in 1000, in one of two
        // models, adds 0.015.
        for (const auto& [spelling, count] : counts)
            usages_[Text(spelling)].Share += count / total / static_cast<double>(models.size());
    }

    std::vector<std::pair<double, TextView>> ranking;
    for (const auto& [spelling, usage] : usages_) {
        // The negative share sorts the most frequent first, and equal shares by spelling.
        if (IsLowerCase(spelling) || (capitals == Capitals::Ranked && IsCapitalised(spelling)))
            ranking.emplace_back(-usage.Share, spelling);
    }
    std::ranges::sort(ranking);
    for (const auto& [share, spelling] : ranking) {
        // The rank is the spelling's index in `ranking_`, so it must be set before the spelling is
        // appended.
        usages_.find(spelling)->second.Rank = static_cast<int>(ranking_.size());
        ranking_.emplace_back(spelling);
    }
}

bool Frequencies::IsMostlyName(TextView spelling) const
{
    // A spelling that never occurs in lower case needs a capitalised share above 3e-6; one with a
    // share of 1e-6 needs more than 2e-5. The spelling must not be empty.
    constexpr double CommonShare = 3e-6;
    constexpr double Dominance = 20;
    Text name(spelling);
    name.front() = ToUpper(name.front());
    return capitals_ == Capitals::Unranked && Share(name) > std::max(CommonShare, Dominance * Share(spelling));
}

int Frequencies::Rank(TextView spelling) const
{
    const auto found = usages_.find(spelling);
    // Spellings that were read but left out of the ranking give `Unranked` too.
    return found == usages_.end() ? Unranked : found->second.Rank;
}

double Frequencies::Share(TextView spelling) const
{
    const auto found = usages_.find(spelling);
    return found == usages_.end() ? 0 : found->second.Share;
}

} // namespace Pelko::LexiconBuilder
