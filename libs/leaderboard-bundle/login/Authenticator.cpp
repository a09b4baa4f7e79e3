/*
 * Keeps one player logged in for the current pair of game ids. LoginIfNeededAsync lets one login
 * run at a time and starts it only when the state is out of date; the login then follows the
 * stored login type, falls back to a guest login, and finally loads the player's profile. A
 * successful login passes through Accept, which updates memory, stored values and listeners
 * together. A revocation of the Apple credentials undoes that through Forget, so the next call
 * logs in again.
 */
#include "libs/leaderboard-bundle/login/Authenticator.h"

#include "libs/leaderboard-bundle/BundleLog.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

namespace {

using namespace Platform;
using User::LinkTypes;
using User::LoginStatus;
using User::LoginType;

// Called inside the try blocks of the provider logins, so a missing provider is handled like a
// failed sign-in there and leads to a guest login.
template <typename TWrapper>
TWrapper& Require(TWrapper* wrapper)
{
    if (!wrapper)
        throw InvalidOperationException("The game supplied no such sign-in provider.");
    return *wrapper;
}

} // namespace

Authenticator::Authenticator(NetworkClients clients, SignInWrappers wrappers, const DelegateManager& delegates)
    : clients_(clients), wrappers_(wrappers), delegates_(delegates)
{
    // The handler is bound to this, so the object must stay at its address while it is subscribed.
    if (wrappers_.Apple)
        onRevoked_ = wrappers_.Apple->CredentialsRevokedEvent().Subscribe(
            std::bind_front(&Authenticator::HandleAppleSignInCredentialsRevoked, this));
}

Task<> Authenticator::LoginIfNeededAsync(CancellationToken token)
{
    // The local holds the flag until the coroutine ends. A second caller waits here, and then
    // normally finds the login already made by the check below.
    const auto loggingIn = co_await isLoggingIn_.SetWhenClear(token);
    // Both ids are asked of the game on each call. If the login was made for user id u1 and the
    // game now returns u2, the comparison fails and a new login starts.
    if (isLoggedIn_ && lastGameId_ == delegates_.GetGameIdFunc() && lastUserGameId_ == delegates_.GetUserGameIdFunc())
        co_return;

    // Now, and not only on a failure: the task may be destroyed before the login of the new ids has been made.
    isLoggedIn_ = false;
    try {
        co_await LoginAndGetUserInfoAsync(token);
    } catch (...) {
        // Accept may have set the flag before the profile request failed. Clearing it again makes
        // the next call repeat the whole login, instead of going on without the profile.
        isLoggedIn_ = false;
        throw;
    }
}

// The link types and the login type are the stored ones, so they may describe an earlier login
// while IsLoggedIn is false.
UserAuthenticationStatus Authenticator::Status() const
{
    return {.IsLoggedIn = isLoggedIn_,
            .UserId = isLoggedIn_ ? std::optional(lastUserId_) : std::nullopt,
            .LinkTypes = lastLinkTypes_.Get(),
            .LastLoginType = lastLoginType_.Get()};
}

void Authenticator::Dispose()
{
    if (wrappers_.Apple)
        wrappers_.Apple->CredentialsRevokedEvent().Clear();
}

Task<> Authenticator::LoginAndGetUserInfoAsync(CancellationToken token)
{
    // The ids must be set before any login, because the login methods below send them to the
    // server and LoginIfNeededAsync compares against them later.
    lastGameId_ = delegates_.GetGameIdFunc();
    lastUserGameId_ = delegates_.GetUserGameIdFunc();

    const LoginType type = lastLoginType_.Get();
    // At most one provider is tried. With Apple stored, the first half is false without a call and
    // AppleLoginAsync runs; with Guest stored, neither runs. After a fallback, Accept stores
    // Guest, so later logins no longer try the provider.
    const bool isLinked = (type == LoginType::Google && co_await GoogleLoginAsync(token)) ||
                          (type == LoginType::Apple && co_await AppleLoginAsync(token));
    if (!isLinked)
        co_await GuestLoginAsync(token);

    // It fills the cache of profiles.
    co_await clients_.Users.GetUserInfoAsync(lastGameId_, lastUserId_, token);
}

// Unlike the provider logins, it catches nothing: there is no further fallback, so a failure
// reaches the caller of LoginIfNeededAsync.
Task<> Authenticator::GuestLoginAsync(CancellationToken token)
{
    const auto response = co_await clients_.Authentication.LoginAsync(lastGameId_, lastUserGameId_, token);
    // Checked before Accept, so that an empty id is neither kept nor announced to listeners.
    if (response.UserId.empty())
        throw FormatException("The login gave an empty user id.");
    Accept(response.UserId, LoginType::Guest, LinkTypes::None);
}

Task<bool> Authenticator::GoogleLoginAsync(CancellationToken token)
try {
    auto& google = Require(wrappers_.Google);
    auto signIn = co_await google.SilentLogin(token);
    // Login is the second choice, used only when the silent attempt did not sign the player in.
    if (!signIn.IsLoggedIn)
        signIn = co_await google.Login(token);
    if (!signIn.IsLoggedIn)
        throw GoogleSignInWrapperException(signIn.ErrorStatusCode);

    const auto response = co_await clients_.Authentication.GoogleLoginAsync(lastGameId_, signIn.GoogleToken, token);
    if (response.Status != LoginStatus::Ok) {
        LogWarning("[GoogleLoginAsync] Server error while logging Google user, response={0}", response);
        co_return false;
    }
    Accept(response.UserId, LoginType::Google, response.LinkTypes);
    co_return true;
} catch (const std::exception& error) {
    // Answering false instead of rethrowing is what lets LoginAndGetUserInfoAsync go on to the
    // guest login.
    LogWarning("[GoogleLoginAsync] Exception={0}", Describe(error));
    co_return false;
}

Task<bool> Authenticator::AppleLoginAsync(CancellationToken token)
try {
    constexpr std::string_view Refused =
        "[AppleLoginAsync] Server error while logging Apple user ({0} login), response={1}";

    auto& apple = Require(wrappers_.Apple);
    // An authorized Apple id needs no new sign-in: the quick token kept from an earlier login goes
    // to the server with it. If the server refuses, the attempt ends here and the sign-in below is
    // not tried.
    if (const auto state = co_await apple.GetAuthorizationState(token); state.IsAuthorized) {
        const std::string quickToken = co_await appleQuickToken_.Get(token);
        const auto response =
            co_await clients_.Authentication.AppleQuickLoginAsync(lastGameId_, state.AppleId, quickToken, token);
        if (response.Status != LoginStatus::Ok) {
            LogWarning(Refused, "quick", response);
            co_return false;
        }
        Accept(response.UserId, LoginType::Apple, response.LinkTypes);
        co_return true;
    }

    auto signIn = co_await apple.QuickLogin(token);
    if (!signIn.IsLoggedIn)
        signIn = co_await apple.Login(token);
    if (!signIn.IsLoggedIn)
        throw AppleSignInWrapperException(signIn.ErrorStatusCode);

    const auto response = co_await clients_.Authentication.AppleLoginAsync(lastGameId_, signIn.AppleToken, token);
    if (response.Status != LoginStatus::Ok) {
        LogWarning(Refused, "default", response);
        co_return false;
    }
    // This token comes from the server's response, not from the Apple sign-in. It is what the
    // quick branch above sends at a later login.
    appleQuickToken_.Set(response.QuickToken);
    Accept(response.UserId, LoginType::Apple, response.LinkTypes);
    co_return true;
} catch (const std::exception& error) {
    LogWarning("[AppleLoginAsync] Exception={0}", Describe(error));
    co_return false;
}

// The event comes last, because Status reads the fields set here and listeners must get the new
// user id and types together.
void Authenticator::Accept(const std::string& userId, LoginType loginType, LinkTypes linkTypes)
{
    lastUserId_ = userId;
    isLoggedIn_ = true;
    lastLoginType_.Set(loginType);
    lastLinkTypes_.Set(linkTypes);
    StatusEvent.Raise(Status());
}

// Resets the type to Guest as well, so the next LoginIfNeededAsync goes straight to a guest login.
void Authenticator::Forget()
{
    lastUserId_.clear();
    isLoggedIn_ = false;
    lastLoginType_.Set(LoginType::Guest);
    lastLinkTypes_.Set(LinkTypes::None);
    StatusEvent.Raise(Status());
}

void Authenticator::HandleAppleSignInCredentialsRevoked(const std::string& result)
{
    try {
        wrappers_.Apple->Logout();
        Forget();
    } catch (const std::exception& error) {
        // If Logout threw, Forget has not run yet and the player would still count as logged in.
        // If Forget itself threw, running it again sets the same values.
        Log::Guard([this] { Forget(); });
        LogError("[HandleAppleSignInCredentialsRevoked] Exception revoking Apple credentials from native callback, "
                 "result={0}, exception={1}",
                 result, Describe(error));
    }
}

} // namespace Tamrin::GameServices::Leaderboard::Bundle
