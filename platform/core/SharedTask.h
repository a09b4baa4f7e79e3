#pragma once

#include "platform/core/Waits.h"

#include <memory>
#include <variant>

namespace Platform {

/// Work that starts when it is first asked for, runs once, and gives its outcome to everyone who asks.
///
/// This object owns the work, so a caller that is cancelled or destroyed does not stop it for the others. When this
/// object is destroyed first, those who wait end as cancelled.
template <typename T = void>
class SharedTask {
public:
    explicit SharedTask(std::function<Task<T>()> start) : start_(std::move(start)) {}
    SharedTask(const SharedTask&) = delete;
    SharedTask& operator=(const SharedTask&) = delete;

    ~SharedTask()
    {
        if (!outcome_->IsKnown())
            outcome_->Error = std::make_exception_ptr(OperationCanceledException());
    }

    /// Ends at once if the work has ended, else at the update point after it has.
    Task<T> Get(CancellationToken token = {})
    {
        const auto outcome = outcome_;
        if (start_)
            work_ = Run(std::exchange(start_, nullptr), outcome);
        if (!outcome->IsKnown())
            co_await WaitUntil([&outcome] { return outcome->IsKnown(); }, std::move(token));
        if (outcome->Error)
            std::rethrow_exception(outcome->Error);
        if constexpr (!std::is_void_v<T>)
            co_return *outcome->Value;
    }

private:
    struct Outcome {
        std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
        std::exception_ptr Error;

        bool IsKnown() const { return Value || Error; }
    };

    static Task<> Run(std::function<Task<T>()> start, std::shared_ptr<Outcome> outcome)
    {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await start();
                outcome->Value.emplace();
            } else {
                outcome->Value.emplace(co_await start());
            }
        } catch (...) {
            outcome->Error = std::current_exception();
        }
    }

    std::function<Task<T>()> start_;
    std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
    Task<> work_;
};

} // namespace Platform
