#pragma once

#include "libs/gameservices/RequestPipeline.h"
#include "libs/gameservices/RetryQueue.h"
#include "libs/gameservices/team/ITeamServices.h"
#include "libs/gameservices/team/TeamModels.h"

namespace Tamrin::GameServices::Team::Leaderboard {

class TeamLeaderboardService final : public ITeamLeaderboardService {
public:
    TeamLeaderboardService(ServiceConfig config, IHttpService& httpService,
                           Common::Cache::Cache<AddTeamScoreInfo>& addScoreCache,
                           User::IAuthenticationService& authenticationService, std::string parentPackageVersion)
        : pipeline_(std::move(config), httpService, std::move(parentPackageVersion)),
          queue_(addScoreCache, authenticationService),
          authenticationService_(authenticationService)
    {}

    /// One cycle of the queue; see `RetryQueue::Resend`.
    Task<> RetryFailedAddTeamScores(CancellationToken token = {});

private:
    Task<AddTeamScoreResponse> AddTeamScoreAsync(std::string gameId, std::string teamId, int seasonId, double score,
                                                 std::optional<std::int64_t> userLevel, CancellationToken token);

    RequestPipeline<ResponseBaseStatus> pipeline_;
    RetryQueue<AddTeamScoreInfo> queue_;
    User::IAuthenticationService& authenticationService_;
};

} // namespace Tamrin::GameServices::Team::Leaderboard
