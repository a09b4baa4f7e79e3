#pragma once

#include "libs/gameservices/user/IAuthenticationService.h"

#include <string>
#include <vector>

namespace Tamrin::GameServices::User::inline Services {

/// The players' profiles. A failure ends the task, and leaves the cache as it was.
class IUserService {
public:
    virtual ~IUserService() = default;

    virtual Task<GetServerStatusResponse> GetServerStatusAsync(std::string gameId, CancellationToken token = {}) = 0;
    /// From the cache if it is there.
    virtual Task<GetUserInfoResponse> GetUserInfoAsync(std::string gameId, std::string userId,
                                                       CancellationToken token = {}) = 0;
    /// The cached profiles, then those that the server knows of the others: not in the order of `userIds`.
    virtual Task<GetUsersInfoResponse> GetUsersInfoAsync(std::string gameId, std::vector<std::string> userIds,
                                                         CancellationToken token = {}) = 0;
    /// These two need a login. A refused value is no failure: the status of the result tells why.
    virtual Task<SetUserInfoResponse> SetUserNameAsync(std::string gameId, std::string name,
                                                       CancellationToken token = {}) = 0;
    virtual Task<SetUserInfoResponse> SetUserPictureAsync(std::string gameId, std::string picture,
                                                          CancellationToken token = {}) = 0;
};

} // namespace Tamrin::GameServices::User::inline Services
