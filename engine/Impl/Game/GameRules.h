#pragma once

#include "engine/Impl/Board/PendingLettersValidation.h"
#include "engine/Impl/Game/GameState.h"

namespace Pelko::Impl::Engine {

/// The rules of a match, as functions from one state to the next. Any number of threads may share it.
class GameRules {
public:
    struct PlayResult {
        /// None when the move is refused.
        std::optional<GameState> State;
        PendingLettersValidation::Status Status;
    };

    /// The lexicon outlives the rules.
    GameRules(Language language, LetterSet letterSet, const Lexicon& lexicon,
              const Pelko::Engine::RackConfigurationSO& rack);

    GameState StartNewGame(PlayerIndex startingPlayer, Platform::Random& random) const;
    PendingLettersValidation::Result Validate(const GameState& state, std::span<const PendingRackLetter> letters) const;
    PlayResult Play(const GameState& state, std::span<const PendingRackLetter> letters, Platform::Random& random) const;

    /// Of three passes in a row, the second brings a new rack and the third a new board.
    GameState Pass(const GameState& state, Platform::Random& random) const;

    /// Draws for the empty slots of a rack.
    void FillRack(LetterBag& bag, Rack& rack, Platform::Random& random) const;

private:
    void ResetRack(GameState& state, Platform::Random& random) const;
    void ResetBoard(GameState& state, Platform::Random& random) const;

    Language language_;
    LetterSet letterSet_;
    const Lexicon& lexicon_;
    RackFillingConstraints fillingConstraints_;
};

} // namespace Pelko::Impl::Engine
