/*
 * Declares the client that joins the configuration, profile and individual leaderboard operations
 * in one object. Its operations share one `Authenticator` and one `CurrentSeasons`, so a season
 * list fetched for one call can serve the next. The game's answers are taken over at construction,
 * and `Initialize` then starts the version checks that `Dispose` cancels.
 */
#pragma once

#include "libs/leaderboard-bundle/CurrentSeasons.h"
#include "libs/leaderboard-bundle/login/Authenticator.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

namespace PackageVersion {
// Goes to the builders of the authentication, user, leaderboard and team services.
inline constexpr std::string_view Version = "3.1.0";
}

/// The leaderboard client. The game reaches it through `LeaderboardWrapper`; see Contracts.h for its operations.
class ClientBundleService final : public IClientBundleConfigurationService,
                                  public IClientBundleUserService,
                                  public IClientBundleIndividualLeaderboardService {
public:
    // The leaderboard service behind `clients` must outlive this object, because `currentSeasons_`
    // keeps a reference to it.
    ClientBundleService(NetworkClients clients, SignInWrappers wrappers, DelegateManager delegates);

    /// Asks both servers for their versions, and logs an error for one that is too old. Nothing waits for that.
    void Initialize();

    /// Cancels those checks, and removes the listeners of the Apple provider.
    void Dispose();

    SafeTask<GetCurrentSeasonInfoError, GetCurrentSeasonInfoResult>
    SafeGetCurrentSeasonInfoAsync(LeaderboardType leaderboardType, CancellationToken token = {}) override;
    SafeTask<GetNextSeasonInfoError, NextSeason> SafeGetNextSeasonInfoAsync(LeaderboardType leaderboardType,
                                                                            CancellationToken token = {}) override;
    SafeTask<GenericError, GetSeasonResponse> SafeGetSeasonInfoAsync(int seasonId,
                                                                     CancellationToken token = {}) override;

    SafeTask<GenericError, std::string> SafeGetUserIdAsync(CancellationToken token = {}) override;
    SafeTask<GenericError, std::string> SafeGetUserNameAsync(CancellationToken token = {}) override;
    SafeTask<SetUserInfoError> SafeSetUserNameAsync(std::string userName, CancellationToken token = {}) override;
    SafeTask<SetUserInfoError> SafeSetUserPictureIdAsync(std::string userPictureId,
                                                         CancellationToken token = {}) override;

    SafeTask<GenericError, AddScoreResponse> SafeIncreaseScoreAsync(double scoreIncreaseAmount,
                                                                    CancellationToken token = {}) override;
    SafeTask<GenericError, GetUserStatusResponse> SafeGetUserStatusAsync(std::optional<int> seasonId,
                                                                         CancellationToken token = {}) override;
    SafeTask<GenericError, GetLastPeriodResultResponse>
    SafeGetLastPeriodResultAsync(int seasonId, CancellationToken token = {}) override;
    SafeTask<SetResultDisplayedError> SafeSetResultDisplayedAsync(int seasonId, CancellationToken token = {}) override;

    Platform::Event<UserAuthenticationStatus>& UserAuthenticationStatusEvent() { return authenticator_.StatusEvent; }
    UserAuthenticationStatus SafeGetUserAuthenticationStatus() const { return authenticator_.Status(); }
    const NetworkClients& Network() const { return clients_; }

private:
    /// Logs the player in, if the game says that the player is eligible for that leaderboard.
    Task<> AdmitAsync(LeaderboardType leaderboardType, CancellationToken token);

    // These two do the work behind the public queries, which check the type first. They are
    // coroutines with a handler of their own, so what they throw ends up in the result.
    SafeTask<GetCurrentSeasonInfoError, GetCurrentSeasonInfoResult>
    GetCurrentSeasonInfo(LeaderboardType leaderboardType, CancellationToken token);
    SafeTask<GetNextSeasonInfoError, NextSeason> GetNextSeasonInfo(LeaderboardType leaderboardType,
                                                                   CancellationToken token);
    SafeTask<SetUserInfoError> ConcludeProfileChange(User::ProfileUpdateStatus status, int reportedFlags,
                                                     CancellationToken token);

    // The season and score operations read this after their login step. `Initialize` does not wait
    // for a login and asks `GetGameIdFunc` itself.
    const std::string& GameId() const { return authenticator_.GameId(); }

    NetworkClients clients_;
    // Members are built in this order and destroyed in reverse. `currentSeasons_` keeps a
    // reference to this very member, so it has to stay below it, and the object must remain at the
    // address where it was built.
    DelegateManager delegates_;
    Authenticator authenticator_;
    // Used by the score, status and current season operations alike, so they work from the same
    // list while it is fresh.
    CurrentSeasons currentSeasons_;
    // Gives the version checks their token; the season and score operations run on the caller's
    // token.
    Platform::CancellationSource cancellation_;
    // Declared last and so destroyed first, while `cancellation_` and `clients_` still exist.
    Platform::TaskScope checks_;
};

} // namespace Tamrin::GameServices::Leaderboard::Bundle
