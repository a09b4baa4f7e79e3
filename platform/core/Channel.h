#pragma once

#include "platform/core/Waits.h"

#include <deque>

namespace Platform {

/// An unbounded queue between tasks of the main thread, with one reader at a time.
template <typename T>
class Channel {
public:
    void Write(T item)
    {
        items_.push_back(std::move(item));
        onWritten_.Raise();
    }

    std::optional<T> TryRead()
    {
        if (items_.empty())
            return std::nullopt;
        std::optional<T> item(std::move(items_.front()));
        items_.pop_front();
        return item;
    }

    /// The oldest item, at once if there is one. It ends as cancelled if the channel is destroyed first.
    Task<T> Read(CancellationToken token = {})
    {
        token.ThrowIfCancellationRequested();
        const auto alive = onWritten_.Lifetime();
        while (items_.empty()) {
            co_await WaitForEvent(&onWritten_, token);
            if (alive.expired())
                throw OperationCanceledException();
        }
        co_return *TryRead();
    }

private:
    std::deque<T> items_;
    Event<> onWritten_;
};

} // namespace Platform
