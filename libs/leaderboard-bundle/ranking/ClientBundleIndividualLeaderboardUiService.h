#pragma once

#include "libs/leaderboard-bundle/ranking/IndividualLeaderboardRankedListController.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

/// Finds the season and the period to show, and has the controller fill the list.
class ClientBundleIndividualLeaderboardUiService final : public IClientBundleIndividualLeaderboardUiService {
public:
    /// Works with the process-wide client, and throws `InvalidOperationException` if that has not been built.
    explicit ClientBundleIndividualLeaderboardUiService(IndividualLeaderboardRankedListController::ShowFunc show);

    SafeTask<PrepareToShowCurrentGroupRankedListError>
    SafePrepareToShowCurrentGroupRankedListAsync(CancellationToken token = {}) override;
    SafeTask<PrepareToShowLastPeriodResultRankedListError>
    SafePrepareToShowLastPeriodResultRankedListAsync(int seasonId, CancellationToken token = {}) override;

private:
    IClientBundleConfigurationService& configurationService_;
    GetUserEligibilityFunc getLeaderboardUserEligibilityFunc_;
    IndividualLeaderboardRankedListController controller_;
};

} // namespace Tamrin::GameServices::Leaderboard::Bundle
