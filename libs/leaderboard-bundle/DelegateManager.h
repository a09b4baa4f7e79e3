#pragma once

#include "libs/gameservices/leaderboard/Filters.h"
#include "libs/gameservices/team/TeamModels.h"
#include "libs/gameservices/user/UserModels.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

#include <functional>
#include <map>

namespace Tamrin::GameServices::Leaderboard::Bundle {

using GetUserDisplayNameFunc = std::function<Platform::Task<std::string>(User::UserInfo, Platform::CancellationToken)>;
using GetUserEligibilityFunc = std::function<Platform::Task<bool>(Platform::CancellationToken)>;

/// What the client asks of the game. Whatever is built takes a copy, so a later change does not reach it.
struct DelegateManager {
    /// The one that the builders read.
    static DelegateManager& Instance();

    /// With the default answers: the device's and the application's identifier, ids in place of names, everybody
    /// eligible, no filters and no rewards.
    DelegateManager();

    std::function<std::string()> GetUserGameIdFunc;
    std::function<std::string()> GetGameIdFunc;
    GetUserDisplayNameFunc GetUserDisplayNameIfEmptyFunc;
    GetUserDisplayNameFunc GetUserDisplayNameIfBadBehaviourFunc;
    GetUserEligibilityFunc GetLeaderboardUserEligibilityFunc;
    GetUserEligibilityFunc GetTeamUserEligibilityFunc;
    std::function<std::vector<Filter>()> GetFiltersFunc;
    std::function<Platform::Task<std::string>(Team::TeamMinimalInfo, Platform::CancellationToken)>
        GetTeamDisplayNameIfEmptyFunc;
    std::function<Platform::Task<std::map<int, std::string>>(Platform::CancellationToken)>
        GetTeamLeaderboardMemberRewardsFunc;
};

} // namespace Tamrin::GameServices::Leaderboard::Bundle
