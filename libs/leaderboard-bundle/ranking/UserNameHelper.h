#pragma once

#include "libs/leaderboard-bundle/DelegateManager.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

namespace UserNameHelper {

/// The name to show for a profile. An empty one is replaced; so is one that is marked as bad behaviour, except for its
/// own user. `delegates` outlives the task.
inline Platform::Task<std::string> GetUserName(const DelegateManager* delegates, std::string currentUserId,
                                               User::UserInfo userInfo, Platform::CancellationToken token)
{
    if (userInfo.Name.empty())
        co_return co_await delegates->GetUserDisplayNameIfEmptyFunc(userInfo, token);
    if (userInfo.IsBadBehaviour && userInfo.UserId != currentUserId)
        co_return co_await delegates->GetUserDisplayNameIfBadBehaviourFunc(userInfo, token);
    co_return userInfo.Name;
}

} // namespace UserNameHelper

} // namespace Tamrin::GameServices::Leaderboard::Bundle
