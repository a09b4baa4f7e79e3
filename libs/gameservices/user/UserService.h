#pragma once

#include "libs/common/cache/Cache.h"
#include "libs/gameservices/RequestPipeline.h"
#include "libs/gameservices/user/IUserService.h"

namespace Tamrin::GameServices::User::inline Services {

class UserService final : public IUserService {
public:
    UserService(ServiceConfig config, IHttpService& httpService, Common::Cache::Cache<UserInfo>& cache,
                IAuthenticationService& authenticationService, std::string parentPackageVersion)
        : pipeline_(std::move(config), httpService, std::move(parentPackageVersion)),
          cache_(cache),
          authenticationService_(authenticationService)
    {}

    Task<GetServerStatusResponse> GetServerStatusAsync(std::string gameId, CancellationToken token = {}) override;
    Task<GetUserInfoResponse> GetUserInfoAsync(std::string gameId, std::string userId,
                                               CancellationToken token = {}) override;
    Task<GetUsersInfoResponse> GetUsersInfoAsync(std::string gameId, std::vector<std::string> userIds,
                                                 CancellationToken token = {}) override;
    Task<SetUserInfoResponse> SetUserNameAsync(std::string gameId, std::string name,
                                               CancellationToken token = {}) override;
    Task<SetUserInfoResponse> SetUserPictureAsync(std::string gameId, std::string picture,
                                                  CancellationToken token = {}) override;

private:
    Task<SetUserInfoResponse> ChangeProfile(Call call, CancellationToken token);

    RequestPipeline<ResponseBaseStatus> pipeline_;
    Common::Cache::Cache<UserInfo>& cache_;
    IAuthenticationService& authenticationService_;
};

} // namespace Tamrin::GameServices::User::inline Services
