#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Ad::Mediation {

/// An event of an outside service, which may raise it on any thread. Listeners are called in the order in which they
/// subscribed, on the raising thread, and each runs one call at a time; a listener that must touch the game's state
/// switches to the main thread.
template <typename... TArguments>
class ServiceEvent {
    struct Listener {
        std::function<void(const TArguments&...)> Action;
        /// Held for each call and to unsubscribe, so that a call under way ends first. It is recursive, since a
        /// listener may unsubscribe in its own call.
        std::recursive_mutex Mutex;
        std::atomic<bool> IsSubscribed = true;
    };

public:
    /// Keeps the listener for as long as it lives. Once it is gone, the listener is no longer called, nor running on
    /// any other thread, so that what it points at may go.
    class [[nodiscard]] Subscription {
    public:
        Subscription() = default;
        explicit Subscription(std::shared_ptr<Listener> listener) : listener_(std::move(listener)) {}
        Subscription(Subscription&&) noexcept = default;
        Subscription& operator=(Subscription&& other) noexcept
        {
            Reset();
            listener_ = std::move(other.listener_);
            return *this;
        }
        ~Subscription() { Reset(); }

        /// Waits for a call that is under way on another thread.
        void Reset()
        {
            if (listener_) {
                const std::scoped_lock lock(listener_->Mutex);
                listener_->IsSubscribed = false;
            }
            listener_ = nullptr;
        }

    private:
        std::shared_ptr<Listener> listener_;
    };

    ServiceEvent() = default;
    ServiceEvent(const ServiceEvent&) = delete;
    ServiceEvent& operator=(const ServiceEvent&) = delete;

    Subscription Subscribe(std::function<void(const TArguments&...)> action)
    {
        auto listener = std::make_shared<Listener>();
        listener->Action = std::move(action);
        const std::scoped_lock lock(mutex_);
        std::erase_if(listeners_, [](const auto& entry) { return !entry->IsSubscribed; });
        listeners_.push_back(listener);
        return Subscription(std::move(listener));
    }

    void Raise(const TArguments&... arguments) const
    {
        std::vector<std::shared_ptr<Listener>> listeners;
        {
            const std::scoped_lock lock(mutex_);
            listeners = listeners_;
        }
        for (const auto& listener : listeners) {
            const std::scoped_lock lock(listener->Mutex);
            if (listener->IsSubscribed)
                listener->Action(arguments...);
        }
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace Ad::Mediation
