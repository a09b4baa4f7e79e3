/*
 * Carries out the individual leaderboard's operations: adding to the score, reading the player's
 * status and last period result, and marking that result as displayed. Each one first awaits
 * `AdmitAsync`, so an ineligible player is turned away before the operation's own request is made.
 * The game id is read after that step, and season lookups go through `currentSeasons_`, which the
 * season queries share. Exceptions end in the method's own handler, where `FailWithCaught` makes
 * them the error of the result.
 */
#include "libs/leaderboard-bundle/ClientBundleService.h"
#include "libs/leaderboard-bundle/SafeOperation.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

using Platform::Format;

SafeTask<GenericError, AddScoreResponse> ClientBundleService::SafeIncreaseScoreAsync(double scoreIncreaseAmount,
                                                                                     CancellationToken token)
try {
    co_await AdmitAsync(LeaderboardType::Individual, token);
    // Queued before the seasons are asked for: a game that ends meanwhile sends it at its next launch, to the seasons
    // known until then, and so does any failure on the way.
    auto queued = clients_.Leaderboard.QueueScore(GameId(), currentSeasons_.LastKnownIds(LeaderboardType::Individual),
                                                  scoreIncreaseAmount);
    const auto lookup = co_await currentSeasons_.GetAsync(GameId(), LeaderboardType::Individual, token);
    if (lookup.IsErr()) {
        // An error here is an answer from the server, either an unknown game id or no active
        // season, so the score leaves the queue. A request that fails throws out of `GetAsync`
        // instead, skips this line and leaves the score queued.
        clients_.Leaderboard.DropScore(queued);
        throw std::runtime_error(Format("Could not get all seasons, {0}", lookup.Error()));
    }

    const auto& seasons = lookup.Value().CurrentSeasons;
    // `front()` is valid because `GetAsync` reports an empty list as `NoActiveSeason`. The period
    // of the first season alone decides whether the score goes out.
    if (!seasons.front().CurrentPeriod) {
        clients_.Leaderboard.DropScore(queued);
        throw std::runtime_error("The current individual season has no current period");
    }

    std::vector<int> seasonIds;
    seasonIds.reserve(seasons.size());
    for (const GetCurrentSeasonInfoResult& entry : seasons)
        seasonIds.push_back(entry.Season.Id);
    // Moving `queued` gives the score up to this call, so this method can no longer drop it from
    // here on.
    const auto responses = co_await clients_.Leaderboard.AddScoreAsync(std::move(queued), seasonIds, token);

    // With seasons 7 and 9, an `Ok` for 7 is a success even if 9 refused the score, and a missing
    // answer for 7 is a failure even if 9 took it.
    const auto answer = responses.find(seasonIds.front());
    if (answer == responses.end() ||
        (answer->second.ScoreStatus != SetScoreStatus::Ok && answer->second.ScoreStatus != SetScoreStatus::NewGroup))
        throw std::runtime_error(Format("Score was not updated for individual season {0}", seasonIds.front()));
    co_return Succeed(answer->second);
} catch (...) {
    co_return FailWithCaught<GenericError>();
}

SafeTask<GenericError, GetUserStatusResponse> ClientBundleService::SafeGetUserStatusAsync(std::optional<int> seasonId,
                                                                                          CancellationToken token)
try {
    co_await AdmitAsync(LeaderboardType::Individual, token);
    // A season given by the caller skips the lookup. Otherwise `NoActiveSeason` is let through
    // with `seasonId` still empty, and the request goes out without a season.
    if (!seasonId) {
        const auto lookup = co_await currentSeasons_.GetAsync(GameId(), LeaderboardType::Individual, token);
        if (lookup.IsOk())
            seasonId = lookup.Value().CurrentSeasons.front().Season.Id;
        else if (lookup.Error().Error == GetCurrentSeasonInfoError::GameIdNotFound)
            throw std::runtime_error(Format("Game id not found, {0}", lookup.Error()));
    }
    co_return Succeed(co_await clients_.Leaderboard.GetUserStatusAsync(GameId(), seasonId, token));
} catch (...) {
    co_return FailWithCaught<GenericError>();
}

SafeTask<GenericError, GetLastPeriodResultResponse>
ClientBundleService::SafeGetLastPeriodResultAsync(int seasonId, CancellationToken token)
try {
    co_await AdmitAsync(LeaderboardType::Individual, token);
    co_return Succeed(co_await clients_.Leaderboard.GetLastPeriodResultAsync(GameId(), seasonId, token));
} catch (...) {
    co_return FailWithCaught<GenericError>();
}

SafeTask<SetResultDisplayedError> ClientBundleService::SafeSetResultDisplayedAsync(int seasonId,
                                                                                   CancellationToken token)
try {
    co_await AdmitAsync(LeaderboardType::Individual, token);
    const auto response = co_await clients_.Leaderboard.SetResultDisplayedAsync(GameId(), seasonId, token);
    switch (response.Status) {
    case PeriodResultMarkStatus::Ok: co_return Succeed();
    case PeriodResultMarkStatus::AlreadyMarked: co_return Fail(SetResultDisplayedError::AlreadyMarked);
    case PeriodResultMarkStatus::NoResultToMark: co_return Fail(SetResultDisplayedError::NoResultToMark);
    case PeriodResultMarkStatus::Error: co_return Fail(SetResultDisplayedError::Error);
    }
    // Reached when the status matches no case above. The exception goes to the handler below and
    // becomes a failed result.
    ThrowUnknown("PeriodResultMarkStatus", response.Status);
} catch (...) {
    co_return FailWithCaught<SetResultDisplayedError>();
}

} // namespace Tamrin::GameServices::Leaderboard::Bundle
