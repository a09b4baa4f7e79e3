#include "tools/lexicon/recipes/Grader.h"

namespace Pelko::LexiconBuilder {
namespace {

constexpr int ParticleRanks = 100;
constexpr int CoreRanks = 1'000;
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

void Grader::Add(TextView spelling, TextView stem, Kinship kinship, std::uint8_t fallbackLevel)
{
    if (spelling.size() < ShortestWord || spelling.size() > LongestWord)
        return;
    if (const std::uint8_t level = Level(spelling, stem, kinship); level != Levels::Obscure)
        vocabulary_.Add(spelling, stem, level);
    else if (!LooksLikeName(spelling, stem))
        vocabulary_.Add(spelling, stem, fallbackLevel);
}

bool Grader::LooksLikeName(TextView spelling, TextView stem) const
{
    return IsLowerCase(spelling) &&
           (usage_.IsMostlyName(spelling) || (!IsInUse(stem) && english_.IsMostlyName(spelling)));
}

bool Grader::IsFamiliar(TextView spelling) const
{
    return Rank(spelling) < FamiliarRanks;
}

std::vector<Text> Grader::PrintedWords() const
{

    std::vector<Text> words;
    for (const Text& spelling : usage_.Ranking()) {
        if (spelling.size() >= ShortestListedWord && !IsQuoted(spelling) && !usage_.IsMostlyName(spelling))
            words.push_back(spelling);
    }
    return words;
}

/// Every language's texts quote English titles, which says nothing about a native word of the same spelling.
bool Grader::IsQuoted(TextView spelling) const
{
    constexpr double QuotedRatio = 8;
    return usage_.Rank(spelling) >= CoreRanks && english_.Share(spelling) > QuotedRatio * usage_.Share(spelling);
}

int Grader::Rank(TextView spelling) const
{
    const int rank = usage_.Rank(spelling);
    return rank < FamiliarRanks && IsQuoted(spelling) ? FamiliarRanks : rank;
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
