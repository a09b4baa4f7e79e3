#pragma once

#include "tools/services/Options.h"
#include "tools/services/Protocol.h"

#include <optional>

namespace StandIn {

/// When the periods run. They are numbered from 0.
class Schedule {
public:
    Schedule(const Options& options, UnixTime now)
        : start_(now + options.StartDelay.count()),
          length_(options.Period.count()),
          cycle_(length_ + options.Break.count())
    {}

    UnixTime StartOf(std::int64_t period) const { return start_ + period * cycle_; }
    UnixTime EndOf(std::int64_t period) const { return StartOf(period) + length_; }

    /// Its start, so that a restarted stand-in never repeats the id of a trophy that a player owns.
    std::int64_t IdOf(std::int64_t period) const { return StartOf(period); }

    /// The first period that has not started.
    std::int64_t Next(UnixTime now) const { return now < start_ ? 0 : (now - start_) / cycle_ + 1; }

    std::optional<std::int64_t> Current(UnixTime now) const
    {
        const std::int64_t latest = Next(now) - 1;
        return latest >= 0 && now < EndOf(latest) ? std::optional(latest) : std::nullopt;
    }

    /// How much of a period has passed, from 0 to 1.
    double Progress(std::int64_t period, UnixTime now) const
    {
        return std::clamp(static_cast<double>(now - StartOf(period)) / static_cast<double>(length_), 0.0, 1.0);
    }

private:
    UnixTime start_;
    std::int64_t length_;
    std::int64_t cycle_;
};

} // namespace StandIn
