#pragma once

#include "engine/Impl/Board/Board.h"
#include "engine/Impl/Board/PendingLetter.h"
#include "engine/Impl/Lexicon/CodedWord.h"
#include "engine/Impl/Utils/ArrayPool.h"

namespace Pelko::Impl::Engine::Ai {

/// A move, as the word that it makes.
struct Solution {
    /// The cell of the word's last letter.
    Engine::Position Position;
    Engine::Direction Direction = Direction::Horizontal;

    /// The whole word, with the letters already on the board, from its last letter to its first.
    CodedWord Letters;

    /// The cell of `Letters[index]`.
    constexpr Engine::Position PositionOf(int index) const
    {
        return Position::OnLine(Direction, Position.Along(Across(Direction)), Position.Along(Direction) - index);
    }

    bool operator==(const Solution&) const = default;
};

using SolutionList = Utils::ArrayPool<Solution>::Rented;

namespace SolutionHelper {

/// The rack slots to lay, the word's last letter first. Of equal letters, the lowest slot goes first.
PendingRackLetters GetPendingRackLetters(const Solution& solution, const Board& board, Rack rack);

} // namespace SolutionHelper
} // namespace Pelko::Impl::Engine::Ai
