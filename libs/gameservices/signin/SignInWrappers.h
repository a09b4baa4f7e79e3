/*
 * Contracts between the login code and the platform's Google and Apple sign-in, which an
 * implementation has to provide. Logins run as cancellable tasks and give back a plain result with
 * a success flag, an id, a token and an error code. The Apple side can also report its
 * authorization state, announce revoked credentials and log out. The results can be turned into
 * text for logs, with the token masked.
 */
#pragma once

#include "libs/common/json/TextForm.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"

#include <string>

// The providers that give the tokens for a Google or an Apple login. The game supplies neither.

namespace Tamrin::Common::GoogleSignIn::inline Wrapper::inline Contracts {

// A default object means not logged in, with all texts empty. Check `IsLoggedIn` before using the
// id or the token.
struct GoogleSignInWrapperResponse {
    bool IsLoggedIn = false;
    std::string GoogleId;
    std::string GoogleToken;
    std::string ErrorStatusCode;

    std::string ToString() const
    {
        // Prints `Json::Mask` where the token belongs, while the id and error code appear as they
        // are. Any secret member added later needs the same treatment.
        return Platform::Format("IsLoggedIn: {0}, GoogleId: {1}, GoogleToken: {2}, ErrorStatusCode: {3}", IsLoggedIn,
                                GoogleId, Json::Mask, ErrorStatusCode);
    }
};

class IGoogleSignInWrapper {
public:
    virtual ~IGoogleSignInWrapper() = default;

    virtual Platform::Task<GoogleSignInWrapperResponse> Login(Platform::CancellationToken token) = 0;
    // Gives the same result type as `Login`, so callers can handle both outcomes with the same
    // code.
    virtual Platform::Task<GoogleSignInWrapperResponse> SilentLogin(Platform::CancellationToken token) = 0;
};

} // namespace Tamrin::Common::GoogleSignIn::inline Wrapper::inline Contracts

namespace Tamrin::Common::AppleSignIn::inline Wrapper::inline Contracts {

struct AppleSignInWrapperAuthorizeState {
    bool IsAuthorized = false;
    std::string AppleId;

    // Relies on the member defaults: `IsAuthorized` false and an empty `AppleId`. Changing those
    // defaults changes what this returns.
    static AppleSignInWrapperAuthorizeState NotAuthorized() { return {}; }
    std::string ToString() const { return Platform::Format("IsAuthorized: {0}, AppleId: {1}", IsAuthorized, AppleId); }
};

struct AppleSignInWrapperLoginResponse {
    bool IsLoggedIn = false;
    std::string AppleId;
    std::string AppleToken;
    std::string ErrorStatusCode;

    std::string ToString() const
    {
        return Platform::Format("IsLoggedIn: {0}, AppleId: {1}, AppleToken: {2}, ErrorStatusCode: {3}", IsLoggedIn,
                                AppleId, Json::Mask, ErrorStatusCode);
    }
};

class IAppleSignInWrapper {
public:
    virtual ~IAppleSignInWrapper() = default;

    // Returns a reference, so the implementation has to own the event and keep it alive for as
    // long as anyone is subscribed.
    virtual Platform::Event<std::string>& CredentialsRevokedEvent() = 0;
    virtual Platform::Task<AppleSignInWrapperAuthorizeState>
    GetAuthorizationState(Platform::CancellationToken token) = 0;
    virtual Platform::Task<AppleSignInWrapperLoginResponse> QuickLogin(Platform::CancellationToken token) = 0;
    virtual Platform::Task<AppleSignInWrapperLoginResponse> Login(Platform::CancellationToken token) = 0;
    virtual void Logout() = 0;
};

} // namespace Tamrin::Common::AppleSignIn::inline Wrapper::inline Contracts
