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

namespace {

// The counters of `SolutionRater`, one byte each. A word has at most nine letters, each of which steals at most eight,
// so no counter overflows into the next.
enum Counter { Laid, Stars, Vortices, PrefixEdges, SuffixEdges, Stolen };

constexpr std::uint64_t One(Counter counter)
{
    return std::uint64_t{1} << 8 * counter;
}

constexpr std::uint8_t CountOf(std::uint64_t counters, Counter counter)
{
    return static_cast<std::uint8_t>(counters >> 8 * counter);
}

} // namespace

SolutionRater::SolutionRater(const GameState& state) : moverScore_(state.MoverScore())
{
    const CellOwner owner = state.MoverOwner();
    for (const Direction direction : {Direction::Horizontal, Direction::Vertical}) {
        const int acrossStride = direction == Direction::Horizontal ? BoardSize : 1;
        auto& cells = cells_[static_cast<int>(direction)];
        for (int index = 0; index < CellCount; ++index) {
            const Position position = Position::At(index % BoardSize, index / BoardSize);
            if (const Cell cell = state.Board.Cells[index]; cell.HasLetter()) {
                cells[index] = cell.Owner() != owner ? One(Stolen) : 0;
                continue;
            }
            const CellType type = BoardConfig::TypeOf(position);
            const int line = position.Along(Across(direction));
            const int stolen = CountForeign(state.Board, index, -acrossStride, line, owner) +
                               CountForeign(state.Board, index, acrossStride, BoardSize - 1 - line, owner);
            cells[index] = One(Laid) + (type == CellType::Bonus ? One(Stars) : 0) +
                           (type == CellType::Reset ? One(Vortices) : 0) +
                           (position.X == 0 || position.Y == 0 ? One(PrefixEdges) : 0) +
                           (position.X == BoardSize - 1 || position.Y == BoardSize - 1 ? One(SuffixEdges) : 0) +
                           stolen * One(Stolen);
        }
    }
}

SolutionFeatures SolutionRater::ComputeFeatures(const Solution& solution) const
{
    // The letters run back from the last one, along a row or down a column.
    const auto& cells = cells_[static_cast<int>(solution.Direction)];
    const int stride = solution.Direction == Direction::Horizontal ? 1 : BoardSize;
    std::uint64_t counters = 0;
    for (int i = 0, index = solution.Position.Index(); i < solution.Letters.Length(); ++i, index -= stride)
        counters += cells[index];

    const SolutionFeatures features{.Points = CountOf(counters, Laid),
                                    .Bonus = CountOf(counters, Stars),
                                    .Reset = CountOf(counters, Vortices) != 0,
                                    .PrefixEdges = CountOf(counters, PrefixEdges),
                                    .SuffixEdges = CountOf(counters, SuffixEdges)};
    return Complete(features, CountOf(counters, Stolen), moverScore_);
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
