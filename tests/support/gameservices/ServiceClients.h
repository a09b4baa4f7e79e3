#pragma once

#include "libs/gameservices/Builders.h"

namespace Testing {

/// The production clients of the current application, with their retry processors. They are built on first use.
struct ServiceClients {
    ServiceClients();

    Common::IO::IIoService& Io;
    Tamrin::GameServices::User::IAuthenticationService& Authentication;
    Tamrin::GameServices::User::IUserService& Users;
    Tamrin::GameServices::Leaderboard::ILeaderboardService& Leaderboard;
};

/// Leaves a queue of team scores, as JSON records, for the clients to find. Call it before they are built.
void StoreTeamScores(const std::vector<std::string>& records);

} // namespace Testing
