#pragma once

#include <exception>
#include <mutex>
#include <string>
#include <vector>

namespace Tamrin::Analytics::Helpers {

/// Queues lines from any thread, for the host to write to the log in the next frame.
class LogHelper {
public:
    void Log(std::string message);
    void LogError(std::string message);
    void LogException(std::exception_ptr error, std::string message);

    /// Writes the information, then the errors, then the exceptions, each after its text.
    void WriteOut();

private:
    struct Queues {
        std::vector<std::string> Messages;
        std::vector<std::string> Errors;
        std::vector<std::pair<std::exception_ptr, std::string>> Exceptions;
    };

    std::mutex mutex_;
    Queues queues_;
};

// Reports to the monitoring service, from any thread.
void ReportWarning(std::string_view message);
void ReportError(std::string_view message);
void LeaveBreadcrumb(std::string_view message);

} // namespace Tamrin::Analytics::Helpers
