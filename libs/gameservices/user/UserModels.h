#pragma once

#include "libs/gameservices/Version.h"
#include "libs/gameservices/user/UserEnums.h"

#include <string>
#include <vector>

namespace Tamrin::GameServices::User::inline Models::inline Entities {

using Common::Json::ToString;

/// A player's public profile.
struct UserInfo {
    static constexpr std::string_view TypeName = "UserInfo";

    std::string UserId;
    std::string Name;
    std::string Picture;
    /// The server's mark on an offensive name.
    bool IsBadBehaviour = false;

    static void Fields(auto& self, const auto& field)
    {
        field("uid", "UserId", self.UserId);
        field("n", "Name", self.Name);
        field("p", "Picture", self.Picture);
        field("bb", "IsBadBehaviour", self.IsBadBehaviour);
    }

    const std::string& GetCacheKey() const { return UserId; }
};

} // namespace Tamrin::GameServices::User::inline Models::inline Entities

namespace Tamrin::GameServices::User::inline Models::inline Response {

using Common::Json::ToString;

struct LoginResponse {
    std::string UserId;
    std::string UserToken;

    static void Fields(auto& self, const auto& field)
    {
        field("uid", "UserId", self.UserId);
        field("ut", "UserToken", self.UserToken);
    }
};

struct GoogleLoginResponse {
    std::string UserId;
    std::string UserToken;
    LoginStatus Status{};
    Entities::LinkTypes LinkTypes{};

    static void Fields(auto& self, const auto& field)
    {
        field("uid", "UserId", self.UserId);
        field("ut", "UserToken", self.UserToken);
        field("s", "Status", self.Status);
        field("lt", "LinkTypes", self.LinkTypes);
    }
};

struct AppleLoginResponse {
    std::string UserId;
    std::string UserToken;
    std::string QuickToken;
    LoginStatus Status{};
    Entities::LinkTypes LinkTypes{};

    static void Fields(auto& self, const auto& field)
    {
        field("uid", "UserId", self.UserId);
        field("ut", "UserToken", self.UserToken);
        field("qt", "QuickToken", self.QuickToken);
        field("s", "Status", self.Status);
        field("lt", "LinkTypes", self.LinkTypes);
    }
};

using AppleQuickLoginResponse = GoogleLoginResponse;

struct GetServerStatusResponse {
    /// Absent if the server sent none.
    std::optional<GameServices::Version> Version;

    static void Fields(auto& self, const auto& field) { field("v", "Version", self.Version); }

    static GetServerStatusResponse FromJson(JsonInput json) { return {ReadVersion(json.Member("v"))}; }
};

struct GetUserInfoResponse {
    Optional<UserInfo> User;

    static void Fields(auto& self, const auto& field) { field("u", "User", self.User); }

    static GetUserInfoResponse Create(UserInfo userInfo) { return {Optionals::Of(std::move(userInfo))}; }
    static GetUserInfoResponse Empty() { return {}; }

    void AfterRead(JsonInput)
    {
        if (User && User->UserId.empty())
            User = {};
    }
};

struct GetUsersInfoResponse {
    std::vector<UserInfo> Users;

    static void Fields(auto& self, const auto& field) { field("u", "Users", self.Users); }

    static GetUsersInfoResponse Create(std::vector<UserInfo> usersInfo) { return {std::move(usersInfo)}; }
    static GetUsersInfoResponse Empty() { return {}; }
};

struct SetUserInfoResponse {
    ProfileUpdateStatus Status{};

    static void Fields(auto& self, const auto& field) { field("s", "Status", self.Status); }
};

} // namespace Tamrin::GameServices::User::inline Models::inline Response
