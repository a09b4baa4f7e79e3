/*
 * Collects log lines under a lock and writes them out later in one go, grouped by kind, so the
 * order between kinds is lost: an error queued before a message appears after it. The reports to
 * monitoring bypass these queues and go out during the call.
 */
#include "libs/analytics/helpers/LogHelper.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace Tamrin::Analytics::Helpers {

using namespace Platform;

void LogHelper::Log(std::string message)
{
    const std::scoped_lock lock(mutex_);
    queues_.Messages.push_back(std::move(message));
}

void LogHelper::LogError(std::string message)
{
    const std::scoped_lock lock(mutex_);
    queues_.Errors.push_back(std::move(message));
}

void LogHelper::LogException(std::exception_ptr error, std::string message)
{
    const std::scoped_lock lock(mutex_);
    queues_.Exceptions.emplace_back(std::move(error), std::move(message));
}

void LogHelper::WriteOut()
{
    std::unique_lock lock(mutex_);
    // Takes everything in one step and leaves empty queues behind. Writing then happens without
    // the lock, so other threads can queue lines meanwhile; theirs wait for the next call.
    const Queues queued = std::exchange(queues_, {});
    lock.unlock();

    for (const std::string& message : queued.Messages)
        Log::Info(message);
    for (const std::string& message : queued.Errors)
        Log::Error(message);
    for (const auto& [error, message] : queued.Exceptions) {
        // The text comes first, to introduce the exception below it.
        Log::Error(message);
        Log::Exception(error);
    }
}

void ReportWarning(std::string_view message)
{
    Application::Current().Monitoring().LogMessage(message, MonitoringSeverity::Warning);
}

void ReportError(std::string_view message)
{
    Application::Current().Monitoring().LogMessage(message, MonitoringSeverity::Error);
}

void LeaveBreadcrumb(std::string_view message)
{
    Application::Current().Monitoring().LogBreadcrumb(message);
}

} // namespace Tamrin::Analytics::Helpers
