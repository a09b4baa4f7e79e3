#pragma once

#include "engine/Impl/Board/Board.h"
#include "engine/Impl/Board/PendingLetter.h"
#include "engine/Impl/Lexicon/Lexicon.h"
#include "engine/Responses.h"

/// The judgement of a move. It runs after every letter that the player drops, and allocates nothing.
namespace Pelko::Impl::Engine::PendingLettersValidation {

using Status = Pelko::Engine::ValidateResponse::Status;
using MovePoints = Pelko::Engine::ValidateResponse::MovePoints;

struct Result {
    PendingLettersValidation::Status Status = Status::Ok;

    /// With `WordNotFound`: the first unknown word and the cell of its last letter.
    std::optional<CodedWord> UnknownWord;
    std::optional<Engine::Position> Position;
    MovePoints Points;
};

/// The letters of the slots. None if there are more than seven, if one is off the board or its slot holds nothing, or
/// if a slot or a cell is given twice.
std::optional<PendingLetterList> ValidatePending(const Rack& rack, std::span<const PendingRackLetter> rackLetters);

/// The first rule that the move breaks, if any; no points. A word above the level `label` counts as unknown.
Result Validate(const Board& board, std::span<const PendingLetter> letters, const Lexicon& lexicon,
                int label = Lexicon::EveryLevel);

/// What a legal move adds to the points of a mover who holds `bonusCount` stars.
MovePoints ComputePoints(Board board, std::span<const PendingLetter> letters, CellOwner owner, int bonusCount);

} // namespace Pelko::Impl::Engine::PendingLettersValidation
