/*
 * Entries that the leaderboard answers carry in their lists: scores, ranks, rewards and results
 * still to be shown. They are plain data with a `Fields` list each, and hold no ordering of their
 * own; the service sorts them after reading.
 */
#pragma once

#include "libs/gameservices/Records.h"

#include <cstdint>
#include <string>

namespace Tamrin::GameServices::Leaderboard::inline Models::inline Entities {

using Common::Json::ToString;

/// A player's standing in the running period.
struct UserScore {
    std::string UserId;
    double Score = 0;
    // Breaks ties when the service sorts a group: of two equal scores, the one with the larger
    // value here comes first.
    std::int64_t LastPlayedTimestamp = 0;

    static void Fields(auto& self, const auto& field)
    {
        field("uid", "UserId", self.UserId);
        field("s", "Score", self.Score);
        field("lp", "LastPlayedTimestamp", self.LastPlayedTimestamp);
    }
};

/// A player's standing at the end of a period.
struct RankedScore {
    std::string UserId;
    // The key by which the service sorts a period's scores, ascending.
    int Rank = 0;
    double Score = 0;
    std::string Reward;

    static void Fields(auto& self, const auto& field)
    {
        field("uid", "UserId", self.UserId);
        field("rk", "Rank", self.Rank);
        field("s", "Score", self.Score);
        field("rw", "Reward", self.Reward);
    }
};

struct RewardItem {
    int Rank = 0;
    std::string Reward;

    static void Fields(auto& self, const auto& field)
    {
        field("rk", "Rank", self.Rank);
        field("rw", "Reward", self.Reward);
    }
};

/// A finished period whose result the player has not seen.
struct PendingResult {
    int SeasonId = 0;
    std::int64_t PeriodId = 0;
    int LeagueId = 0;
    std::int64_t GroupId = 0;

    static void Fields(auto& self, const auto& field)
    {
        field("sid", "SeasonId", self.SeasonId);
        field("pid", "PeriodId", self.PeriodId);
        field("lid", "LeagueId", self.LeagueId);
        // `gid` is the group's id here, whereas in the requests the same key carries the game's
        // id.
        field("gid", "GroupId", self.GroupId);
    }
};

} // namespace Tamrin::GameServices::Leaderboard::inline Models::inline Entities
