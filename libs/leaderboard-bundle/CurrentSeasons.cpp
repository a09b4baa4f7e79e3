/*
 * Looks up the running seasons of one leaderboard type, from memory if possible and otherwise from
 * the server. `GetAsync` copies the cached list and subtracts the time since its fetch; if a time
 * in the copy has run out, the copy is discarded and a new list is fetched. The cached original
 * keeps its first times, so nothing is subtracted twice. A fetch also records the ids that
 * `LastKnownIds` returns.
 */
#include "libs/leaderboard-bundle/CurrentSeasons.h"

#include "libs/leaderboard-bundle/SafeOperation.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

namespace {

using namespace std::chrono_literals;
using std::chrono::seconds;

/// These tell whether there is time left.
bool CountDown(seconds& time, seconds elapsed)
{
    return (time -= elapsed) > 0s;
}

// An absent period cannot run out, so it counts as having time left.
template <typename TPeriod>
bool CountDown(Optional<TPeriod>& period, seconds TPeriod::* time, seconds elapsed)
{
    if (!period)
        return true;
    TPeriod counted = period.Value();
    const bool hasTimeLeft = CountDown(counted.*time, elapsed);
    period = Optionals::Of(std::move(counted));
    return hasTimeLeft;
}

// With 100 s remaining, an elapsed 40 s leaves 60 s, while 100 s leaves 0 and makes the result
// false. The walk stops there with later entries not counted down, so a list that gives false must
// not be used.
bool CountDown(GetAllCurrentSeasonsInfoResult& all, seconds elapsed)
{
    return std::ranges::all_of(all.CurrentSeasons, [elapsed](GetCurrentSeasonInfoResult& entry) {
        return CountDown(entry.Season.RemainingTime, elapsed) &&
               CountDown(entry.CurrentPeriod, &CurrentPeriodInfo::RemainingTime, elapsed) &&
               CountDown(entry.NextPeriod, &NextPeriodInfo::TimeToStart, elapsed);
    });
}

} // namespace

Task<CurrentSeasons::Lookup> CurrentSeasons::GetAsync(std::string gameId, LeaderboardType leaderboardType,
                                                      CancellationToken token)
{
    // One flag covers both types. The cache is read after this wait, so a caller that was held up
    // can find the list that was fetched meanwhile.
    const auto getting = co_await isGettingActiveSeasons_.SetWhenClear(token);
    Known& known = KnownOf(leaderboardType);
    if (const auto cached = known.Cache.Get()) {
        GetAllCurrentSeasonsInfoResult all = cached.Value();
        // `floor` turns half a second backwards into -1, so even a small step back of the clock
        // fails the test below. A truncating cast would give 0 and pass.
        const auto elapsed = std::chrono::floor<seconds>(Platform::UtcNow() - known.FetchTime);
        // If the device's clock was set back, nothing tells how much time has passed.
        if (elapsed >= 0s && CountDown(all, elapsed))
            co_return Succeed(std::move(all));
    }

    const auto response =
        co_await leaderboardService_.GetActiveSeasonsAsync(gameId, leaderboardType, delegates_.GetFiltersFunc(), token);
    if (response.Status == GetActiveSeasonStatus::GameIdNotFound)
        co_return Fail(GetCurrentSeasonInfoError::GameIdNotFound);
    if (response.Status != GetActiveSeasonStatus::Ok && response.Status != GetActiveSeasonStatus::NoActiveSeason)
        ThrowUnknown("GetActiveSeasonStatus", response.Status);

    GetAllCurrentSeasonsInfoResult all;
    // Replaces the cache and the ids together, so an answer without active seasons leaves nothing
    // old behind. An unknown game id or a failed request ends the method earlier and keeps the
    // former ids.
    known = {.FetchTime = Platform::UtcNow()};
    for (const ActiveSeason& season : response.CurrentSeasons) {
        if (response.Status != GetActiveSeasonStatus::Ok || season.LeaderboardType != leaderboardType)
            continue;
        all.CurrentSeasons.push_back(GetCurrentSeasonInfoResult::From(season));
        known.Ids.push_back(season.Id);
    }
    if (all.CurrentSeasons.empty())
        co_return Fail(GetCurrentSeasonInfoError::NoActiveSeason);
    known.Cache.Set(all);
    co_return Succeed(std::move(all));
}

} // namespace Tamrin::GameServices::Leaderboard::Bundle
