#pragma once

#include "libs/gameservices/user/UserModels.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"

#include <stdexcept>
#include <string>

namespace Tamrin::GameServices::User::inline Services {

using Platform::CancellationToken;
using Platform::Task;

struct UserNotAuthenticatedException : std::runtime_error {
    UserNotAuthenticatedException() : runtime_error("The user is not logged in.") {}
};

/// Logs the player in, and remembers the last successful login in memory. A failed login changes nothing.
/// One whose envelope is `Ok` succeeds whatever its `LoginStatus`, which is for the caller to judge.
class IAuthenticationService {
public:
    virtual ~IAuthenticationService() = default;

    /// Raised by each successful login, before it ends.
    virtual Platform::Event<>& UserAuthenticatedEvent() = 0;

    /// These three throw `UserNotAuthenticatedException` until a login has succeeded.
    virtual std::string GetGameId() const = 0;
    virtual std::string GetUserId() const = 0;
    virtual std::string GetUserToken() const = 0;

    /// As a guest.
    virtual Task<LoginResponse> LoginAsync(std::string gameId, std::string userGameId,
                                           CancellationToken token = {}) = 0;
    virtual Task<GoogleLoginResponse> GoogleLoginAsync(std::string gameId, std::string googleToken,
                                                       CancellationToken token = {}) = 0;
    virtual Task<AppleLoginResponse> AppleLoginAsync(std::string gameId, std::string appleToken,
                                                     CancellationToken token = {}) = 0;
    virtual Task<AppleQuickLoginResponse> AppleQuickLoginAsync(std::string gameId, std::string appleId,
                                                               std::string quickToken,
                                                               CancellationToken token = {}) = 0;
};

} // namespace Tamrin::GameServices::User::inline Services
