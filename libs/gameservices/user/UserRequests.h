#pragma once

#include <string>
#include <vector>

namespace Tamrin::GameServices::User::inline Models::inline Request {

struct LoginRequest {
    std::string GameId;
    std::string UserGameId;
    std::string DeviceId;

    static void Fields(auto& self, const auto& field)
    {
        field("gid", "GameId", self.GameId);
        field("ugid", "UserGameId", self.UserGameId);
        field("did", "DeviceId", self.DeviceId);
    }
};

struct GoogleLoginRequest {
    std::string GameId;
    std::string GoogleToken;
    std::string DeviceId;

    static void Fields(auto& self, const auto& field)
    {
        field("gid", "GameId", self.GameId);
        field("gt", "GoogleToken", self.GoogleToken);
        field("did", "DeviceId", self.DeviceId);
    }
};

struct AppleLoginRequest {
    std::string GameId;
    std::string AppleToken;
    std::string DeviceId;

    static void Fields(auto& self, const auto& field)
    {
        field("gid", "GameId", self.GameId);
        field("at", "AppleToken", self.AppleToken);
        field("did", "DeviceId", self.DeviceId);
    }
};

struct AppleQuickLoginRequest {
    std::string GameId;
    std::string AppleId;
    std::string QuickToken;
    std::string DeviceId;

    static void Fields(auto& self, const auto& field)
    {
        field("gid", "GameId", self.GameId);
        field("aid", "AppleId", self.AppleId);
        field("qt", "QuickToken", self.QuickToken);
        field("did", "DeviceId", self.DeviceId);
    }
};

struct GetUserInfoRequest {
    std::string UserId;

    static void Fields(auto& self, const auto& field) { field("uid", "UserId", self.UserId); }
};

struct GetUsersInfoRequest {
    std::vector<std::string> UserIds;

    static void Fields(auto& self, const auto& field) { field("uids", "UserIds", self.UserIds); }
};

struct SetUserNameRequest {
    std::string Name;

    static void Fields(auto& self, const auto& field) { field("n", "Name", self.Name); }
};

struct SetUserPictureRequest {
    std::string Picture;

    static void Fields(auto& self, const auto& field) { field("p", "Picture", self.Picture); }
};

} // namespace Tamrin::GameServices::User::inline Models::inline Request
