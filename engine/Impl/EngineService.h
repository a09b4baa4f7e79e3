/*
 * Declares the adapter that callers use through `IEngineService`. Its one member is the game
 * service, which is const and shared, so a call leaves nothing behind here: each result depends on
 * the game passed in and, where letters are drawn, on a fresh generator.
 */
#pragma once

#include "engine/IEngineService.h"
#include "engine/Impl/GameImpl.h"
#include "engine/Impl/GameService.h"

namespace Pelko::Impl::Engine {

/// Puts the game service behind the public model, and its heavy operations on the thread pool.
class EngineService final : public Api::IEngineService {
public:
    /// A configuration that cannot work is an `ArgumentException`.
    static std::unique_ptr<EngineService> Create(Language language, LetterSet letterSet, LexiconData data,
                                                 const Api::RackConfigurationSO& rack, const AiConfigurationSO& ai,
                                                 Api::EloConfiguration elo);

    // The pointer must not be null, as every operation goes through it unchecked.
    explicit EngineService(std::shared_ptr<const GameService> gameService) : gameService_(std::move(gameService)) {}

    Api::NewGameResponse StartNewGame(PlayerIndex startingPlayerIndex) override;
    // Judged before the call returns, so the letters need to live only that long.
    Platform::Task<Api::ValidateResponse> Validate(const Api::IGame& game,
                                                   std::span<const PendingRackLetter> pendingLetters) override;
    Platform::Task<Api::QuintileResponse> ValidateWithQuintile(const Api::IGame& game,
                                                               std::span<const PendingRackLetter> pendingLetters,
                                                               const ScoresDistribution& distribution) override;
    // The game passed in is not changed. A legal move returns the next game; a refused one returns
    // none, with the status that says why.
    Platform::Task<Api::PlayResponse> Play(const Api::IGame& game,
                                           std::span<const PendingRackLetter> pendingLetters) override;
    // The rating is mapped to a level by `GetAiLevel`, and the status is always `Ok`.
    Platform::Task<Api::PlayResponse> Play(const Api::IGame& game, Elo aiElo) override;
    Platform::Task<Api::PassResponse> Pass(const Api::IGame& game) override;
    Platform::Task<PendingRackLetters> Suggest(const Api::IGame& game) override;
    Platform::Task<ScoresDistribution> ComputeScoresDistribution(const Api::IGame& game) override;

    AiLevel GetAiLevel(Elo elo) const override { return gameService_->GetAiLevel(elo); }
    Elo GetElo(AiLevel aiLevel) const override { return gameService_->GetElo(aiLevel); }
    Elo ComputeElo(Elo playerElo, AiLevel aiLevel, bool won) const override;
    Elo ComputeElo(Elo playerElo, Elo opponentElo, bool won) const override;

private:
    /// Shared with the work on the pool, which may outlast this object.
    std::shared_ptr<const GameService> gameService_;
};

} // namespace Pelko::Impl::Engine
