/*
 * Supplies the answers that hold until the game sets its own, and gives access to the instance
 * kept by the `Application`.
 */
#include "libs/leaderboard-bundle/DelegateManager.h"

#include "platform/core/Application.h"
#include "platform/core/Version.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

namespace {

using namespace Platform;

// Wraps a ready value in a task, which the asynchronous answers have to return. `value` is a copy,
// so the coroutine does not depend on the reference arguments of the lambdas.
template <typename T>
Task<T> AtOnce(T value)
{
    co_return value;
}

} // namespace

DelegateManager& DelegateManager::Instance()
{
    return Application::Current().Get<DelegateManager>();
}

// `GetUserDisplayNameIfBadBehaviourFunc` and `GetTeamUserEligibilityFunc` start as copies of
// members declared before them. Setting the original later leaves the copy as it was.
DelegateManager::DelegateManager()
    : GetUserGameIdFunc([] { return Application::Current().Device().UniqueIdentifier(); }),
      GetGameIdFunc([] { return std::string(ApplicationIdentifier); }),
      GetUserDisplayNameIfEmptyFunc(
          [](const User::UserInfo& user, const CancellationToken&) { return AtOnce(user.UserId); }),
      GetUserDisplayNameIfBadBehaviourFunc(GetUserDisplayNameIfEmptyFunc),
      GetLeaderboardUserEligibilityFunc([](const CancellationToken&) { return AtOnce(true); }),
      GetTeamUserEligibilityFunc(GetLeaderboardUserEligibilityFunc),
      GetFiltersFunc([] { return std::vector<Filter>(); }),
      GetTeamDisplayNameIfEmptyFunc(
          [](const Team::TeamMinimalInfo& team, const CancellationToken&) { return AtOnce(team.Id); }),
      GetTeamLeaderboardMemberRewardsFunc([](const CancellationToken&) { return AtOnce(std::map<int, std::string>()); })
{}

} // namespace Tamrin::GameServices::Leaderboard::Bundle
