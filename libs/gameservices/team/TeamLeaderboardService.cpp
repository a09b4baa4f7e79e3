#include "libs/gameservices/team/TeamLeaderboardService.h"

namespace Tamrin::GameServices::Team::Leaderboard {

using Common::Json::ToJson;

Task<> TeamLeaderboardService::RetryFailedAddTeamScores(CancellationToken token)
{
    const auto send = [this, token](const AddTeamScoreInfo& sum) {
        return AddTeamScoreAsync(sum.GameId, sum.TeamId, sum.SeasonId, sum.Score, std::nullopt, token);
    };
    return queue_.Resend(send, token);
}

Task<AddTeamScoreResponse> TeamLeaderboardService::AddTeamScoreAsync(std::string gameId, std::string teamId,
                                                                     int seasonId, double score,
                                                                     std::optional<std::int64_t> userLevel,
                                                                     CancellationToken token)
{
    const AddTeamScoreRequest2 request{gameId, seasonId, teamId, score};
    co_return co_await pipeline_.Post<AddTeamScoreResponse>(
        {.Path = "/TeamLeaderboard/AddTeamScore",
         .GameId = gameId,
         .SeasonId = seasonId,
         .Body = userLevel ? ToJson(AddTeamScoreRequest1{request, *userLevel}) : ToJson(request),
         .UserToken = authenticationService_.GetUserToken()},
        token);
}

} // namespace Tamrin::GameServices::Team::Leaderboard
