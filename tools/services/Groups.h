#pragma once

#include "tools/services/Seasons.h"

#include <map>
#include <string>
#include <vector>

namespace StandIn {

/// The playing half of the leaderboard service. A period of a season has one group: the rivals, and every user who
/// sent a score in it.
class Groups {
public:
    /// A call of a user whose token was checked.
    struct Call {
        const std::string& UserId;
        const Json& Request;
        UnixTime Now;
    };

    Groups(const Options& options, const Seasons& seasons, const std::vector<std::string>& rivalIds)
        : options_(options), seasons_(seasons), periods_(seasons.Periods()), rivalIds_(rivalIds)
    {}

    Json AddScore(const Call& call);
    Json AddTeamScore(const Call& call);
    Json GetCurrentGroup(const Call& call) const;
    Json GetUserStatus(const Call& call) const;
    Json GetLastPeriodResult(const Call& call) const;
    Json SetResultDisplayed(const Call& call);

    /// The sum of a user's scores in all periods of a season.
    double TotalScore(const std::string& userId, int seasonId) const;
    /// Puts a user into the running period's group with this score.
    void SetScore(const std::string& userId, int seasonId, double score, UnixTime now);

private:
    struct Entry {
        std::string UserId;
        double Score = 0;
        UnixTime LastPlayed = 0;
        bool IsResultDisplayed = false;
    };
    struct GroupKey {
        int SeasonId;
        std::int64_t Period;
        auto operator<=>(const GroupKey&) const = default;
    };

    std::optional<int> WhyNoScore(int seasonId, UnixTime now) const;
    const Entry* FindCurrent(const Call& call, int seasonId) const;
    std::optional<GroupKey> FindPendingResult(const Call& call, int seasonId) const;
    std::vector<Entry> Members(GroupKey key, UnixTime now) const;

    const Options& options_;
    const Seasons& seasons_;
    const Schedule& periods_;
    const std::vector<std::string>& rivalIds_;
    std::map<GroupKey, std::map<std::string, Entry>> groups_;
    /// By team, then by user.
    std::map<GroupKey, std::map<std::string, std::map<std::string, double>>> teams_;
};

} // namespace StandIn
