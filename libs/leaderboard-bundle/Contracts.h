#pragma once

#include "libs/leaderboard-bundle/ClientBundleError.h"
#include "libs/leaderboard-bundle/Results.h"
#include "platform/core/Cancellation.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

using Platform::CancellationToken;
using Platform::Task;

// The faces of the client. An operation logs the player in first, if that is needed, and reports every failure in its
// result.

class IClientBundleConfigurationService {
public:
    virtual ~IClientBundleConfigurationService() = default;

    /// These two throw `ArgumentOutOfRangeException`, at the call, for a type that has no name.
    /// Between two periods the current season is a success without a `CurrentPeriod`.
    virtual SafeTask<GetCurrentSeasonInfoError, GetCurrentSeasonInfoResult>
    SafeGetCurrentSeasonInfoAsync(LeaderboardType leaderboardType, CancellationToken token = {}) = 0;
    virtual SafeTask<GetNextSeasonInfoError, NextSeason> SafeGetNextSeasonInfoAsync(LeaderboardType leaderboardType,
                                                                                    CancellationToken token = {}) = 0;

    /// Also for a user who is not eligible.
    virtual SafeTask<GenericError, GetSeasonResponse> SafeGetSeasonInfoAsync(int seasonId,
                                                                             CancellationToken token = {}) = 0;
};

/// The player's profile. It does not ask whether the user is eligible.
class IClientBundleUserService {
public:
    virtual ~IClientBundleUserService() = default;

    /// The user service's id of the player, which is not the game's.
    virtual SafeTask<GenericError, std::string> SafeGetUserIdAsync(CancellationToken token = {}) = 0;

    /// The stored name, even if it is marked as bad behaviour; the default name if there is none.
    virtual SafeTask<GenericError, std::string> SafeGetUserNameAsync(CancellationToken token = {}) = 0;

    /// These two succeed exactly when the server accepted the change.
    virtual SafeTask<SetUserInfoError> SafeSetUserNameAsync(std::string userName, CancellationToken token = {}) = 0;
    virtual SafeTask<SetUserInfoError> SafeSetUserPictureIdAsync(std::string userPictureId,
                                                                 CancellationToken token = {}) = 0;
};

class IClientBundleIndividualLeaderboardService {
public:
    virtual ~IClientBundleIndividualLeaderboardService() = default;

    /// Adds to every current season, and succeeds if the first of them took the score. When the service is out of
    /// reach it fails, but the score is queued and sent later.
    virtual SafeTask<GenericError, AddScoreResponse> SafeIncreaseScoreAsync(double scoreIncreaseAmount,
                                                                            CancellationToken token = {}) = 0;

    /// Without a `seasonId`, in the current season if there is one.
    virtual SafeTask<GenericError, GetUserStatusResponse> SafeGetUserStatusAsync(std::optional<int> seasonId,
                                                                                 CancellationToken token = {}) = 0;

    /// The status inside the response is for the caller to judge.
    virtual SafeTask<GenericError, GetLastPeriodResultResponse>
    SafeGetLastPeriodResultAsync(int seasonId, CancellationToken token = {}) = 0;
    virtual SafeTask<SetResultDisplayedError> SafeSetResultDisplayedAsync(int seasonId,
                                                                          CancellationToken token = {}) = 0;
};

/// Fills a list on screen. After an error the list is as it was.
class IClientBundleIndividualLeaderboardUiService {
public:
    virtual ~IClientBundleIndividualLeaderboardUiService() = default;

    virtual SafeTask<PrepareToShowCurrentGroupRankedListError>
    SafePrepareToShowCurrentGroupRankedListAsync(CancellationToken token = {}) = 0;

    /// It needs an earlier login.
    virtual SafeTask<PrepareToShowLastPeriodResultRankedListError>
    SafePrepareToShowLastPeriodResultRankedListAsync(int seasonId, CancellationToken token = {}) = 0;
};

} // namespace Tamrin::GameServices::Leaderboard::Bundle
