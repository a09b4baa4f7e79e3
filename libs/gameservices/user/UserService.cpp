#include "libs/gameservices/user/UserService.h"

#include "libs/gameservices/user/UserRequests.h"

#include <unordered_set>

namespace Tamrin::GameServices::User::inline Services {

using Common::Json::ToJson;

Task<GetServerStatusResponse> UserService::GetServerStatusAsync(std::string gameId, CancellationToken token)
{
    return pipeline_.Post<GetServerStatusResponse>({.Path = "/Status/GetServerStatus", .GameId = gameId}, token);
}

Task<GetUserInfoResponse> UserService::GetUserInfoAsync(std::string gameId, std::string userId, CancellationToken token)
{
    if (const Optional<UserInfo> cached = cache_.Get(userId))
        co_return GetUserInfoResponse::Create(cached.Value());

    GetUserInfoResponse response = co_await pipeline_.Post<GetUserInfoResponse>(
        {.Path = "/UserProfile/GetUserInfo", .GameId = gameId, .Body = ToJson(GetUserInfoRequest{userId})}, token);
    if (response.User)
        cache_.Set(response.User.Value());
    co_return response;
}

Task<GetUsersInfoResponse> UserService::GetUsersInfoAsync(std::string gameId, std::vector<std::string> userIds,
                                                          CancellationToken token)
{
    std::vector<UserInfo> users = cache_.GetRange(userIds);
    if (users.size() == userIds.size())
        co_return GetUsersInfoResponse::Create(std::move(users));

    std::unordered_set<std::string> seen;
    std::vector<UserInfo> merged;
    for (const UserInfo& user : users)
        if (seen.insert(user.UserId).second)
            merged.push_back(user);
    GetUsersInfoRequest missing;
    for (const std::string& userId : userIds)
        if (seen.insert(userId).second)
            missing.UserIds.push_back(userId);

    const GetUsersInfoResponse fetched = co_await pipeline_.Post<GetUsersInfoResponse>(
        {.Path = "/UserProfile/GetUsersInfo", .GameId = gameId, .Body = ToJson(missing)}, token);
    if (fetched.Users.empty())
        co_return GetUsersInfoResponse::Create(std::move(users));

    cache_.SetRange(fetched.Users);
    merged.insert(merged.end(), fetched.Users.begin(), fetched.Users.end());
    co_return GetUsersInfoResponse::Create(std::move(merged));
}

Task<SetUserInfoResponse> UserService::SetUserNameAsync(std::string gameId, std::string name, CancellationToken token)
{
    return ChangeProfile(
        {.Path = "/UserProfile/SetUserName", .GameId = gameId, .Body = ToJson(SetUserNameRequest{name})}, token);
}

Task<SetUserInfoResponse> UserService::SetUserPictureAsync(std::string gameId, std::string picture,
                                                           CancellationToken token)
{
    return ChangeProfile(
        {.Path = "/UserProfile/SetUserPicture", .GameId = gameId, .Body = ToJson(SetUserPictureRequest{picture})},
        token);
}

Task<SetUserInfoResponse> UserService::ChangeProfile(Call call, CancellationToken token)
{
    call.UserToken = authenticationService_.GetUserToken();
    const SetUserInfoResponse response = co_await pipeline_.Post<SetUserInfoResponse>(std::move(call), token);
    if (HasFlags(response.Status, ProfileUpdateStatus::Success))
        cache_.Remove(authenticationService_.GetUserId());
    co_return response;
}

} // namespace Tamrin::GameServices::User::inline Services
