#pragma once

#include "libs/gameservices/leaderboard/ILeaderboardService.h"
#include "libs/gameservices/signin/SignInWrappers.h"
#include "libs/gameservices/user/IUserService.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

/// The web-service clients below the bundle. They are process-wide.
struct NetworkClients {
    User::IAuthenticationService& Authentication;
    User::IUserService& Users;
    ILeaderboardService& Leaderboard;
};

/// Either may be null. They outlive the client.
struct SignInWrappers {
    Common::GoogleSignIn::IGoogleSignInWrapper* Google = nullptr;
    Common::AppleSignIn::IAppleSignInWrapper* Apple = nullptr;
};

} // namespace Tamrin::GameServices::Leaderboard::Bundle
