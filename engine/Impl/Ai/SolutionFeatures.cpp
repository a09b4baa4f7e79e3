#include "engine/Impl/Ai/SolutionFeatures.h"

#include "engine/Impl/Board/BoardConfig.h"
#include "engine/Impl/Board/BoardHelper.h"

namespace Pelko::Impl::Engine::Ai {
namespace {

void CountLaidLetter(SolutionFeatures& features, Position position)
{
    const CellType type = BoardConfig::TypeOf(position);
    ++features.Points;
    features.Bonus += type == CellType::Bonus;
    features.Reset |= type == CellType::Reset;
    features.PrefixEdges += position.X == 0 || position.Y == 0;
    features.SuffixEdges += position.X == BoardSize - 1 || position.Y == BoardSize - 1;
}

SolutionFeatures Complete(SolutionFeatures features, int stolen, Score moverScore)
{
    features.Stolen = stolen;
    features.Points += stolen + (features.Reset ? features.Bonus + moverScore.Bonus : 0);
    features.Win = features.Points + moverScore.Points >= Pelko::Engine::WinningPoints;
    features.Edges = features.PrefixEdges + features.SuffixEdges;
    return features;
}

/// The letters of another owner in the run that starts beside a cell. `stride` is the step between cell indices, and
/// `room` the number of cells up to the edge.
int CountForeign(const Board& board, int index, int stride, int room, CellOwner owner)
{
    int count = 0;
    for (; room > 0 && board.Cells[index += stride].HasLetter(); --room)
        count += board.Cells[index].Owner() != owner;
    return count;
}

} // namespace

double SolutionFeaturesWeights::ComputeScore(SolutionFeatures features) const
{
    return Points * features.Points + Stolen * features.Stolen + Bonus * features.Bonus + (features.Reset ? Reset : 0) +
           (features.Win ? Win : 0) + Edges * features.Edges + PrefixEdges * features.PrefixEdges +
           SuffixEdges * features.SuffixEdges;
}

// A legal move steals along its word and across each letter that it lays, and these runs share no cell. So the
// look-ahead, which rates moves by the hundred thousand, can count them without playing on a copy of the board.
SolutionFeatures SolutionFeaturesHelper::ComputeFeatures(const Solution& solution, const GameState& state)
{
    const CellOwner owner = state.MoverOwner();
    const int acrossStride = solution.Direction == Direction::Horizontal ? BoardSize : 1;
    const int line = solution.Position.Along(Across(solution.Direction));

    SolutionFeatures features;
    int stolen = 0;
    for (int i = 0; i < solution.Letters.Length(); ++i) {
        const Position position = solution.PositionOf(i);
        if (const Cell cell = state.Board[position]; cell.HasLetter()) {
            stolen += cell.Owner() != owner;
            continue;
        }
        CountLaidLetter(features, position);
        stolen += CountForeign(state.Board, position.Index(), -acrossStride, line, owner) +
                  CountForeign(state.Board, position.Index(), acrossStride, BoardSize - 1 - line, owner);
    }
    return Complete(features, stolen, state.MoverScore());
}

SolutionFeatures SolutionFeaturesHelper::ComputeFeatures(std::span<const PendingLetter> letters, const GameState& state)
{
    SolutionFeatures features;
    for (const PendingLetter letter : letters)
        CountLaidLetter(features, letter.Position);
    Board board = state.Board;
    return Complete(features, BoardHelper::AddLettersAndGetStolenLetters(board, letters, state.MoverOwner()),
                    state.MoverScore());
}

} // namespace Pelko::Impl::Engine::Ai
