#pragma once

#include "tools/services/Schedule.h"

namespace StandIn {

/// The configuration half of the leaderboard service: seasons, their periods and the rewards.
class Seasons {
public:
    Seasons(const Options& options, UnixTime now) : count_(options.SeasonCount), periods_(options, now) {}

    Json GetActiveSeasons(const Json& request, UnixTime now) const;
    Json GetNextSeasons(const Json& request, UnixTime now) const;
    Json GetSeason(const Json& request, UnixTime now) const;
    static Json GetReward(const Json& request);

    bool Exists(int seasonId) const { return seasonId >= 1 && seasonId <= count_; }
    const Schedule& Periods() const { return periods_; }
    /// "1", "2" or "3" for the first three ranks, else empty.
    static std::string RewardFor(int rank);

private:
    int CountOfType(const Json& request) const;
    UnixTime End(UnixTime now) const;
    Json DescribeActive(int seasonId, UnixTime now) const;

    int count_;
    Schedule periods_;
};

} // namespace StandIn
