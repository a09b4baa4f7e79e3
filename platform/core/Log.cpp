/*
 * Passes each line at or above the minimum level to the current sink, or to standard error when
 * there is none. The functions for exceptions turn the error into text and go through `WriteLine`
 * too, so the same level and lock apply to them.
 */
#include "platform/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Platform::Log {
namespace {

// Held during the sink's `Write` as well: once `SetSink` returns, the replaced sink gets no more
// calls. A sink must not log from its `Write`, as this mutex is not recursive.
constinit std::mutex sinkMutex;
constinit ILogSink* currentSink = nullptr;
constinit std::atomic<LogLevel> minimumLevel = LogLevel::Information;

void WriteToStandardError(LogLevel level, std::string_view line)
{
    // In the order of `LogLevel`, whose value is the index.
    constexpr std::array Names{"info", "warning", "error", "exception"};
    std::fprintf(stderr, "%s: %.*s\n", Names.at(static_cast<std::size_t>(level)), static_cast<int>(line.size()),
                 line.data());
}

} // namespace

ILogSink* SetSink(ILogSink* sink)
{
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, sink);
}

void SetMinimumLevel(LogLevel level)
{
    minimumLevel = level;
}

bool IsEnabled(LogLevel level)
{
    return level >= minimumLevel;
}

void WriteLine(LogLevel level, std::string_view line)
{
    if (!IsEnabled(level))
        return;
    const std::scoped_lock lock(sinkMutex);
    if (currentSink)
        currentSink->Write(level, line);
    else
        WriteToStandardError(level, line);
}

void Exception(const std::exception& error)
{
    WriteLine(LogLevel::Exception, Describe(error));
}

void Exception(const std::exception_ptr& error)
{
    WriteLine(LogLevel::Exception, Describe(error));
}

void Unobserved(const std::exception_ptr& error)
{
    if (error && !Is<OperationCanceledException>(error))
        Exception(error);
}

} // namespace Platform::Log
