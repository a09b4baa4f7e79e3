#pragma once

#include "libs/leaderboard-bundle/Contracts.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

/// The game's door to the client. Each throws `InvalidOperationException` until the client has been built.
struct LeaderboardWrapper {
    static IClientBundleConfigurationService& ConfigurationService();
    static IClientBundleUserService& UserService();
    static IClientBundleIndividualLeaderboardService& IndividualLeaderboardService();
};

} // namespace Tamrin::GameServices::Leaderboard::Bundle
