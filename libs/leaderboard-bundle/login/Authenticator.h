#pragma once

#include "libs/gameservices/InProgressFlag.h"
#include "libs/leaderboard-bundle/Contracts.h"
#include "libs/leaderboard-bundle/DelegateManager.h"
#include "libs/leaderboard-bundle/NetworkClients.h"
#include "libs/leaderboard-bundle/login/StoredLogin.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

/// A provider did not sign the player in.
struct SignInWrapperException : std::runtime_error {
    explicit SignInWrapperException(const std::string& statusCode)
        : runtime_error("Error status code received: " + statusCode)
    {}
};

struct GoogleSignInWrapperException : SignInWrapperException {
    using SignInWrapperException::SignInWrapperException;
};

struct AppleSignInWrapperException : SignInWrapperException {
    using SignInWrapperException::SignInWrapperException;
};

/// Logs the player in on demand, one login at a time, in the way that succeeded last. When a provider's login fails,
/// for whatever reason, a guest login takes its place.
class Authenticator {
public:
    /// `delegates` outlives it.
    Authenticator(NetworkClients clients, SignInWrappers wrappers, const DelegateManager& delegates);

    /// A login stays valid until one of the game's two ids changes, or the Apple credentials are revoked.
    /// It fails with whatever stopped the login.
    Task<> LoginIfNeededAsync(CancellationToken token);

    /// These two are those of the last login.
    const std::string& GameId() const { return lastGameId_; }
    const std::string& UserId() const { return lastUserId_; }

    UserAuthenticationStatus Status() const;

    /// Removes every listener of the Apple provider's event.
    void Dispose();

    /// Raised by a successful login and by a revocation.
    Platform::Event<UserAuthenticationStatus> StatusEvent;

private:
    Task<> LoginAndGetUserInfoAsync(CancellationToken token);
    Task<> GuestLoginAsync(CancellationToken token);

    /// These two tell whether the player is logged in now.
    Task<bool> GoogleLoginAsync(CancellationToken token);
    Task<bool> AppleLoginAsync(CancellationToken token);

    void Accept(const std::string& userId, User::LoginType loginType, User::LinkTypes linkTypes);
    void Forget();
    void HandleAppleSignInCredentialsRevoked(const std::string& result);

    NetworkClients clients_;
    SignInWrappers wrappers_;
    const DelegateManager& delegates_;
    LastLoginTypeManager lastLoginType_;
    LastLinkTypesManager lastLinkTypes_;
    AppleQuickTokenManager appleQuickToken_;

    InProgressFlag isLoggingIn_;
    bool isLoggedIn_ = false;
    std::string lastGameId_;
    std::string lastUserGameId_;
    std::string lastUserId_;
    Platform::Subscription onRevoked_;
};

} // namespace Tamrin::GameServices::Leaderboard::Bundle
