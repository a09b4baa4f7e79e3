#pragma once

#include "libs/gameservices/RequestPipeline.h"
#include "libs/gameservices/user/IAuthenticationService.h"

namespace Tamrin::GameServices::User::inline Services {

class AuthenticationService final : public IAuthenticationService {
public:
    AuthenticationService(ServiceConfig config, IHttpService& httpService, std::string parentPackageVersion)
        : pipeline_(std::move(config), httpService, std::move(parentPackageVersion))
    {}

    Platform::Event<>& UserAuthenticatedEvent() override { return userAuthenticated_; }
    std::string GetGameId() const override { return CurrentSession().GameId; }
    std::string GetUserId() const override { return CurrentSession().UserId; }
    std::string GetUserToken() const override { return CurrentSession().UserToken; }

    Task<LoginResponse> LoginAsync(std::string gameId, std::string userGameId, CancellationToken token = {}) override;
    Task<GoogleLoginResponse> GoogleLoginAsync(std::string gameId, std::string googleToken,
                                               CancellationToken token = {}) override;
    Task<AppleLoginResponse> AppleLoginAsync(std::string gameId, std::string appleToken,
                                             CancellationToken token = {}) override;
    Task<AppleQuickLoginResponse> AppleQuickLoginAsync(std::string gameId, std::string appleId, std::string quickToken,
                                                       CancellationToken token = {}) override;

    /// Removes every listener of the event.
    void Dispose() { userAuthenticated_.Clear(); }

private:
    struct Session {
        std::string GameId;
        std::string UserId;
        std::string UserToken;
    };

    const Session& CurrentSession() const;
    template <typename TResponse>
    Task<TResponse> Login(std::string_view path, std::string gameId, std::string body, CancellationToken token);

    RequestPipeline<ResponseBaseStatus> pipeline_;
    Optional<Session> session_;
    Platform::Event<> userAuthenticated_;
};

} // namespace Tamrin::GameServices::User::inline Services
