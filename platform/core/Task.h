#pragma once

#include <cassert>
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace Platform {

template <typename T = void>
class Task;

namespace Detail {

/// Awaiting a task moves it into the awaiting frame, so the two end together.
template <typename T>
struct TaskAwaiter {
    Task<T> Awaited;

    bool await_ready() const { return Awaited.IsDone(); }
    void await_suspend(std::coroutine_handle<> awaiting) { Awaited.handle_.promise().Continuation = awaiting; }
    T await_resume() { return Awaited.TakeResult(); }
};

/// The part of a task's promise that does not depend on its result.
///
/// A running coroutine cannot be destroyed, yet it may cause its own task to be dropped (by clearing its scope, say).
/// It is then marked abandoned, and destroys itself at its next `co_await` or at its end.
struct PromiseBase {
    template <typename TAwaiter>
    struct TrackedAwaiter {
        TAwaiter Inner;
        PromiseBase& Promise;

        bool await_ready() { return !Promise.IsAbandoned && Inner.await_ready(); }

        void await_suspend(std::coroutine_handle<> self)
        {
            if (Promise.IsAbandoned)
                return self.destroy();
            Inner.await_suspend(self);
            Promise.IsRunning = false;
        }

        decltype(auto) await_resume()
        {
            Promise.IsRunning = true;
            return Inner.await_resume();
        }
    };

    struct FinalAwaiter {
        PromiseBase& Promise;

        bool await_ready() const noexcept { return Promise.IsAbandoned; }

        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept
        {
            Promise.IsRunning = false;
            return Promise.Continuation ? Promise.Continuation : std::noop_coroutine();
        }

        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {*this}; }
    void unhandled_exception() noexcept { Error = std::current_exception(); }

    /// The awaiter is a named object or a temporary of the same expression, so it outlives the suspension.
    template <typename TAwaiter>
        requires requires(TAwaiter& awaiter) { awaiter.await_ready(); }
    TrackedAwaiter<TAwaiter&> await_transform(TAwaiter&& awaiter)
    {
        return {awaiter, *this};
    }

    template <typename T>
    TrackedAwaiter<TaskAwaiter<T>> await_transform(Task<T> task)
    {
        return {{std::move(task)}, *this};
    }

    std::coroutine_handle<> Continuation;
    std::exception_ptr Error;
    bool IsRunning = true;
    bool IsAbandoned = false;
};

template <typename T>
struct Promise : PromiseBase {
    Task<T> get_return_object();

    template <typename TValue = T>
    void return_value(TValue&& value)
    {
        Value.emplace(std::forward<TValue>(value));
    }

    std::optional<T> Value;
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object();
    void return_void() const noexcept {}
};

} // namespace Detail

/// An asynchronous operation of the main thread, and the owner of its coroutine.
///
/// The work starts at once, in the call that makes the task, and runs to its first wait. From then on it resumes
/// only from the frame loop, or when a task that it awaits ends. Await a task (`co_await std::move(task)` if it has a
/// name), or give it to a `TaskScope`.
///
/// Destroying a task destroys its frame and every task that the frame owns: destructors run, `catch` blocks do not,
/// and nothing resumes later. To let the work handle its end, cancel its token instead.
///
/// A coroutine takes its parameters by value and is never a capturing lambda.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;

    /// No operation; it counts as done. Assigning it to a task drops that task's work.
    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

    Task& operator=(Task&& other) noexcept
    {
        const Task replaced(std::exchange(handle_, std::exchange(other.handle_, nullptr)));
        return *this;
    }

    ~Task()
    {
        if (!handle_)
            return;
        if (handle_.promise().IsRunning)
            handle_.promise().IsAbandoned = true;
        else
            handle_.destroy();
    }

    bool IsDone() const { return !handle_ || handle_.done(); }

    /// The error that ended the task, if one did.
    std::exception_ptr Error() const { return handle_ ? handle_.promise().Error : nullptr; }

    /// Moves the result out of a finished task, or throws its error.
    T TakeResult()
    {
        assert(IsDone());
        if (const auto error = Error())
            std::rethrow_exception(error);
        if constexpr (!std::is_void_v<T>)
            return std::move(handle_.promise().Value.value());
    }

    /// Resumes the awaiting coroutine when the task ends, without taking its result.
    class Ending {
    public:
        explicit Ending(Task& task) : task_(task) {}
        Ending(const Ending&) = delete;
        Ending& operator=(const Ending&) = delete;

        ~Ending()
        {
            if (isHooked_ && task_.handle_)
                task_.handle_.promise().Continuation = nullptr;
        }

        bool await_ready() const { return task_.IsDone(); }

        void await_suspend(std::coroutine_handle<> awaiting)
        {
            assert(!task_.handle_.promise().Continuation && "a task has one awaiter");
            task_.handle_.promise().Continuation = awaiting;
            isHooked_ = true;
        }

        void await_resume() const {}

    private:
        Task& task_;
        bool isHooked_ = false;
    };

private:
    friend promise_type;
    friend Detail::TaskAwaiter<T>;

    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

template <typename T>
Task<T> Detail::Promise<T>::get_return_object()
{
    return Task<T>(std::coroutine_handle<Promise>::from_promise(*this));
}

inline Task<void> Detail::Promise<void>::get_return_object()
{
    return Task<void>(std::coroutine_handle<Promise>::from_promise(*this));
}

} // namespace Platform
