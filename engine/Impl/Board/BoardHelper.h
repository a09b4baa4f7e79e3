#pragma once

#include "engine/Impl/Board/Board.h"
#include "engine/Impl/Board/PendingLetter.h"
#include "engine/Impl/Lexicon/CodedWord.h"

namespace Pelko::Impl::Engine::BoardHelper {

struct FullWord {
    CodedWord Word;

    /// The cell of its last letter.
    Position End;
};

/// The unbroken run of letters through a cell, whoever owns them; empty if the cell is.
FullWord ReadFullWord(const Board& board, Position position, Direction direction);

/// Lays the letters one after the other. Each gives `owner` all letters in the four directions from it, up to the
/// first empty cell. Returns how many of those had another owner.
int AddLettersAndGetStolenLetters(Board& board, std::span<const PendingLetter> letters, CellOwner owner);

bool AreLettersOnReset(std::span<const PendingLetter> letters);
int GetBonusCount(std::span<const PendingLetter> letters);

} // namespace Pelko::Impl::Engine::BoardHelper
