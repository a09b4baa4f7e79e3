#pragma once

#include "platform/core/FileSystem.h"

#include <functional>

namespace Platform::Desktop {

/// What the command line may choose; the system's own choice otherwise.
struct HostOptions {
    std::optional<std::string> LocaleCode;
    std::optional<Path> DataFolder;
    std::optional<Path> SettingsFile;
};

/// Runs an application in a window until the window is closed or the process is asked to end, then quits in order.
/// `start` is called once the application and its stage exist. Whatever prevents a start is thrown as one line.
void RunInWindow(const HostOptions& options, const std::function<void()>& start);

} // namespace Platform::Desktop
