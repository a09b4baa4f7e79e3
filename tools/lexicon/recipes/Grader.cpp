#include "tools/lexicon/recipes/Grader.h"

#include "tools/lexicon/LeveledWord.h"

namespace Pelko::LexiconBuilder {
namespace {

constexpr int ParticleRanks = 100;
constexpr int EverydayRanks = 6'000;
constexpr int FamiliarRanks = 14'000;

/// A short form that is never met in print looks like chance on the board, however common its stem.
constexpr std::size_t ShortestRecognisable = 4;

} // namespace

Kinship KinshipOf(const Hunspell::Form& form)
{
    if (form.Prefix || form.SecondSuffix)
        return Kinship::Remote;
    return !form.Suffix || form.Suffix->Add.size() <= 2 ? Kinship::Close : Kinship::Inflected;
}

int Grader::Rank(TextView spelling) const
{
    // Every language's texts quote English titles, which says nothing about a native word of the same spelling.
    constexpr double QuotedRatio = 12;
    const int rank = usage_.Rank(spelling);
    const bool isQuoted = rank > EverydayRanks / 6 && english_.Share(spelling) > QuotedRatio * usage_.Share(spelling);
    return isQuoted ? std::max(rank, FamiliarRanks) : rank;
}

std::uint8_t Grader::Level(TextView spelling, TextView stem, Kinship kinship) const
{
    const int rank = Rank(spelling);
    if (rank < EverydayRanks)
        return Levels::Everyday;
    if (rank < FamiliarRanks)
        return Levels::Familiar;

    // The most frequent stems owe their rank to a particle, not to the noun that is spelled like it.
    const int stemRank = Rank(stem);
    const bool hasEverydayStem = stemRank >= ParticleRanks && stemRank < EverydayRanks;
    if (rank != Frequencies::Unranked)
        return hasEverydayStem && kinship != Kinship::Remote ? Levels::Familiar : Levels::Uncommon;
    if (stemRank == Frequencies::Unranked || kinship == Kinship::Remote)
        return Levels::Obscure;
    const bool isObvious = hasEverydayStem && kinship == Kinship::Close && spelling.size() >= ShortestRecognisable;
    return isObvious ? Levels::Familiar : Levels::Uncommon;
}

} // namespace Pelko::LexiconBuilder
