#pragma once

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

#include <string_view>
#include <utility>

namespace Platform {

enum class LogLevel { Information, Warning, Error, Exception };

/// Receives the lines of the log, one call at a time, on the thread that wrote each.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

/// The log. Any thread may write to it. A text without arguments is written as it is; see `Format` for the others.
namespace Log {

/// Sends the lines to `sink`, or to the standard error when it is null. Returns the sink that it replaces.
ILogSink* SetSink(ILogSink* sink);
void SetMinimumLevel(LogLevel level);
bool IsEnabled(LogLevel level);
void WriteLine(LogLevel level, std::string_view line);

template <typename... TArguments>
void Write(LogLevel level, std::string_view text, const TArguments&... arguments)
{
    if constexpr (sizeof...(arguments) == 0)
        WriteLine(level, text);
    else if (IsEnabled(level))
        WriteLine(level, Format(text, arguments...));
}

void Info(std::string_view text, const auto&... arguments)
{
    Write(LogLevel::Information, text, arguments...);
}

void Warning(std::string_view text, const auto&... arguments)
{
    Write(LogLevel::Warning, text, arguments...);
}

void Error(std::string_view text, const auto&... arguments)
{
    Write(LogLevel::Error, text, arguments...);
}

void Exception(const std::exception& error);
void Exception(const std::exception_ptr& error);

/// Logs `error` unless it is a cancellation: what to do with a failure that nobody awaits.
void Unobserved(const std::exception_ptr& error);

/// Calls `action` and logs its failure, for the edges where an error has no caller to go to.
void Guard(auto&& action) noexcept
{
    try {
        std::forward<decltype(action)>(action)();
    } catch (...) {
        Unobserved(std::current_exception());
    }
}

} // namespace Log
} // namespace Platform
