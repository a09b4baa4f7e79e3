#pragma once

#include "libs/common/result/Result.h"
#include "platform/core/Log.h"

#include <exception>
#include <type_traits>

// For results whose error is an exception.
namespace Tamrin::Common {

using Exception = std::exception_ptr;

/// Calls `action`, and gives what it returns or what it throws as a result.
template <std::invocable TAction, typename T = std::decay_t<std::invoke_result_t<TAction>>>
auto Attempt(TAction&& action)
{
    using Outcome = std::conditional_t<std::is_void_v<T>, Result<Exception>, Result<T, Exception>>;
    try {
        if constexpr (std::is_void_v<T>) {
            std::forward<TAction>(action)();
            return Outcome::Ok();
        } else {
            return Outcome::Ok(std::forward<TAction>(action)());
        }
    } catch (...) {
        return Outcome::Err(std::current_exception());
    }
}

/// Logs the error of `result` if `condition`, a flag or a predicate of the error, holds.
template <typename... T, typename TCondition>
Result<T...> LogIfExceptionAndCondition(const Result<T...>& result, const TCondition& condition)
{
    return result.OrDo([&condition](const Exception& error) {
        bool holds = false;
        if constexpr (std::same_as<TCondition, bool>)
            holds = condition;
        else
            holds = condition(error);
        if (holds)
            Platform::Log::Exception(error);
    });
}

inline Result<Exception> LogIfException(const Result<Exception>& result)
{
    return LogIfExceptionAndCondition(result, true);
}

/// The converted value, or the error of `result`, or what `convert` throws.
template <typename T>
auto MapSafe(const Result<T, Exception>& result, const std::invocable<const T&> auto& convert)
{
    const bool isErr = result.IsErr();
    return Attempt([&] {
        if (isErr)
            std::rethrow_exception(result.Error());
        return convert(result.Value());
    });
}

} // namespace Tamrin::Common
