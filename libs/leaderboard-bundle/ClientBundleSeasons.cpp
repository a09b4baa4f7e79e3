/*
 * Answers queries about the current, the next and a given season. The two queries that take a
 * leaderboard type are split: a plain function checks the type, and a private coroutine does the
 * work and turns exceptions into a failed result. The current season comes from the list that
 * `currentSeasons_` keeps, while the next one is requested from the server at each call and then
 * completed through `SafeGetSeasonInfoAsync`.
 */
#include "libs/leaderboard-bundle/ClientBundleService.h"
#include "libs/leaderboard-bundle/SafeOperation.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

namespace {

LeaderboardType Checked(LeaderboardType type)
{
    if (type != LeaderboardType::Individual && type != LeaderboardType::Team)
        throw Platform::ArgumentOutOfRangeException(Platform::Format("leaderboardType ({0})", type));
    return type;
}

} // namespace

// This is not a coroutine, so the exception from `Checked` leaves the call itself. In a coroutine
// it would surface through the task instead.
SafeTask<GetCurrentSeasonInfoError, GetCurrentSeasonInfoResult>
ClientBundleService::SafeGetCurrentSeasonInfoAsync(LeaderboardType leaderboardType, CancellationToken token)
{
    return GetCurrentSeasonInfo(Checked(leaderboardType), std::move(token));
}

SafeTask<GetNextSeasonInfoError, NextSeason>
ClientBundleService::SafeGetNextSeasonInfoAsync(LeaderboardType leaderboardType, CancellationToken token)
{
    return GetNextSeasonInfo(Checked(leaderboardType), std::move(token));
}

SafeTask<GenericError, GetSeasonResponse> ClientBundleService::SafeGetSeasonInfoAsync(int seasonId,
                                                                                      CancellationToken token)
try {
    // Logs in directly, because `AdmitAsync` would turn an ineligible player away.
    co_await authenticator_.LoginIfNeededAsync(token);
    co_return Succeed(co_await clients_.Leaderboard.GetSeasonAsync(GameId(), seasonId, token));
} catch (...) {
    co_return FailWithCaught<GenericError>();
}

SafeTask<GetCurrentSeasonInfoError, GetCurrentSeasonInfoResult>
ClientBundleService::GetCurrentSeasonInfo(LeaderboardType leaderboardType, CancellationToken token)
try {
    co_await AdmitAsync(leaderboardType, token);
    const auto seasons = co_await currentSeasons_.GetAsync(GameId(), leaderboardType, token);
    if (seasons.IsErr())
        co_return Fail(seasons.Error().Error);
    // A successful lookup holds at least one season, so `front()` is valid.
    co_return Succeed(seasons.Value().CurrentSeasons.front());
} catch (...) {
    co_return FailWithCaught<GetCurrentSeasonInfoError>();
}

SafeTask<GetNextSeasonInfoError, NextSeason> ClientBundleService::GetNextSeasonInfo(LeaderboardType leaderboardType,
                                                                                    CancellationToken token)
try {
    co_await AdmitAsync(leaderboardType, token);
    const auto response = co_await clients_.Leaderboard.GetNextSeasonsAsync(GameId(), leaderboardType,
                                                                            delegates_.GetFiltersFunc(), token);
    if (response.Status != GetNextSeasonStatus::Ok && response.Status != GetNextSeasonStatus::NoNextSeason)
        ThrowUnknown("GetNextSeasonStatus", response.Status);

    // Takes the first entry of the wanted type: for `Individual`, a list with team season 12 and
    // individual season 15 gives 15. A list without that type counts as no next season, even under
    // `Ok`.
    const auto next = std::ranges::find(response.NextSeasons, leaderboardType, &NextSeasonId::LeaderboardType);
    if (response.Status == GetNextSeasonStatus::NoNextSeason || next == response.NextSeasons.end())
        co_return Fail(GetNextSeasonInfoError::NoNextSeason);

    // The entry gives the id and the time to start; the season itself needs this second request.
    // It reports failure in its result and does not throw, hence the check.
    const auto season = co_await SafeGetSeasonInfoAsync(next->Id, token);
    if (season.IsErr())
        throw std::runtime_error("Could not get next season info");
    co_return Succeed(NextSeason{season.Value(), next->TimeToStart});
} catch (...) {
    co_return FailWithCaught<GetNextSeasonInfoError>();
}

} // namespace Tamrin::GameServices::Leaderboard::Bundle
