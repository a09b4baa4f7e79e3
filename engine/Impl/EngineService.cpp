/*
 * Translates between the public game objects and the internal states, and chooses the thread for
 * each operation. Starting a game, validating and the rating sums run on the caller's thread;
 * playing, passing, suggesting and computing the distribution go through `RunOnThreadPool`. The
 * pool works on copies and hands back a new game, so the game that was passed in stays as it was.
 */
#include "engine/Impl/EngineService.h"

#include "platform/core/RunOnPool.h"

namespace Pelko::Impl::Engine {
namespace {

using Platform::Random;
using Platform::Task;
using Status = Api::ValidateResponse::Status;

// Wraps a value that is computed already, for operations that share the task interface but do not
// use the pool.
template <typename T>
Task<T> Completed(T value)
{
    co_return value;
}

Random NewRandom()
{
    // The shared generator supplies just the seed; all further draws come from the new one.
    return Random(Platform::SharedRandom().NextBits());
}

/// Calls `work(service, state, random)` on the pool, with a copy of the game's state and a generator of its own.
template <typename TWork>
auto RunOnThreadPool(std::shared_ptr<const GameService> service, const Api::IGame& game, TWork work)
{
    // The captures are filled on the caller's thread, before the work is queued, so the caller
    // need not keep `game` alive. The shared pointer keeps the service alive. The lambda is
    // mutable because drawing changes `random`.
    return Platform::RunOnPool([service = std::move(service), state = GameImpl::StateOf(game), random = NewRandom(),
                                work]() mutable { return work(*service, state, random); });
}

std::unique_ptr<Api::IGame> ToGame(const GameState& state)
{
    return std::make_unique<GameImpl>(state);
}

Api::ValidateResponse ToResponse(const PendingLettersValidation::Result& result, const GameState& state)
{
    Api::ValidateResponse response{.Result = result.Status, .Points = result.Points};
    // The word is held in coded form, and only the charset of the game's own language turns it
    // back into text.
    if (result.UnknownWord)
        response.UnknownWord = result.UnknownWord->Decode(state.GameConfig.Charset());
    if (result.Position)
        response.Position = {result.Position->X, result.Position->Y};
    return response;
}

} // namespace

std::unique_ptr<EngineService> EngineService::Create(Language language, LetterSet letterSet, LexiconData data,
                                                     const Api::RackConfigurationSO& rack, const AiConfigurationSO& ai,
                                                     Api::EloConfiguration elo)
{
    return std::make_unique<EngineService>(
        std::make_shared<GameService>(language, std::move(letterSet), std::move(data), rack, ai, elo));
}

Api::NewGameResponse EngineService::StartNewGame(PlayerIndex startingPlayerIndex)
{
    Random random = NewRandom();
    return {ToGame(gameService_->StartNewGame(startingPlayerIndex, random))};
}

Task<Api::ValidateResponse> EngineService::Validate(const Api::IGame& game,
                                                    std::span<const PendingRackLetter> pendingLetters)
{
    const GameState& state = GameImpl::StateOf(game);
    // The result is complete before the task is returned, so nothing refers to `game` or the span
    // afterwards.
    return Completed(ToResponse(gameService_->Validate(state, pendingLetters), state));
}

Task<Api::QuintileResponse> EngineService::ValidateWithQuintile(const Api::IGame& game,
                                                                std::span<const PendingRackLetter> pendingLetters,
                                                                const ScoresDistribution& distribution)
{
    const GameState& state = GameImpl::StateOf(game);
    const auto [result, quintile] = gameService_->ValidateWithQuintile(state, pendingLetters, distribution);
    return Completed(Api::QuintileResponse{ToResponse(result, state), quintile});
}

Task<Api::PlayResponse> EngineService::Play(const Api::IGame& game, std::span<const PendingRackLetter> pendingLetters)
{
    GameImpl::StateOf(game); // A foreign game is refused first.
    if (pendingLetters.size() > RackSize)
        return Completed(Api::PlayResponse{nullptr, Status::InvalidLetters});

    // The span points into the caller's memory, while the work runs later; the lambda therefore
    // captures this list and not the span.
    const PendingRackLetters letters(pendingLetters);
    return RunOnThreadPool(gameService_, game, [letters](auto& service, auto& state, Random& random) {
        const auto [next, status] = service.PlaySync(state, letters, random);
        // A refused move has no next state: the response then carries a null game and the reason.
        return Api::PlayResponse{next ? ToGame(*next) : nullptr, status};
    });
}

Task<Api::PlayResponse> EngineService::Play(const Api::IGame& game, Elo aiElo)
{
    // The level is looked up here, so that the lambda captures a plain value and not `this`, which
    // may be gone when the work runs.
    return RunOnThreadPool(gameService_, game, [level = GetAiLevel(aiElo)](auto& service, auto& state, Random& random) {
        return Api::PlayResponse{ToGame(service.PlaySync(state, level, random)), Status::Ok};
    });
}

Task<Api::PassResponse> EngineService::Pass(const Api::IGame& game)
{
    return RunOnThreadPool(gameService_, game, [](auto& service, auto& state, Random& random) {
        return Api::PassResponse{ToGame(service.PassSync(state, random))};
    });
}

Task<PendingRackLetters> EngineService::Suggest(const Api::IGame& game)
{
    // `mem_fn` turns the method into a callable that takes the service first, then the state and
    // the generator, just as `RunOnThreadPool` passes them.
    return RunOnThreadPool(gameService_, game, std::mem_fn(&GameService::SuggestSync));
}

Task<ScoresDistribution> EngineService::ComputeScoresDistribution(const Api::IGame& game)
{
    return RunOnThreadPool(gameService_, game, std::mem_fn(&GameService::ComputeScoresDistributionSync));
}

Elo EngineService::ComputeElo(Elo playerElo, AiLevel aiLevel, bool won) const
{
    // Turns the level into a rating and goes on to the overload for two ratings, so both follow
    // one formula.
    return ComputeElo(playerElo, GetElo(aiLevel), won);
}

Elo EngineService::ComputeElo(Elo playerElo, Elo opponentElo, bool won) const
{
    return gameService_->ComputeElo(playerElo, opponentElo, won);
}

} // namespace Pelko::Impl::Engine
