/*
 * Builds the service clients for the production environment and can fill the retry queue of team
 * scores before they exist. Both go through one shared IO service, so the queue is written with
 * the same key and vector that the clients get.
 */
#include "tests/support/gameservices/ServiceClients.h"

#include "libs/common/cache/Cache.h"
#include "libs/common/io/IoService.h"
#include "libs/gameservices/team/TeamModels.h"

namespace Testing {
namespace {

using namespace Tamrin::GameServices;

constexpr std::string_view PackageVersion = "3.1.0";

// The static is made on first use and lives until the process ends, so the reference kept in `Io`
// outlasts every `ServiceClients`.
IIoService& SharedIo()
{
    static ::Common::IO::IoService io("sixteen byte key", "sixteen byte vec");
    return io;
}

} // namespace

// Members are initialised in the order of their declaration: the later clients take `Io` and
// `Authentication`, which must stay declared first.
ServiceClients::ServiceClients()
    : Io(SharedIo()),
      Authentication(User::AuthenticationServiceBuilder::BuildForProdEnvironment(PackageVersion)),
      Users(User::UserServiceBuilder::BuildForProdEnvironment(Io, Authentication, PackageVersion)),
      Leaderboard(Leaderboard::LeaderboardServiceBuilder::BuildForProdEnvironment(Io, Authentication, PackageVersion))
{
    Team::TeamServiceBuilder::BuildForProdEnvironment(Io, Authentication, PackageVersion);
    auto& teams =
        Team::Leaderboard::TeamLeaderboardServiceBuilder::BuildForProdEnvironment(Io, Authentication, PackageVersion);
    // The retry processors come last because they take the clients built above.
    Leaderboard::AddScoreRetryProcessorBuilder::BuildForProdEnvironment(Authentication, Leaderboard);
    Team::Leaderboard::AddTeamScoreRetryProcessorBuilder::BuildForProdEnvironment(Authentication, teams);
}

void StoreTeamScores(const std::vector<std::string>& records)
{
    using Team::Leaderboard::AddTeamScoreInfo;
    Tamrin::Common::Cache::Cache<AddTeamScoreInfo> queue(Config::AddTeamScoreRetryCache(Environment::Prod), SharedIo());
    for (const std::string& record : records)
        queue.Set(Tamrin::Common::Json::FromJson<AddTeamScoreInfo>(record));
    queue.Save();
}

} // namespace Testing
