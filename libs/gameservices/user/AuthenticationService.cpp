#include "libs/gameservices/user/AuthenticationService.h"

#include "libs/gameservices/user/UserRequests.h"
#include "platform/core/Application.h"

namespace Tamrin::GameServices::User::inline Services {

namespace {

using Common::Json::ToJson;

/// A login's result, which is of no use without a user id and a token.
template <typename TResponse>
struct Identified : TResponse {
    void AfterRead(JsonInput json)
    {
        for (const JsonInput member : {json.Member("uid"), json.Member("ut")})
            member.Require(!member.IsMissing(), "present");
    }
};

std::string DeviceId()
{
    return Platform::Application::Current().Device().UniqueIdentifier();
}

} // namespace

template <typename TResponse>
Task<TResponse> AuthenticationService::Login(std::string_view path, std::string gameId, std::string body,
                                             CancellationToken token)
{
    const auto response = co_await pipeline_.Post<std::optional<Identified<TResponse>>>(
        {.Path = path, .GameId = gameId, .Body = body}, token);
    if (!response)
        throw Platform::FormatException("The answer to a login has no result.");

    session_ = Optionals::Of(Session{gameId, response->UserId, response->UserToken});
    userAuthenticated_.Raise();
    co_return *response;
}

Task<LoginResponse> AuthenticationService::LoginAsync(std::string gameId, std::string userGameId,
                                                      CancellationToken token)
{
    return Login<LoginResponse>("/User/Login", gameId, ToJson(LoginRequest{gameId, userGameId, DeviceId()}), token);
}

Task<GoogleLoginResponse> AuthenticationService::GoogleLoginAsync(std::string gameId, std::string googleToken,
                                                                  CancellationToken token)
{
    return Login<GoogleLoginResponse>("/Login/GoogleLogin", gameId,
                                      ToJson(GoogleLoginRequest{gameId, googleToken, DeviceId()}), token);
}

Task<AppleLoginResponse> AuthenticationService::AppleLoginAsync(std::string gameId, std::string appleToken,
                                                                CancellationToken token)
{
    return Login<AppleLoginResponse>("/Login/AppleLogin", gameId,
                                     ToJson(AppleLoginRequest{gameId, appleToken, DeviceId()}), token);
}

Task<AppleQuickLoginResponse> AuthenticationService::AppleQuickLoginAsync(std::string gameId, std::string appleId,
                                                                          std::string quickToken,
                                                                          CancellationToken token)
{
    return Login<AppleQuickLoginResponse>("/Login/AppleQuickLogin", gameId,
                                          ToJson(AppleQuickLoginRequest{gameId, appleId, quickToken, DeviceId()}),
                                          token);
}

const AuthenticationService::Session& AuthenticationService::CurrentSession() const
{
    return session_.GetValueOrThrow([] { return UserNotAuthenticatedException(); });
}

} // namespace Tamrin::GameServices::User::inline Services
