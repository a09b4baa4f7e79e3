/*
 * Takes the place of the log's sink while it lives, then puts the previous one back, so nested
 * captures must end in reverse order. A mutex guards the lines, as pool threads may log too.
 */
#include "tests/support/core/CapturedLog.h"

#include <algorithm>

namespace Testing {

using namespace Platform;

CapturedLog::CapturedLog() : previous_(Log::SetSink(this))
{
    Log::SetMinimumLevel(LogLevel::Information);
}

CapturedLog::~CapturedLog()
{
    Log::SetSink(previous_);
}

std::vector<std::string> CapturedLog::Lines(LogLevel minimum) const
{
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> lines;
    for (const auto& [level, line] : lines_)
        if (level >= minimum)
            lines.push_back(line);
    return lines;
}

// Must not hold `mutex_` itself: `Lines` locks it, and it is not recursive. A line counts once,
// however often it contains `text`.
int CapturedLog::Count(std::string_view text) const
{
    return static_cast<int>(
        std::ranges::count_if(Lines(), [text](const std::string& line) { return line.find(text) != line.npos; }));
}

void CapturedLog::Clear()
{
    const std::scoped_lock lock(mutex_);
    lines_.clear();
}

void CapturedLog::Write(LogLevel level, std::string_view line)
{
    const std::scoped_lock lock(mutex_);
    lines_.emplace_back(level, line);
}

} // namespace Testing
