#pragma once

#include "libs/gameservices/leaderboard/LeaderboardResponses.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tamrin::GameServices::Leaderboard::inline Services {

using Platform::CancellationToken;
using Platform::Task;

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
    /// off by the end of the game is sent again later; a failed send fails the call. A call cancelled before its turn
    /// sends and queues nothing.
    virtual Task<std::map<int, AddScoreResponse>> AddScoreAsync(std::string gameId, std::vector<int> seasonIds,
                                                                double score, CancellationToken token = {}) = 0;
    /// Only queues the score, for the next retry to send.
    virtual void QueueScore(const std::string& gameId, std::span<const int> seasonIds, double score) = 0;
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
