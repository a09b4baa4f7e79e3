#pragma once

#include "platform/core/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Testing {

/// Takes the lines of the log, at every level, for as long as it lives.
class CapturedLog final : private Platform::ILogSink {
public:
    CapturedLog();
    ~CapturedLog() override;

    std::vector<std::string> Lines(Platform::LogLevel minimum = Platform::LogLevel::Information) const;
    std::vector<std::string> Errors() const { return Lines(Platform::LogLevel::Error); }

    /// How many lines contain `text`.
    int Count(std::string_view text) const;
    void Clear();

private:
    void Write(Platform::LogLevel level, std::string_view line) override;

    mutable std::mutex mutex_;
    std::vector<std::pair<Platform::LogLevel, std::string>> lines_;
    Platform::ILogSink* previous_;
};

} // namespace Testing
