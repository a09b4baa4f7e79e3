/*
 * Sets the client up, checks the servers' versions in the background and admits players to
 * operations. The checks run in `checks_` on a token from `cancellation_`, which `Dispose`
 * cancels. Their outcome goes to the log, so an outdated server does not stop the client.
 * `AdmitAsync` is the gate that operations for eligible players await before they send their
 * requests.
 */
#include "libs/leaderboard-bundle/ClientBundleService.h"

#include "libs/leaderboard-bundle/BundleLog.h"
#include "libs/leaderboard-bundle/SafeOperation.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

namespace {

using namespace Platform;

constexpr std::string_view UserTargetVersion = "2.0.0";
constexpr std::string_view LeaderboardTargetVersion = "2.0.0";

// `serverName` and `targetVersion` are views used after the `co_await`, so they must point to text
// that outlives the task, as literals do. With a target of 2.0.0, a server at 2.0.0 or 2.1.0 logs
// nothing and one at 1.9.0 logs an error.
template <typename TResponse>
Task<> CheckServerVersion(std::string_view serverName, std::string_view targetVersion, Task<TResponse> request)
try {
    const std::optional<Version> version = (co_await std::move(request)).Version;
    if (!version)
        throw FormatException("The server gave no version.");
    if (*version < Version::Parse(targetVersion))
        LogError("[CheckServerVersion] Server {0} version ERROR (targetVersion={1}, serverVersion={2})", serverName,
                 targetVersion, *version);
} catch (const std::exception& error) {
    LogError("[CheckServerVersion] Exception while checking server {0} version: {1}", serverName, Describe(error));
}

} // namespace

// The later members take `delegates_` and not the parameter, which has been moved from by then.
ClientBundleService::ClientBundleService(NetworkClients clients, SignInWrappers wrappers, DelegateManager delegates)
    : clients_(clients),
      delegates_(std::move(delegates)),
      authenticator_(clients, wrappers, delegates_),
      currentSeasons_(clients.Leaderboard, delegates_)
{}

void ClientBundleService::Initialize()
{
    const std::string gameId = delegates_.GetGameIdFunc();
    checks_.Spawn(CheckServerVersion("User", UserTargetVersion,
                                     clients_.Users.GetServerStatusAsync(gameId, cancellation_.Token())));
    checks_.Spawn(CheckServerVersion("Leaderboard", LeaderboardTargetVersion,
                                     clients_.Leaderboard.GetServerStatusAsync(gameId, cancellation_.Token())));
}

void ClientBundleService::Dispose()
{
    authenticator_.Dispose();
    cancellation_.Cancel();
}

Task<> ClientBundleService::AdmitAsync(LeaderboardType leaderboardType, CancellationToken token)
{
    const GetUserEligibilityFunc& isEligible = leaderboardType == LeaderboardType::Team
                                                   ? delegates_.GetTeamUserEligibilityFunc
                                                   : delegates_.GetLeaderboardUserEligibilityFunc;
    // Eligibility is asked before the login, so an ineligible player is not logged in for this
    // operation.
    if (!co_await isEligible(token))
        throw UserNotEligibleException();
    co_await authenticator_.LoginIfNeededAsync(token);
}

} // namespace Tamrin::GameServices::Leaderboard::Bundle
