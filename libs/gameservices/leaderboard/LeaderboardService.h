/*
 * Declares the leaderboard client, which joins a request pipeline, a queue of unanswered scores
 * and the source of the user's id and token. Read calls go straight to the pipeline. Score calls
 * pass through the queue first, either in one step with `AddScoreAsync`, or in two with
 * `QueueScore` and then the overload that takes its result. `RetryFailedAddScores` works on the
 * same queue, and holds keep it off records that a call is still dealing with.
 */
#pragma once

#include "libs/gameservices/RequestPipeline.h"
#include "libs/gameservices/RetryQueue.h"
#include "libs/gameservices/leaderboard/AddScoreInfo.h"
#include "libs/gameservices/leaderboard/ILeaderboardService.h"

namespace Tamrin::GameServices::Leaderboard::inline Services {

class LeaderboardService final : public ILeaderboardService {
public:
    // `queue_` is given the parameter, not `authenticationService_`: members are initialised in
    // the order of their declaration, and that reference comes after the queue.
    LeaderboardService(ServiceConfig config, IHttpService& httpService,
                       Common::Cache::Cache<AddScoreInfo>& addScoreCache,
                       User::IAuthenticationService& authenticationService, std::string parentPackageVersion)
        : pipeline_(std::move(config), httpService, std::move(parentPackageVersion)),
          queue_(addScoreCache, authenticationService),
          authenticationService_(authenticationService)
    {}

    // Default arguments follow the static type of the object, so the `token = {}` written here and
    // below applies to calls made through this class, not to those made through the interface.
    Task<GetServerStatusResponse> GetServerStatusAsync(std::string gameId, CancellationToken token = {}) override;
    Task<GetActiveSeasonsResponse> GetActiveSeasonsAsync(std::string gameId, LeaderboardType leaderboardType,
                                                         std::vector<Filter> filters,
                                                         CancellationToken token = {}) override;
    Task<GetNextSeasonsResponse> GetNextSeasonsAsync(std::string gameId, LeaderboardType leaderboardType,
                                                     std::vector<Filter> filters,
                                                     CancellationToken token = {}) override;
    Task<GetSeasonResponse> GetSeasonAsync(std::string gameId, int seasonId, CancellationToken token = {}) override;
    Task<GetRewardConfigurationResponse> GetRewardConfigurationAsync(std::string gameId, int rewardConfigurationId,
                                                                     CancellationToken token = {}) override;
    Task<std::map<int, AddScoreResponse>> AddScoreAsync(std::string gameId, std::vector<int> seasonIds, double score,
                                                        CancellationToken token = {}) override;
    QueuedScore QueueScore(const std::string& gameId, std::span<const int> seasonIds, double score) override;
    // Takes over a score from `QueueScore`. It is passed by value because the call consumes it:
    // the hold inside is released once the final records have their own.
    Task<std::map<int, AddScoreResponse>> AddScoreAsync(QueuedScore queued, std::vector<int> seasonIds,
                                                        CancellationToken token = {}) override;
    // Gives up a queued score by taking its records out of the queue, for when it should not be
    // sent after all.
    void DropScore(const QueuedScore& queued) override;
    Task<GetCurrentGroupResponse> GetCurrentGroupAsync(std::string gameId, int seasonId,
                                                       CancellationToken token = {}) override;
    Task<GetUserStatusResponse> GetUserStatusAsync(std::string gameId, std::optional<int> seasonId,
                                                   CancellationToken token = {}) override;
    Task<GetLastPeriodResultResponse> GetLastPeriodResultAsync(std::string gameId, int seasonId,
                                                               CancellationToken token = {}) override;
    Task<SetResultDisplayedResponse> SetResultDisplayedAsync(std::string gameId, int seasonId,
                                                             CancellationToken token = {}) override;

    /// One cycle of the queue; see `RetryQueue::Resend`.
    Task<> RetryFailedAddScores(CancellationToken token = {});

private:
    /// A call about the user's part in the season that `request` names.
    template <typename TResult, typename TRequest>
    Task<TResult> PostAsUser(std::string_view path, TRequest request, CancellationToken token);
    // The single request that both `Send` and the retry cycle use. It does not touch the queue;
    // taking the record out is left to whoever called it.
    Task<AddScoreResponse> AddScore(std::string gameId, int seasonId, double score, CancellationToken token);
    /// Sends queued records in turn, and takes each out once it is answered.
    Task<std::map<int, AddScoreResponse>> Send(std::string gameId, std::vector<AddScoreInfo> records, double score,
                                               RetryQueue<AddScoreInfo>::SendingHold held, CancellationToken token);
    /// One record to queue for each season, in their order.
    static std::vector<AddScoreInfo> Records(const std::string& gameId, std::span<const int> seasonIds,
                                             const std::string& userId, double score);

    RequestPipeline<ResponseBaseStatus> pipeline_;
    // Its `IsSendingScore` flag also lets the direct sends run one after another, since `Send`
    // waits for it before the first request.
    RetryQueue<AddScoreInfo> queue_;
    // Not owned, so it must outlive the service. The user id is read from it when a score is
    // queued, the token when a request is made.
    User::IAuthenticationService& authenticationService_;
    // Separate from the queue's flag, so a status request does not wait for scores that are being
    // sent.
    InProgressFlag isGettingUserStatus_;
};

} // namespace Tamrin::GameServices::Leaderboard::inline Services
