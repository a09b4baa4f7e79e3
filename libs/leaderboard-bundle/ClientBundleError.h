#pragma once

#include "libs/common/result/ResultExceptionExtensions.h"
#include "libs/leaderboard-bundle/Errors.h"
#include "platform/core/Task.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

/// Why an operation of the client failed. `TError` is one of the enumerations of Errors.h.
template <typename TError>
struct ClientBundleError {
    TError Error{};
    /// The cause, if the code does not say it all.
    std::exception_ptr InnerException;

    static ClientBundleError Create(TError error, std::exception_ptr innerException = nullptr)
    {
        return {error, std::move(innerException)};
    }

    std::string ToString() const
    {
        return Platform::Format("Error: {0} ({1}), InnerException: {2}", Error, static_cast<int>(Error),
                                InnerException ? Platform::Describe(InnerException) : "");
    }
};

/// What an operation whose name begins with "Safe" ends with, in place of throwing: `TValue`, if it has one, or an
/// error.
template <typename TError, typename... TValue>
using SafeResult = Common::Result<TValue..., ClientBundleError<TError>>;

template <typename TError, typename... TValue>
using SafeTask = Platform::Task<SafeResult<TError, TValue...>>;

} // namespace Tamrin::GameServices::Leaderboard::Bundle
