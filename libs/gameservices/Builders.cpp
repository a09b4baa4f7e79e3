/*
 * Wires the game services together and hands them to the application, which owns them. A service
 * gets its endpoint settings, an HTTP service, a cache, or a mix of these, and the authentication
 * service is passed by reference into those that need it. That sets the order of calls:
 * authentication first, then the leaderboard services, then the retry processors, which call back
 * into them.
 */
#include "libs/gameservices/Builders.h"

#include "libs/gameservices/RetryProcessor.h"
#include "libs/gameservices/leaderboard/LeaderboardService.h"
#include "libs/gameservices/team/TeamLeaderboardService.h"
#include "libs/gameservices/team/TeamService.h"
#include "libs/gameservices/user/AuthenticationService.h"
#include "libs/gameservices/user/UserService.h"

namespace Tamrin::GameServices {
namespace {

using Common::Cache::CacheBuilder;
using Common::Net::Http::HttpServiceBuilder;
using Team::Leaderboard::TeamLeaderboardService;
using User::IAuthenticationService;

// The application tells its objects apart by their types.
struct AddScoreRetryProcessor : RetryProcessor {
    using RetryProcessor::RetryProcessor;
};
// Must stay a type of its own. If both processors shared one, BuildOnce would find the first and
// never make the second, and failed team scores would get no processor.
struct AddTeamScoreRetryProcessor : RetryProcessor {
    using RetryProcessor::RetryProcessor;
};

/// The process-wide `T`, made of `arguments` if there is none. The builders among those have no effect a second time.
template <typename T, typename... TArguments>
T& BuildOnce(TArguments&&... arguments)
{
    // The caller evaluates the arguments before this lookup, so the settings are read and the
    // casts are checked at later calls too, although their results are then dropped.
    Platform::Application& application = Platform::Application::Current();
    T* built = application.Find<T>();
    return built ? *built : application.Add(std::make_unique<T>(std::forward<TArguments>(arguments)...));
}

} // namespace

IAuthenticationService& User::AuthenticationServiceBuilder::Build(Environment environment,
                                                                  std::string_view parentPackageVersion)
{
    // The version is copied into a string because the view need not outlive this call, while the
    // service does.
    return BuildOnce<AuthenticationService>(Config::UserService(environment), HttpServiceBuilder::Build(),
                                            std::string(parentPackageVersion));
}

User::IUserService& User::UserServiceBuilder::Build(Environment environment, IIoService& ioService,
                                                    IAuthenticationService& authenticationService,
                                                    std::string_view parentPackageVersion)
{
    // The cache is made first and reaches the constructor as an lvalue reference, since BuildOnce
    // forwards it unchanged.
    auto& cache = CacheBuilder<UserInfo>::Build(Config::UserCache(environment), ioService);
    return BuildOnce<UserService>(Config::UserService(environment), HttpServiceBuilder::Build(), cache,
                                  authenticationService, std::string(parentPackageVersion));
}

Leaderboard::ILeaderboardService&
Leaderboard::LeaderboardServiceBuilder::Build(Environment environment, IIoService& ioService,
                                              IAuthenticationService& authenticationService,
                                              std::string_view parentPackageVersion)
{
    // This is the cache with the retry settings, whose entries live for three days. It goes to the
    // service, not to the processor, which only gets a function to call.
    auto& cache = CacheBuilder<AddScoreInfo>::Build(Config::AddScoreRetryCache(environment), ioService);
    return BuildOnce<LeaderboardService>(Config::LeaderboardService(environment), HttpServiceBuilder::Build(), cache,
                                         authenticationService, std::string(parentPackageVersion));
}

void Leaderboard::AddScoreRetryProcessorBuilder::Build(Environment, IAuthenticationService& authenticationService,
                                                       ILeaderboardService& leaderboardService)
{
    // The bound function keeps a plain pointer to the service, so that object must outlive the
    // processor. The cast to a reference throws std::bad_cast for any other implementation of the
    // interface. The environment plays no part here, since the service was already built for one.
    BuildOnce<AddScoreRetryProcessor>(RetryProcessorConfig(), authenticationService,
                                      std::bind_front(&LeaderboardService::RetryFailedAddScores,
                                                      &dynamic_cast<LeaderboardService&>(leaderboardService)));
}

Team::ITeamService& Team::TeamServiceBuilder::Build(Environment environment, IIoService& ioService,
                                                    IAuthenticationService&, std::string_view)
{
    // This service is made of its cache alone. The unnamed parameters let callers pass the same
    // arguments as for the other services.
    return BuildOnce<TeamService>(
        CacheBuilder<TeamMinimalInfo>::Build(Config::TeamMinimalInfoCache(environment), ioService));
}

Team::Leaderboard::ITeamLeaderboardService&
Team::Leaderboard::TeamLeaderboardServiceBuilder::Build(Environment environment, IIoService& ioService,
                                                        IAuthenticationService& authenticationService,
                                                        std::string_view parentPackageVersion)
{
    // Shares the endpoint settings of the plain leaderboard service but has its own cache, whose
    // entries live for 30 minutes instead of three days.
    auto& cache = CacheBuilder<AddTeamScoreInfo>::Build(Config::AddTeamScoreRetryCache(environment), ioService);
    return BuildOnce<TeamLeaderboardService>(Config::LeaderboardService(environment), HttpServiceBuilder::Build(),
                                             cache, authenticationService, std::string(parentPackageVersion));
}

void Team::Leaderboard::AddTeamScoreRetryProcessorBuilder::Build(Environment,
                                                                 IAuthenticationService& authenticationService,
                                                                 ITeamLeaderboardService& teamLeaderboardService)
{
    // The member pointer names the concrete class, so the interface has to be cast back to it,
    // with the same demands on type and lifetime as for the plain scores.
    BuildOnce<AddTeamScoreRetryProcessor>(
        RetryProcessorConfig(), authenticationService,
        std::bind_front(&TeamLeaderboardService::RetryFailedAddTeamScores,
                        &dynamic_cast<TeamLeaderboardService&>(teamLeaderboardService)));
}

} // namespace Tamrin::GameServices
