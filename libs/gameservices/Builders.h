#pragma once

#include "libs/common/io/IIoService.h"
#include "libs/gameservices/Config.h"
#include "libs/gameservices/leaderboard/ILeaderboardService.h"
#include "libs/gameservices/team/ITeamServices.h"
#include "libs/gameservices/user/IUserService.h"

// Each builder makes its process-wide object at its first call, for that call's environment. Later calls ignore their
// arguments. What is passed by reference must last for as long as frames run.
namespace Tamrin::GameServices {

using ::Common::IO::IIoService;

/// Gives `TBuilder::Build` a name for each environment.
template <typename TBuilder>
class EnvironmentBuilder {
    EnvironmentBuilder() = default;
    friend TBuilder;

public:
    static decltype(auto) BuildForStageEnvironment(auto&&... arguments)
    {
        return TBuilder::Build(Environment::Stage, arguments...);
    }

    static decltype(auto) BuildForProdEnvironment(auto&&... arguments)
    {
        return TBuilder::Build(Environment::Prod, arguments...);
    }
};

namespace User::inline Services {

struct AuthenticationServiceBuilder : EnvironmentBuilder<AuthenticationServiceBuilder> {
    static IAuthenticationService& Build(Environment environment, std::string_view parentPackageVersion);
};

struct UserServiceBuilder : EnvironmentBuilder<UserServiceBuilder> {
    static IUserService& Build(Environment environment, IIoService& ioService,
                               IAuthenticationService& authenticationService, std::string_view parentPackageVersion);
};

} // namespace User::inline Services

namespace Leaderboard::inline Services {

struct LeaderboardServiceBuilder : EnvironmentBuilder<LeaderboardServiceBuilder> {
    static ILeaderboardService& Build(Environment environment, IIoService& ioService,
                                      User::IAuthenticationService& authenticationService,
                                      std::string_view parentPackageVersion);
};

struct AddScoreRetryProcessorBuilder : EnvironmentBuilder<AddScoreRetryProcessorBuilder> {
    /// `leaderboardService` is the one that `LeaderboardServiceBuilder` gave.
    static void Build(Environment environment, User::IAuthenticationService& authenticationService,
                      ILeaderboardService& leaderboardService);
};

} // namespace Leaderboard::inline Services

namespace Team {

struct TeamServiceBuilder : EnvironmentBuilder<TeamServiceBuilder> {
    static ITeamService& Build(Environment environment, IIoService& ioService,
                               User::IAuthenticationService& authenticationService,
                               std::string_view parentPackageVersion);
};

} // namespace Team

namespace Team::Leaderboard {

struct TeamLeaderboardServiceBuilder : EnvironmentBuilder<TeamLeaderboardServiceBuilder> {
    static ITeamLeaderboardService& Build(Environment environment, IIoService& ioService,
                                          User::IAuthenticationService& authenticationService,
                                          std::string_view parentPackageVersion);
};

struct AddTeamScoreRetryProcessorBuilder : EnvironmentBuilder<AddTeamScoreRetryProcessorBuilder> {
    /// `teamLeaderboardService` is the one that `TeamLeaderboardServiceBuilder` gave.
    static void Build(Environment environment, User::IAuthenticationService& authenticationService,
                      ITeamLeaderboardService& teamLeaderboardService);
};

} // namespace Team::Leaderboard

} // namespace Tamrin::GameServices
