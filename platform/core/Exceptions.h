#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Platform {

/// Ends a task whose token was cancelled. Owners of tasks do not treat it as a failure.
struct OperationCanceledException : std::runtime_error {
    OperationCanceledException() : runtime_error("The operation was canceled.") {}
};

struct TimeoutException : std::runtime_error {
    TimeoutException() : runtime_error("The operation has timed out.") {}
};

/// The call has no meaning in the object's present state.
struct InvalidOperationException : std::logic_error {
    using logic_error::logic_error;
};

struct ArgumentException : std::invalid_argument {
    using invalid_argument::invalid_argument;
};

struct ArgumentOutOfRangeException : ArgumentException {
    explicit ArgumentOutOfRangeException(const std::string& parameter)
        : ArgumentException("The argument is out of range: " + parameter)
    {}
};

/// Stored or received data is not what its format requires.
struct FormatException : std::runtime_error {
    using runtime_error::runtime_error;
};

struct IoException : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The folder exists and the file does not.
struct FileNotFoundException : IoException {
    using IoException::IoException;
};

/// "Type: message", followed by " ---> " and the same for each error nested in it.
std::string Describe(const std::exception& error);
std::string Describe(const std::exception_ptr& error);

/// Whether `error` holds a `TException`.
template <typename TException>
bool Is(const std::exception_ptr& error)
{
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const TException&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace Platform
