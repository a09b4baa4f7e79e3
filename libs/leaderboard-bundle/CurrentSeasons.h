#pragma once

#include "libs/common/cache/SingleItemCache.h"
#include "libs/gameservices/InProgressFlag.h"
#include "libs/gameservices/leaderboard/ILeaderboardService.h"
#include "libs/leaderboard-bundle/Contracts.h"
#include "libs/leaderboard-bundle/DelegateManager.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

inline constexpr Common::Cache::SingleItemCacheConfig CurrentSeasonsInfoCacheConfig{.ItemLifetime =
                                                                                        std::chrono::minutes(10)};

/// The running seasons of both types of leaderboard. A list that was fetched is handed out again with its times
/// counted down, until one of them runs out or the list has outlived `CurrentSeasonsInfoCacheConfig`.
class CurrentSeasons {
public:
    using Lookup = SafeResult<GetCurrentSeasonInfoError, GetAllCurrentSeasonsInfoResult>;

    /// Both outlive it.
    CurrentSeasons(ILeaderboardService& leaderboardService, const DelegateManager& delegates)
        : leaderboardService_(leaderboardService), delegates_(delegates)
    {}

    /// At least one season, all of that type, or `GameIdNotFound` or `NoActiveSeason`. One read runs at a time.
    /// A request that fails ends the task with its error.
    Task<Lookup> GetAsync(std::string gameId, LeaderboardType leaderboardType, CancellationToken token);

    /// The seasons in the server's last answer, however old it is.
    const std::vector<int>& LastKnownIds(LeaderboardType leaderboardType) { return KnownOf(leaderboardType).Ids; }

private:
    struct Known {
        Common::Cache::SingleItemCache<GetAllCurrentSeasonsInfoResult> Cache{CurrentSeasonsInfoCacheConfig};
        Platform::UtcTime FetchTime;
        std::vector<int> Ids;
    };

    Known& KnownOf(LeaderboardType leaderboardType)
    {
        return leaderboardType == LeaderboardType::Team ? team_ : individual_;
    }

    ILeaderboardService& leaderboardService_;
    const DelegateManager& delegates_;
    Known individual_;
    Known team_;
    InProgressFlag isGettingActiveSeasons_;
};

} // namespace Tamrin::GameServices::Leaderboard::Bundle
