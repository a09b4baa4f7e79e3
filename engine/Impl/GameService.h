#pragma once

#include "engine/Impl/Ai/SolutionService.h"
#include "engine/Impl/EloHelper.h"

namespace Pelko::Impl::Engine {

/// The whole engine of one language, over plain states. It runs on the caller's thread, draws only from the generator
/// that it is given and never changes, so any number of threads may share it.
///
/// A state of another language is an `InvalidOperationException`.
class GameService {
public:
    GameService(Language language, LetterSet letterSet, LexiconData data,
                const Pelko::Engine::RackConfigurationSO& rack, const AiConfigurationSO& ai,
                Pelko::Engine::EloConfiguration elo);

    GameState StartNewGame(PlayerIndex startingPlayer, Platform::Random& random) const;
    PendingLettersValidation::Result Validate(const GameState& state, std::span<const PendingRackLetter> letters) const;

    /// Also the band of the word gauge: 1 to 5, or 0 for a move that is refused.
    std::pair<PendingLettersValidation::Result, std::uint8_t>
    ValidateWithQuintile(const GameState& state, std::span<const PendingRackLetter> letters,
                         const ScoresDistribution& distribution) const;

    GameRules::PlayResult PlaySync(const GameState& state, std::span<const PendingRackLetter> letters,
                                   Platform::Random& random) const;

    /// The computer's move, or its pass.
    GameState PlaySync(const GameState& state, AiLevel level, Platform::Random& random) const;
    GameState PassSync(const GameState& state, Platform::Random& random) const;
    PendingRackLetters SuggestSync(const GameState& state, Platform::Random& random) const;
    ScoresDistribution ComputeScoresDistributionSync(const GameState& state, Platform::Random& random) const;

    AiLevel GetAiLevel(Elo elo) const { return solutionService_.GetAiLevel(elo); }
    Elo GetElo(AiLevel level) const { return solutionService_.GetElo(level); }

    Elo ComputeElo(Elo playerElo, Elo opponentElo, bool won) const
    {
        return eloHelper_.ComputeElo(playerElo, opponentElo, won);
    }

private:
    void CheckLanguage(const GameState& state) const;

    Language language_;
    LexiconData data_;
    GameRules rules_;
    Ai::SolutionService solutionService_;
    EloHelper eloHelper_;
};

} // namespace Pelko::Impl::Engine
