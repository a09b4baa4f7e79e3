#pragma once

#include <utility>

namespace Platform {

/// Runs an action when its scope is left, however it is left. In a coroutine that includes the destruction of a
/// suspended frame, so the action may only touch what outlives the task's owner or is declared before it.
template <typename TAction>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(TAction action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action_(); }

private:
    TAction action_;
};

/// Sets an in-progress flag until the end of the scope.
[[nodiscard]] inline auto RaiseFlag(bool& flag)
{
    flag = true;
    return ScopeExit([&flag] { flag = false; });
}

} // namespace Platform
