/*
 * Sends leaderboard requests through the pipeline and tidies some answers before returning them.
 * Scores take a longer way: they are checked, written to the queue as one record per season, held,
 * sent in turn and dropped one by one as answers come. What is not answered stays queued for
 * `RetryFailedAddScores`. A score can also be queued before its seasons are known and matched to
 * them later by the second `AddScoreAsync`. Both ways, and the retries, end in `AddScore`.
 */
#include "libs/gameservices/leaderboard/LeaderboardService.h"

#include "libs/gameservices/leaderboard/LeaderboardRequests.h"
#include "platform/core/Guid.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

namespace Tamrin::GameServices::Leaderboard::inline Services {

namespace {

using namespace Platform;
using Common::Json::ToJson;

/// Tells whether any season is left.
bool KeepMatching(auto& seasons, const std::vector<Filter>& filters)
{
    // Erases in place, so the caller's list shrinks: of three seasons with one match, that one
    // stays and the result is true. A list that was empty from the start gives false as well.
    std::erase_if(seasons, [&filters](const auto& season) { return !season.Filters.Matches(filters); });
    return !seasons.empty();
}

void CheckScore(double score)
{
    // Both tests are needed: NaN and positive infinity are not below 0, so the first lets them
    // through. Zero is accepted.
    if (score < 0 || !std::isfinite(score))
        throw ArgumentOutOfRangeException(Format("score ({0})", score));
}

/// Each season once.
void CheckSeasons(std::vector<int>& seasonIds)
{
    if (seasonIds.empty())
        throw ArgumentOutOfRangeException("seasonIds");
    std::set<int> seen;
    // `insert` reports false for an id already in the set, so {7, 3, 7} becomes {7, 3}. The set is
    // captured by reference because the algorithm may copy the predicate, and the copies must
    // share what was seen.
    std::erase_if(seasonIds, [&seen](int id) { return !seen.insert(id).second; });
}

} // namespace

// Takes the request by value, so it lives in the coroutine's frame while the call is awaited.
// `path` is only a view, so its text must last as long; the callers pass literals. `TRequest` must
// have members called `GameId` and `SeasonId`, which go to the pipeline beside the body.
template <typename TResult, typename TRequest>
Task<TResult> LeaderboardService::PostAsUser(std::string_view path, TRequest request, CancellationToken token)
{
    co_return co_await pipeline_.Post<TResult>({.Path = path,
                                                .GameId = request.GameId,
                                                .SeasonId = request.SeasonId,
                                                .Body = ToJson(request),
                                                .UserToken = authenticationService_.GetUserToken()},
                                               token);
}

Task<GetServerStatusResponse> LeaderboardService::GetServerStatusAsync(std::string gameId, CancellationToken token)
{
    return pipeline_.Post<GetServerStatusResponse>({.Path = "/Status/GetServerStatus", .GameId = gameId}, token);
}

Task<GetActiveSeasonsResponse> LeaderboardService::GetActiveSeasonsAsync(std::string gameId,
                                                                         LeaderboardType leaderboardType,
                                                                         std::vector<Filter> filters,
                                                                         CancellationToken token)
{
    auto response = co_await pipeline_.Post<GetActiveSeasonsResponse>(
        {.Path = "/Config/GetActiveSeasons",
         .GameId = gameId,
         .Body = ToJson(GetActiveSeasonsRequest{gameId, leaderboardType})},
        token);
    // The filters are applied here, not sent in the body. When nothing is left, the status from
    // the server is replaced whatever it was, so callers need not check for an empty list
    // separately.
    if (!KeepMatching(response.CurrentSeasons, filters))
        response.Status = GetActiveSeasonStatus::NoActiveSeason;
    co_return response;
}

Task<GetNextSeasonsResponse> LeaderboardService::GetNextSeasonsAsync(std::string gameId,
                                                                     LeaderboardType leaderboardType,
                                                                     std::vector<Filter> filters,
                                                                     CancellationToken token)
{
    auto response =
        co_await pipeline_.Post<GetNextSeasonsResponse>({.Path = "/Config/GetNextSeasons",
                                                         .GameId = gameId,
                                                         .Body = ToJson(GetNextSeasonRequest{gameId, leaderboardType})},
                                                        token);
    // Same rule as for active seasons: an empty result after filtering is reported as
    // `NoNextSeason`.
    if (!KeepMatching(response.NextSeasons, filters))
        response.Status = GetNextSeasonStatus::NoNextSeason;
    co_return response;
}

Task<GetSeasonResponse> LeaderboardService::GetSeasonAsync(std::string gameId, int seasonId, CancellationToken token)
{
    return pipeline_.Post<GetSeasonResponse>({.Path = "/Config/GetSeason",
                                              .GameId = gameId,
                                              .SeasonId = seasonId,
                                              .Body = ToJson(GetSeasonRequest{seasonId})},
                                             token);
}

Task<GetRewardConfigurationResponse>
LeaderboardService::GetRewardConfigurationAsync(std::string gameId, int rewardConfigurationId, CancellationToken token)
{
    return pipeline_.Post<GetRewardConfigurationResponse>(
        {.Path = "/Config/GetReward",
         .GameId = gameId,
         .Body = ToJson(GetRewardConfigurationRequest{rewardConfigurationId})},
        token);
}

Task<std::map<int, AddScoreResponse>> LeaderboardService::AddScoreAsync(std::string gameId, std::vector<int> seasonIds,
                                                                        double score, CancellationToken token)
{
    // Both checks come before anything is queued, so a refused score leaves no record behind.
    // `CheckSeasons` also removes repeated ids, which makes `Records` give one record per season.
    CheckScore(score);
    CheckSeasons(seasonIds);
    std::vector<AddScoreInfo> records = Records(gameId, seasonIds, authenticationService_.GetUserId(), score);
    // Queued before the first request goes out, so that a failure while sending still leaves the
    // score for the retries.
    auto held = queue_.AddSending(records);
    co_return co_await Send(std::move(gameId), std::move(records), score, std::move(held), std::move(token));
}

// Not a coroutine: a bad score throws at the call itself, and the records are queued by the time
// it returns. Repeated ids are not merged here, so {7, 7} gives two records; `AddScoreAsync` later
// keeps the first and removes the other.
QueuedScore LeaderboardService::QueueScore(const std::string& gameId, std::span<const int> seasonIds, double score)
{
    CheckScore(score);
    // Stands in for an empty list, so that one record is queued under the marker
    // `AddScoreInfo::NextSeasons` in place of a season id. Without it `Records` would return
    // nothing and the score would not be queued.
    static constexpr int NextSeasons[] = {AddScoreInfo::NextSeasons};
    QueuedScore queued{.GameId = gameId, .UserId = authenticationService_.GetUserId(), .Score = score};
    queued.Records =
        Records(gameId, seasonIds.empty() ? std::span<const int>(NextSeasons) : seasonIds, queued.UserId, score);
    // The hold is handed out with the result, so it lasts as long as the caller keeps it or until
    // `AddScoreAsync` swaps it for a new one.
    queued.Hold = queue_.AddSending(queued.Records);
    return queued;
}

// Matches a queued score to the seasons that are now known. If it was queued for {3, 5} and
// `seasonIds` is {5, 8}, the record of 5 is kept, a new one is made for 8, and that of 3 is
// removed. `records` is then {5, 8}, `added` holds 8 and `removed` holds 3.
Task<std::map<int, AddScoreResponse>> LeaderboardService::AddScoreAsync(QueuedScore queued, std::vector<int> seasonIds,
                                                                        CancellationToken token)
{
    CheckSeasons(seasonIds);
    // The records of seasons that are still running are kept, the others make way for those of the seasons that came.
    std::vector<AddScoreInfo> records;
    // The part of `records` that the queue does not have yet; the kept ones must not be added a
    // second time.
    std::vector<AddScoreInfo> added;
    for (const int seasonId : seasonIds) {
        const auto kept = std::ranges::find(queued.Records, seasonId, &AddScoreInfo::SeasonId);
        if (kept != queued.Records.end()) {
            // Copied with its `Id`, which is how the queue's record is recognised again below and
            // when it is dropped.
            records.push_back(*kept);
        } else {
            records.push_back(Records(queued.GameId, std::span(&seasonId, 1), queued.UserId, queued.Score).front());
            added.push_back(records.back());
        }
    }
    // Starts from everything queued for this score and takes out what was kept. The comparison is
    // by record `Id`, not by season, so a second record for a kept season is still removed.
    std::vector<AddScoreInfo> removed = queued.Records;
    std::erase_if(removed, [&records](const AddScoreInfo& record) {
        return std::ranges::find(records, record.Id, &AddScoreInfo::Id) != records.end();
    });
    // Scores of earlier launches that no season was known for count in these too, and go to the retries.
    for (const AddScoreInfo& waiting : queue_.Unheld()) {
        if (waiting.IsSeated() || waiting.GameId != queued.GameId || waiting.UserId != queued.UserId)
            continue;
        removed.push_back(waiting);
        // One waiting score becomes a record for each season: with {5, 8} it adds two, each with
        // the waiting score's own value. They go into `added` but not into `records`, so this call
        // neither holds nor sends them.
        std::ranges::copy(Records(waiting.GameId, seasonIds, waiting.UserId, waiting.Score), std::back_inserter(added));
    }
    // The order matters here. The new records must be in the queue before they are held, and the
    // new hold is taken before the old one is released, so the kept records are not left without a
    // hold in between. Nothing is awaited during these steps.
    queue_.Replace(removed, added);
    auto held = queue_.Hold(records);
    queued.Hold.reset();
    co_return co_await Send(std::move(queued.GameId), std::move(records), queued.Score, std::move(held),
                            std::move(token));
}

void LeaderboardService::DropScore(const QueuedScore& queued)
{
    queue_.Drop(queued.Records);
}

Task<std::map<int, AddScoreResponse>>
LeaderboardService::Send(std::string gameId, std::vector<AddScoreInfo> records, double score,
                         [[maybe_unused]] RetryQueue<AddScoreInfo>::SendingHold held, CancellationToken token)
{
    // `held` keeps the cycles off the records meanwhile. Whatever ends the call, a season stays queued until its
    // answer comes (see `RetryQueue`).
    const auto sending = co_await queue_.IsSendingScore.SetWhenClear(token);
    // Reaches the caller only if all records are answered. If the second of three sends throws,
    // the first is already dropped, the second and third stay queued, and the answers so far are
    // lost with the exception.
    std::map<int, AddScoreResponse> responses;
    for (const AddScoreInfo& record : records) {
        responses.emplace(record.SeasonId, co_await AddScore(gameId, record.SeasonId, score, token));
        // Comes after the awaited answer. Dropping earlier would lose the score if the send
        // failed.
        queue_.Drop(std::span(&record, 1));
    }
    co_return responses;
}

Task<GetCurrentGroupResponse> LeaderboardService::GetCurrentGroupAsync(std::string gameId, int seasonId,
                                                                       CancellationToken token)
{
    auto response = co_await PostAsUser<GetCurrentGroupResponse>("/Leaderboard/GetCurrentGroup",
                                                                 GetCurrentGroupRequest{gameId, seasonId}, token);
    // Compares pairs in descending order, so the score decides first and the later timestamp wins
    // a tie: (100, 5), (80, 20), (100, 9) becomes (100, 9), (100, 5), (80, 20). Entries equal in
    // both keep the server's order.
    std::ranges::stable_sort(response.GroupScores, std::greater(),
                             [](const UserScore& entry) { return std::pair(entry.Score, entry.LastPlayedTimestamp); });
    co_return response;
}

Task<GetUserStatusResponse> LeaderboardService::GetUserStatusAsync(std::string gameId, std::optional<int> seasonId,
                                                                   CancellationToken token)
{
    // Lets one status request run at a time. The flag is held by a local, so this has to stay a
    // coroutine that awaits the post; returning the task directly would clear the flag at once.
    const auto getting = co_await isGettingUserStatus_.SetWhenClear(token);
    // With a season the body carries `gid` and `sid`; without one it carries `gid` alone, and the
    // pipeline gets an empty `SeasonId`.
    co_return co_await pipeline_.Post<GetUserStatusResponse>(
        {.Path = "/Leaderboard/GetUserStatus",
         .GameId = gameId,
         .SeasonId = seasonId,
         .Body = seasonId ? ToJson(GetUserStatusRequest1{gameId, *seasonId}) : ToJson(GetUserStatusRequest2{gameId}),
         .UserToken = authenticationService_.GetUserToken()},
        token);
}

Task<GetLastPeriodResultResponse> LeaderboardService::GetLastPeriodResultAsync(std::string gameId, int seasonId,
                                                                               CancellationToken token)
{
    auto response = co_await PostAsUser<GetLastPeriodResultResponse>(
        "/Leaderboard/GetLastPeriodResult", GetLastPeriodResultRequest{gameId, seasonId}, token);
    // Lowest rank number first; `{}` picks the default ascending comparison, and equal ranks keep
    // the order they came in.
    std::ranges::stable_sort(response.Scores, {}, &RankedScore::Rank);
    co_return response;
}

Task<SetResultDisplayedResponse> LeaderboardService::SetResultDisplayedAsync(std::string gameId, int seasonId,
                                                                             CancellationToken token)
{
    return PostAsUser<SetResultDisplayedResponse>("/Leaderboard/SetResultDisplayed",
                                                  SetResultDisplayedRequest{gameId, seasonId}, token);
}

Task<> LeaderboardService::RetryFailedAddScores(CancellationToken token)
{
    // Each resend takes game, season and score from the record itself. The lambda captures `this`,
    // so the service must outlive the returned task.
    return queue_.Resend(
        [this, token](const AddScoreInfo& sum) { return AddScore(sum.GameId, sum.SeasonId, sum.Score, token); }, token);
}

Task<AddScoreResponse> LeaderboardService::AddScore(std::string gameId, int seasonId, double score,
                                                    CancellationToken token)
{
    return PostAsUser<AddScoreResponse>("/Leaderboard/AddScore", AddScoreRequest{gameId, seasonId, score}, token);
}

std::vector<AddScoreInfo> LeaderboardService::Records(const std::string& gameId, std::span<const int> seasonIds,
                                                      const std::string& userId, double score)
{
    std::vector<AddScoreInfo> records;
    // Every record gets a fresh id, so two records with the same season and score can still be
    // told apart in the queue. An empty list of seasons gives an empty result.
    for (const int seasonId : seasonIds)
        records.push_back({Guid::New().ToString(), gameId, seasonId, userId, score});
    return records;
}

} // namespace Tamrin::GameServices::Leaderboard::inline Services
