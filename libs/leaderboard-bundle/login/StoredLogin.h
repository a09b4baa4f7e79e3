#pragma once

#include "libs/gameservices/user/UserEnums.h"
#include "platform/core/Cancellation.h"
#include "platform/core/TaskScope.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

// What the client remembers of a login from one launch to the next. Each `Set` is saved at once.

class LastLoginTypeManager {
public:
    /// Replaces a stored value that is no login type by `Guest`.
    LastLoginTypeManager();

    User::LoginType Get() const { return lastLoginType_; }
    void Set(User::LoginType type);

private:
    User::LoginType lastLoginType_;
};

class LastLinkTypesManager {
public:
    LastLinkTypesManager();

    User::LinkTypes Get() const { return types_; }
    void Set(User::LinkTypes types);

private:
    User::LinkTypes types_;
};

/// Keeps the token in the application's `IKeychain`, which it touches only when the token is needed, since that may
/// ask the user for a password. Without a keychain that works, the token lasts until the game ends.
class AppleQuickTokenManager {
public:
    /// Empty if there is none.
    Platform::Task<std::string> Get(Platform::CancellationToken token);
    void Set(std::string appleQuickToken);

private:
    std::optional<std::string> appleQuickToken_;
    Platform::TaskScope writes_;
};

} // namespace Tamrin::GameServices::Leaderboard::Bundle
