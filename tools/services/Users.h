#pragma once

#include "platform/core/Random.h"
#include "tools/services/Options.h"
#include "tools/services/Protocol.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace StandIn {

/// The user service: logins, tokens and profiles. A call takes its request's body and gives its result.
class Users {
public:
    explicit Users(const Options& options);

    Json Login(const Json& request);
    Json GoogleLogin(const Json& request);
    Json AppleLogin(const Json& request);
    Json AppleQuickLogin(const Json& request);

    Json GetUserInfo(const Json& request) const;
    Json GetUsersInfo(const Json& request) const;
    Json SetUserName(const std::string& userId, const Json& request);
    Json SetUserPicture(const std::string& userId, const Json& request);

    /// Whom a token was given to.
    std::optional<std::string> OwnerOf(const std::string& token) const;
    const std::vector<std::string>& RivalIds() const { return rivalIds_; }

private:
    struct Profile {
        std::string Name;
        std::string Picture;
        int Links = 0;
    };
    /// From some name of a user to the user's id.
    using Directory = std::map<std::string, std::string>;

    std::string DrawId();
    const std::string& FindOrCreate(Directory& directory, const std::string& key);
    Json OpenSession(const std::string& userId);
    Json OpenProviderSession(const std::string& userId, int status);
    Json ProviderLogin(Directory& accounts, int link, const std::string& token, const std::string& device);
    Json Describe(const std::string& userId) const;

    Platform::Random random_;
    std::map<std::string, Profile> profiles_;
    std::vector<std::string> rivalIds_;
    Directory guests_;
    Directory devices_;
    Directory googleAccounts_;
    Directory appleAccounts_;
    Directory quickTokens_;
    Directory tokens_;
};

} // namespace StandIn
