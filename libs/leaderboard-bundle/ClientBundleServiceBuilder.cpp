/*
 * Assembles the client once per `Application` and hands out the same instance afterwards. `Build`
 * creates the services in the order of their dependencies, authentication first, then adds the
 * client to the `Application` and starts its version checks. The three `LeaderboardWrapper`
 * accessors look the client up at each call through `Built`, so they throw until `Build` has added
 * it.
 */
#include "libs/leaderboard-bundle/ClientBundleServiceBuilder.h"

#include "libs/gameservices/Builders.h"
#include "libs/leaderboard-bundle/LeaderboardWrapper.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

using Platform::Application;

ClientBundleService& ClientBundleServiceBuilder::Build(bool isProductionEnvironment, IIoService& ioService,
                                                       SignInWrappers wrappers)
{
    if (auto* built = Application::Current().Find<ClientBundleService>())
        return *built;

    using PackageVersion::Version;
    const Environment environment = isProductionEnvironment ? Environment::Prod : Environment::Stage;
    auto& authentication = User::AuthenticationServiceBuilder::Build(environment, Version);
    auto& users = User::UserServiceBuilder::Build(environment, ioService, authentication, Version);
    auto& leaderboard = LeaderboardServiceBuilder::Build(environment, ioService, authentication, Version);
    Team::TeamServiceBuilder::Build(environment, ioService, authentication, Version);
    auto& teamLeaderboard =
        Team::Leaderboard::TeamLeaderboardServiceBuilder::Build(environment, ioService, authentication, Version);
    // Each of the two retry processors takes the service of its own leaderboard, so both services
    // have to be built by now.
    AddScoreRetryProcessorBuilder::Build(environment, authentication, leaderboard);
    Team::Leaderboard::AddTeamScoreRetryProcessorBuilder::Build(environment, authentication, teamLeaderboard);

    auto& service = Application::Current().Add(std::make_unique<ClientBundleService>(
        NetworkClients{authentication, users, leaderboard}, wrappers, DelegateManager::Instance()));
    // Runs after `Add`, so the client can already be found when its requests start.
    service.Initialize();
    return service;
}

ClientBundleService& ClientBundleServiceBuilder::Built()
{
    if (auto* built = Application::Current().Find<ClientBundleService>())
        return *built;
    // The client cannot be built on demand here, since the environment, `ioService` and the
    // sign-in wrappers come from the caller of `Build`.
    throw Platform::InvalidOperationException("ClientBundleService is not initialized");
}

IClientBundleConfigurationService& LeaderboardWrapper::ConfigurationService()
{
    return ClientBundleServiceBuilder::Built();
}

IClientBundleUserService& LeaderboardWrapper::UserService()
{
    return ClientBundleServiceBuilder::Built();
}

IClientBundleIndividualLeaderboardService& LeaderboardWrapper::IndividualLeaderboardService()
{
    return ClientBundleServiceBuilder::Built();
}

} // namespace Tamrin::GameServices::Leaderboard::Bundle
