#pragma once

#include "libs/leaderboard-bundle/Contracts.h"
#include "libs/leaderboard-bundle/DelegateManager.h"
#include "libs/leaderboard-bundle/NetworkClients.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

/// What the services know about one row of a ranking.
struct RankedEntry {
    /// The row's position, from 1.
    int Rank = 0;
    std::string UserId;
    double UserScore = 0;
    /// -1 in the result of a finished period.
    std::int64_t LastPlayedTimeStamp = -1;
    std::string DisplayName;
    std::optional<std::string> PictureId;
    std::optional<std::string> Reward;
};

/// Fetches a ranking with its rewards and its players' profiles, and hands it to the list in one piece.
class IndividualLeaderboardRankedListController {
public:
    /// Takes the rows in order, and the position of the player's own if there is one.
    using ShowFunc = std::function<void(const std::vector<RankedEntry>&, std::optional<int> stickyIndex)>;

    IndividualLeaderboardRankedListController(NetworkClients clients, DelegateManager delegates, ShowFunc show)
        : clients_(clients), delegates_(std::move(delegates)), show_(std::move(show))
    {}

    SafeTask<PrepareToShowCurrentGroupRankedListError>
    SafePrepareToShowCurrentGroupRankedList(int seasonId, std::optional<int> rewardConfigurationId,
                                            CancellationToken token);
    SafeTask<PrepareToShowLastPeriodResultRankedListError>
    SafePrepareToShowLastPeriodResultRankedList(int seasonId, CancellationToken token);

private:
    Task<std::map<int, std::string>> GetRewardsByRank(std::optional<int> rewardConfigurationId,
                                                      CancellationToken token);

    /// Adds the names and the pictures first.
    Task<> Show(std::vector<RankedEntry> entries, CancellationToken token);

    NetworkClients clients_;
    DelegateManager delegates_;
    ShowFunc show_;
};

} // namespace Tamrin::GameServices::Leaderboard::Bundle
