#pragma once

#include "libs/gameservices/leaderboard/AddScoreInfo.h"
#include "libs/gameservices/leaderboard/LeaderboardResponses.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tamrin::GameServices::Leaderboard::inline Services {

using Platform::CancellationToken;
using Platform::Task;

/// A score queued before the seasons that it counts in are known for sure. While it is kept, the retries leave it
/// alone; once it is let go, unsettled, they send it as it was queued.
struct QueuedScore {
    std::string GameId;
    std::string UserId;
    double Score = 0;
    std::vector<AddScoreInfo> Records;
    std::shared_ptr<const void> Hold;
};

/// Seasons, scores and results. The calls from `AddScoreAsync` on need a login. Every failure ends the task; a status
/// inside a result is not one.
class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;

    virtual Task<GetServerStatusResponse> GetServerStatusAsync(std::string gameId, CancellationToken token = {}) = 0;
    /// These two keep only the seasons that allow a player with these `filters`.
    virtual Task<GetActiveSeasonsResponse> GetActiveSeasonsAsync(std::string gameId, LeaderboardType leaderboardType,
                                                                 std::vector<Filter> filters,
                                                                 CancellationToken token = {}) = 0;
    virtual Task<GetNextSeasonsResponse> GetNextSeasonsAsync(std::string gameId, LeaderboardType leaderboardType,
                                                             std::vector<Filter> filters,
                                                             CancellationToken token = {}) = 0;
    virtual Task<GetSeasonResponse> GetSeasonAsync(std::string gameId, int seasonId, CancellationToken token = {}) = 0;
    virtual Task<GetRewardConfigurationResponse>
    GetRewardConfigurationAsync(std::string gameId, int rewardConfigurationId, CancellationToken token = {}) = 0;
    /// Adds `score` to each season once, in turn, after any other send has ended, and gives the answers by season.
    /// Each season is queued from the start until its answer comes, so that a send that fails, is cancelled or is cut
    /// off by the end of the game, or a call cancelled before its turn, is sent again later; a failed send fails the
    /// call.
    virtual Task<std::map<int, AddScoreResponse>> AddScoreAsync(std::string gameId, std::vector<int> seasonIds,
                                                                double score, CancellationToken token = {}) = 0;
    /// Queues `score` for these seasons, or, with none, for those that the next score is settled with; see
    /// `QueuedScore`. It then belongs to the caller, to `AddScoreAsync` with the seasons that came or to `DropScore`.
    virtual QueuedScore QueueScore(const std::string& gameId, std::span<const int> seasonIds, double score) = 0;
    /// Settles the queued score with the seasons that came, in one save: it then counts in each of them once and in no
    /// other, as do the scores of earlier launches that waited for seasons. Then sends it as the other form does.
    virtual Task<std::map<int, AddScoreResponse>> AddScoreAsync(QueuedScore queued, std::vector<int> seasonIds,
                                                                CancellationToken token = {}) = 0;
    /// Takes the queued score out, when no season can count it.
    virtual void DropScore(const QueuedScore& queued) = 0;
    /// The best score first; of equal ones, the one played last.
    virtual Task<GetCurrentGroupResponse> GetCurrentGroupAsync(std::string gameId, int seasonId,
                                                               CancellationToken token = {}) = 0;
    /// One at a time: a call waits for the one before it.
    virtual Task<GetUserStatusResponse> GetUserStatusAsync(std::string gameId, std::optional<int> seasonId,
                                                           CancellationToken token = {}) = 0;
    /// The scores come by rank.
    virtual Task<GetLastPeriodResultResponse> GetLastPeriodResultAsync(std::string gameId, int seasonId,
                                                                       CancellationToken token = {}) = 0;
    virtual Task<SetResultDisplayedResponse> SetResultDisplayedAsync(std::string gameId, int seasonId,
                                                                     CancellationToken token = {}) = 0;
};

} // namespace Tamrin::GameServices::Leaderboard::inline Services
