/*
 * Bodies of the leaderboard calls, which the service turns into JSON with `ToJson`. Each type
 * names its members once, in a static `Fields` that hands a visitor the short wire key, the
 * member's name and the member itself. As `self` is a deduced `auto&`, one list can serve const
 * and mutable objects alike. Calls that send the same members share a type through an alias.
 */
#pragma once

#include "libs/gameservices/leaderboard/LeaderboardEnums.h"

#include <string>

namespace Tamrin::GameServices::Leaderboard::inline Models::inline Request {

// Built by position, as in `{gameId, leaderboardType}`, so reordering the members changes what
// callers fill.
struct GetActiveSeasonsRequest {
    std::string GameId;
    Enums::LeaderboardType LeaderboardType{};

    static void Fields(auto& self, const auto& field)
    {
        field("gid", "GameId", self.GameId);
        field("lt", "LeaderboardType", self.LeaderboardType);
    }
};

using GetNextSeasonRequest = GetActiveSeasonsRequest;

struct GetSeasonRequest {
    int SeasonId = 0;

    static void Fields(auto& self, const auto& field) { field("sid", "SeasonId", self.SeasonId); }
};

struct GetRewardConfigurationRequest {
    int RewardConfigurationId = 0;

    static void Fields(auto& self, const auto& field)
    {
        field("rcid", "RewardConfigurationId", self.RewardConfigurationId);
    }
};

struct AddScoreRequest {
    std::string GameId;
    int SeasonId = 0;
    double Score = 0;

    static void Fields(auto& self, const auto& field)
    {
        field("gid", "GameId", self.GameId);
        field("sid", "SeasonId", self.SeasonId);
        field("s", "Score", self.Score);
    }
};

struct GetCurrentGroupRequest {
    std::string GameId;
    int SeasonId = 0;

    static void Fields(auto& self, const auto& field)
    {
        field("gid", "GameId", self.GameId);
        field("sid", "SeasonId", self.SeasonId);
    }
};

using GetUserStatusRequest1 = GetCurrentGroupRequest;
using GetLastPeriodResultRequest = GetCurrentGroupRequest;
using SetResultDisplayedRequest = GetCurrentGroupRequest;

// Leaves `sid` out of the body altogether, where a defaulted `SeasonId` would send 0.
struct GetUserStatusRequest2 {
    std::string GameId;

    static void Fields(auto& self, const auto& field) { field("gid", "GameId", self.GameId); }
};

} // namespace Tamrin::GameServices::Leaderboard::inline Models::inline Request
