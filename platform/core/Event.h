#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

namespace Detail {
struct ListenerBase {
    bool IsSubscribed = true;
};
} // namespace Detail

/// Keeps a listener on an event for as long as it lives. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Detail::ListenerBase> listener) : listener_(std::move(listener)) {}
    Subscription(Subscription&&) noexcept = default;

    Subscription& operator=(Subscription&& other) noexcept
    {
        const Subscription replaced(std::exchange(listener_, std::exchange(other.listener_, nullptr)));
        return *this;
    }

    ~Subscription()
    {
        if (listener_)
            listener_->IsSubscribed = false;
    }

    explicit operator bool() const { return listener_ != nullptr; }

private:
    std::shared_ptr<Detail::ListenerBase> listener_;
};

/// Calls its listeners in the order in which they subscribed; main thread only.
///
/// A listener may subscribe, unsubscribe, raise the event again or destroy it. One that is added during a raise
/// hears the next; one that is removed is not called any more. A listener's error goes to whoever raised the event.
template <typename... TArguments>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(std::function<void(TArguments...)> action)
    {
        auto listener = std::make_shared<Listener>();
        listener->Action = std::move(action);

        // The list is replaced, not changed, since a raise may be walking it.
        auto next = std::make_shared<Listeners>();
        if (listeners_)
            std::ranges::remove_copy_if(*listeners_, std::back_inserter(*next), &std::weak_ptr<Listener>::expired);
        next->push_back(listener);
        listeners_ = std::move(next);
        return Subscription(std::move(listener));
    }

    void Raise(TArguments... arguments) const
    {
        const auto listeners = listeners_;
        if (!listeners)
            return;
        for (const auto& entry : *listeners)
            if (const auto listener = entry.lock(); listener && listener->IsSubscribed)
                listener->Action(arguments...);
    }

    bool HasListeners() const
    {
        return listeners_ && std::ranges::any_of(*listeners_, [](const std::weak_ptr<Listener>& entry) {
                   const auto listener = entry.lock();
                   return listener && listener->IsSubscribed;
               });
    }

    /// Removes every listener. A raise that is under way still reaches them.
    void Clear() { listeners_ = nullptr; }

    /// Expires when the event is destroyed.
    std::weak_ptr<const void> Lifetime()
    {
        if (!lifetime_)
            lifetime_ = std::make_shared<bool>();
        return lifetime_;
    }

private:
    struct Listener : Detail::ListenerBase {
        std::function<void(TArguments...)> Action;
    };
    using Listeners = std::vector<std::weak_ptr<Listener>>;

    std::shared_ptr<const Listeners> listeners_;
    std::shared_ptr<const void> lifetime_;
};

} // namespace Platform
