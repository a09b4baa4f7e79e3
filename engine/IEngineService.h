#pragma once

#include "engine/Responses.h"
#include "platform/core/Task.h"

namespace Pelko::Engine {

/// The only door into the engine, for one language. Main thread only; see `EngineServiceFactory`.
///
/// No operation changes the game that it is given, and each has copied all it needs when the call returns: the game,
/// the letters and the service itself may go away while a task is under way. Random choices are seeded from
/// `SharedRandom()` during the call, so they do not depend on which thread does the work.
///
/// A move that breaks a rule gives a status. A game of another language is an `InvalidOperationException`.
class IEngineService {
public:
    virtual ~IEngineService() = default;

    virtual NewGameResponse StartNewGame(PlayerIndex startingPlayerIndex) = 0;

    // These two return a finished task.

    virtual Platform::Task<ValidateResponse> Validate(const IGame& game,
                                                      std::span<const PendingLetter> pendingLetters) = 0;
    virtual Platform::Task<QuintileResponse> ValidateWithQuintile(const IGame& game,
                                                                  std::span<const PendingLetter> pendingLetters,
                                                                  const ScoresDistribution& distribution) = 0;

    // These five work on the thread pool, and end at an update point.

    virtual Platform::Task<PlayResponse> Play(const IGame& game, std::span<const PendingLetter> pendingLetters) = 0;

    /// The computer's move in the band of `aiElo`, or its pass when it finds none.
    virtual Platform::Task<PlayResponse> Play(const IGame& game, Elo aiElo) = 0;
    virtual Platform::Task<PassResponse> Pass(const IGame& game) = 0;

    /// A good move, its last letter first; empty when there is none.
    virtual Platform::Task<PendingLetters> Suggest(const IGame& game) = 0;
    virtual Platform::Task<ScoresDistribution> ComputeScoresDistribution(const IGame& game) = 0;

    /// The first band whose rating is above `elo`, else the last.
    virtual AiLevel GetAiLevel(Elo elo) const = 0;

    /// A level past the last band counts as the last, here and in `ComputeElo`.
    virtual Elo GetElo(AiLevel aiLevel) const = 0;

    /// The player's rating after a match.
    virtual Elo ComputeElo(Elo playerElo, AiLevel aiLevel, bool won) const = 0;
    virtual Elo ComputeElo(Elo playerElo, Elo opponentElo, bool won) const = 0;
};

} // namespace Pelko::Engine
