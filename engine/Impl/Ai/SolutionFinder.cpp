#include "engine/Impl/Ai/SolutionFinder.h"

#include "engine/Impl/Ai/SolutionsGenerator.h"
#include "engine/Impl/Board/BoardConfig.h"
#include "engine/Impl/Board/PendingLettersValidation.h"

namespace Pelko::Impl::Engine::Ai {
namespace {

/// Finds the first moves: each word that the rack spells, in each place through the start cell. A path of the graph
/// is walked once however often the rack holds a letter, so no move comes twice.
struct AnagramsGenerator {
    const LexiconData& Data;
    RackCounts Rack;
    std::uint8_t Label;
    Engine::Direction Direction;
    std::vector<Solution>& Solutions;

    /// `word` runs from the last letter backwards.
    void Generate(const Edge& edge, CodedWord word, LetterMask left)
    {
        for (LetterMask rest = edge.Children & left; rest != 0; rest &= rest - 1) {
            const Letter letter = Letter::FirstOf(rest);
            const LetterMask stillLeft = Rack.Without(left, letter);
            if (const Edge& child = Data.Gaddag.Child(edge, letter.Bit()); child.Takes(stillLeft)) {
                Rack.Take(letter);
                Generate(child, word.Append(letter), stillLeft);
                Rack.PutBack(letter);
            }
        }
        for (LetterMask rest = edge.ValidLetters & left; rest != 0; rest &= rest - 1)
            AddWord(word.Append(Letter::FirstOf(rest)));
    }

    void AddWord(CodedWord word)
    {
        if (!Data.Lexicon.Contains(word.Reverse(), Label))
            return;
        for (int beyondStart = 0; beyondStart < word.Length(); ++beyondStart) {
            const auto last = BoardConfig::Start.Next(Direction, beyondStart);
            if (last && last->Next(Direction, 1 - word.Length()))
                Solutions.push_back({*last, Direction, word});
        }
    }
};

namespace SolutionsValidator {

/// Whether the rules would accept the move. The walks find no other, so this serves assertions only.
[[maybe_unused]] bool Validate(const Lexicon& lexicon, const Board& board, const Rack& rack, const Solution& solution,
                               std::uint8_t label)
{
    using namespace PendingLettersValidation;
    const auto letters = ValidatePending(rack, SolutionHelper::GetPendingRackLetters(solution, board, rack));
    return letters && PendingLettersValidation::Validate(board, *letters, lexicon, label).Status == Status::Ok;
}

} // namespace SolutionsValidator
} // namespace

SolutionList SolutionFinder::FindValidSolutions(const Board& board, const Rack& rack, std::uint8_t label,
                                                Platform::Random& random) const
{
    SolutionList solutions = lists_.Rent();
    if (board.IsEmpty()) {
        const auto direction = random.Next(2) == 0 ? Direction::Horizontal : Direction::Vertical;
        AnagramsGenerator anagrams{data_, RackCounts(rack), label, direction, *solutions};
        anagrams.Generate(data_.Gaddag.RootEdge(), CodedWord::Empty, anagrams.Rack.Letters());
    } else {
        SolutionsGenerator(data_, rack, label, *solutions).Generate(board);
    }
#ifdef PELKO_CHECKS_SOLUTIONS
    for (const Solution& solution : solutions)
        assert(SolutionsValidator::Validate(data_.Lexicon, board, rack, solution, label));
#endif
    return solutions;
}

} // namespace Pelko::Impl::Engine::Ai
