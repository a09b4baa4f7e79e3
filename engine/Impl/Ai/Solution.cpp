/*
 * Finds the rack slots that supply a move's new letters, skipping the cells that already hold one.
 */
#include "engine/Impl/Ai/Solution.h"

namespace Pelko::Impl::Engine::Ai {

PendingRackLetters SolutionHelper::GetPendingRackLetters(const Solution& solution, const Board& board, Rack rack)
{
    Utils::InlineList<PendingRackLetter, RackSize> letters;
    for (int i = 0; i < solution.Letters.Length(); ++i) {
        const Position position = solution.PositionOf(i);
        // `rack` is this function's own copy, and used slots are blanked in it: with equal letters
        // in slots 1 and 4, the first search finds 1 and the next 4.
        const auto slot = std::ranges::find(rack, solution.Letters[i], &RichLetter::Letter);
        if (board.HasLetter(position) || slot == rack.end())
            continue;
        letters.Add({position.X, position.Y, static_cast<int>(slot - rack.begin())});
        *slot = RichLetter::Null;
    }
    return PendingRackLetters(letters);
}

} // namespace Pelko::Impl::Engine::Ai
