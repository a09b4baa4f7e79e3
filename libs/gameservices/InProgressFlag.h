#pragma once

#include "platform/core/Waits.h"

#include <memory>

namespace Tamrin::GameServices {

/// Lets one call run at a time. It is set for as long as that call keeps its `Hold`, which may outlive the flag: the
/// task of a caller can be destroyed after the service that it called.
class InProgressFlag {
public:
    using Hold = std::shared_ptr<const void>;

    bool IsSet() const { return !holder_.expired(); }

    [[nodiscard]] Hold Set()
    {
        Hold hold = std::make_shared<bool>();
        holder_ = hold;
        return hold;
    }

    /// Sets it at once if it is clear, else at the first update point at which it is.
    Platform::Task<Hold> SetWhenClear(Platform::CancellationToken token)
    {
        if (IsSet())
            co_await Platform::WaitWhile([this] { return IsSet(); }, std::move(token));
        co_return Set();
    }

private:
    std::weak_ptr<const void> holder_;
};

} // namespace Tamrin::GameServices
