/*
 * Prepares the two ranked lists of the individual leaderboard by settling what the controller
 * needs before it loads anything. For the current group, it looks up the running season and passes
 * on its id and the period's reward id. For the last result, the caller names the season, so just
 * the user's eligibility is checked first. Failures become error codes of the operation,
 * exceptions included.
 */
#include "libs/leaderboard-bundle/ranking/ClientBundleIndividualLeaderboardUiService.h"

#include "libs/leaderboard-bundle/ClientBundleServiceBuilder.h"
#include "libs/leaderboard-bundle/SafeOperation.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

namespace {

using GroupError = PrepareToShowCurrentGroupRankedListError;
using ResultError = PrepareToShowLastPeriodResultRankedListError;

// The two enums number the same cases differently, so a cast would be wrong: NoActivePeriod is 4
// in the source, and 4 means PeriodFinished in the target, where NoActivePeriod is 8.
GroupError ToGroupError(GetCurrentSeasonInfoError error)
{
    switch (error) {
    case GetCurrentSeasonInfoError::GameIdNotFound: return GroupError::GameIdNotFound;
    case GetCurrentSeasonInfoError::NoActiveSeason: return GroupError::SeasonNotFound;
    case GetCurrentSeasonInfoError::NoActivePeriod: return GroupError::NoActivePeriod;
    case GetCurrentSeasonInfoError::UserNotEligible: return GroupError::UserNotEligible;
    case GetCurrentSeasonInfoError::ServiceUnavailable: return GroupError::ServiceUnavailable;
    case GetCurrentSeasonInfoError::InnerException: return GroupError::InnerException;
    }
    // Reached only by a value outside the enumerators. The calling operation catches it and
    // reports InnerException.
    throw Platform::ArgumentException(Platform::Format("Unknown error code {0}", error));
}

} // namespace

// Built comes first among the initializers, so without a client the constructor throws before it
// asks for the delegates. The eligibility function is held as a member from then on, not looked up
// per call.
ClientBundleIndividualLeaderboardUiService::ClientBundleIndividualLeaderboardUiService(
    IndividualLeaderboardRankedListController::ShowFunc show)
    : configurationService_(ClientBundleServiceBuilder::Built()),
      getLeaderboardUserEligibilityFunc_(DelegateManager::Instance().GetLeaderboardUserEligibilityFunc),
      controller_(ClientBundleServiceBuilder::Built().Network(), DelegateManager::Instance(), std::move(show))
{}

SafeTask<GroupError>
ClientBundleIndividualLeaderboardUiService::SafePrepareToShowCurrentGroupRankedListAsync(CancellationToken token)
try {
    // Eligibility is not asked here; a UserNotEligible from this call is translated along with the
    // other errors.
    const auto season =
        co_await configurationService_.SafeGetCurrentSeasonInfoAsync(LeaderboardType::Individual, token);
    // The inner exception travels with the translated code, so the original cause is not lost.
    if (season.IsErr())
        co_return Fail(ToGroupError(season.Error().Error), season.Error().InnerException);
    // A season can be found and still have no current period. The reference points into season,
    // which lives in the coroutine until the controller has finished.
    const auto& period = season.Value().CurrentPeriod;
    if (!period)
        co_return Fail(GroupError::NoActivePeriod);
    co_return co_await controller_.SafePrepareToShowCurrentGroupRankedList(season.Value().Season.Id, period->RewardId,
                                                                           token);
} catch (...) {
    co_return FailWithCaught<GroupError>();
}

SafeTask<ResultError>
ClientBundleIndividualLeaderboardUiService::SafePrepareToShowLastPeriodResultRankedListAsync(int seasonId,
                                                                                             CancellationToken token)
try {
    // Asked before the controller runs, so that no result is requested for a user who is not
    // eligible. An exception from the game's function ends in the catch below.
    if (!co_await getLeaderboardUserEligibilityFunc_(token))
        co_return Fail(ResultError::UserNotEligible);
    co_return co_await controller_.SafePrepareToShowLastPeriodResultRankedList(seasonId, token);
} catch (...) {
    co_return FailWithCaught<ResultError>();
}

} // namespace Tamrin::GameServices::Leaderboard::Bundle
