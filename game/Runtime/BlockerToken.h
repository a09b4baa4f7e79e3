#pragma once

#include "game/Navigation/Managers/RaycastManager.h"

namespace Game::Runtime {

/// A registration on the input blocker that ends with its owner, however the operation ends. Its token may be
/// handed to a tutorial, which gives it up and takes it again.
class [[nodiscard]] BlockerToken {
public:
    explicit BlockerToken(std::string name) : token_(RaycastManager::EnableRaycastBlockers(std::move(name))) {}
    BlockerToken(const BlockerToken&) = delete;
    BlockerToken& operator=(const BlockerToken&) = delete;
    ~BlockerToken() { Release(); }

    OperationToken Token() const { return token_; }
    void Release() { RaycastManager::DisableRaycastBlockers(token_); }

    /// Registers the same token again under the same name.
    void Restore(const std::string& name)
    {
        if (RaycastManager* blocker = RaycastManager::Instance(); blocker && token_.HasValue)
            blocker->EnableRaycastBlocker(name, token_);
    }

private:
    OperationToken token_;
};

/// Sets a flag for as long as it lives.
class [[nodiscard]] FlagGuard {
public:
    FlagGuard(bool& flag, bool value) : flag_(flag), after_(!value) { flag_ = value; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;
    ~FlagGuard() { flag_ = after_; }

private:
    bool& flag_;
    bool after_;
};

} // namespace Game::Runtime
