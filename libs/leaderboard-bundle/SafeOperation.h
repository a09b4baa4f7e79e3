#pragma once

#include "libs/common/http/HttpExceptions.h"
#include "libs/leaderboard-bundle/ClientBundleError.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

// What the safe operations are written with. Each is a coroutine of this shape:
//
//     SafeTask<GenericError, int> SafeCountAsync() try {
//         co_return Succeed(co_await CountAsync());
//     } catch (...) {
//         co_return FailWithCaught<GenericError>();
//     }

struct UserNotEligibleException : std::runtime_error {
    UserNotEligibleException() : runtime_error("User is not eligible for this feature") {}
};

/// Converts to the result of any operation with this value, or without one.
template <typename... TValue>
struct Success {
    std::tuple<TValue...> Value;

    template <typename... T>
    operator Common::Result<T...>() &&
    {
        return std::apply(&Common::Result<T...>::Ok, std::move(Value));
    }
};

/// Converts to the result of any operation with these errors.
template <typename TError>
struct Failure {
    ClientBundleError<TError> Error;

    template <typename... T>
    operator Common::Result<T...>() const
    {
        return Common::Result<T...>::Err(Error);
    }
};

template <typename... TValue>
Success<TValue...> Succeed(TValue... value)
{
    return {{std::move(value)...}};
}

template <typename TError>
Failure<TError> Fail(TError error, std::exception_ptr innerException = nullptr)
{
    return {ClientBundleError<TError>::Create(error, std::move(innerException))};
}

/// The shared code for the exception that is being handled.
template <typename TError>
Failure<TError> FailWithCaught()
{
    const std::exception_ptr caught = std::current_exception();
    if constexpr (requires { TError::UserNotEligible; })
        if (Platform::Is<UserNotEligibleException>(caught))
            return Fail(TError::UserNotEligible, caught);
    const bool isUnavailable = Platform::Is<Common::Net::Http::ServiceUnavailableException>(caught);
    return Fail(isUnavailable ? TError::ServiceUnavailable : TError::InnerException, caught);
}

/// For a status that this version of the client does not know.
[[noreturn]] void ThrowUnknown(std::string_view type, auto value)
{
    throw Platform::ArgumentException(Platform::Format("Unknown {0}: {1}", type, value));
}

} // namespace Tamrin::GameServices::Leaderboard::Bundle
