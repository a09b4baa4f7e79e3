#pragma once

#include "libs/gameservices/team/TeamEnums.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Tamrin::GameServices::Team {

struct TeamMinimalInfo {
    static constexpr std::string_view TypeName = "TeamMinimalInfo";

    std::string Id;

    static void Fields(auto& self, const auto& field) { field("id", "Id", self.Id); }

    const std::string& GetCacheKey() const { return Id; }
};

} // namespace Tamrin::GameServices::Team

namespace Tamrin::GameServices::Team::Leaderboard::inline Models {

using Common::Json::ToString;

/// A team score that waits to be sent again.
struct AddTeamScoreInfo {
    static constexpr std::string_view TypeName = "AddTeamScoreInfo";

    std::string Id;
    std::string GameId;
    std::string TeamId;
    int SeasonId = 0;
    std::string UserId;
    double Score = 0;

    static void Fields(auto& self, const auto& field)
    {
        field("id", "Id", self.Id);
        field("gid", "GameId", self.GameId);
        field("tid", "TeamId", self.TeamId);
        field("sid", "SeasonId", self.SeasonId);
        field("uid", "UserId", self.UserId);
        field("s", "Score", self.Score);
    }

    const std::string& GetCacheKey() const { return Id; }
    /// Scores with the same destination are sent as one.
    auto Destination() const { return std::tie(GameId, TeamId, SeasonId); }
};

struct AddTeamScoreRequest2 {
    std::string GameId;
    int SeasonId = 0;
    std::string TeamId;
    double Score = 0;

    static void Fields(auto& self, const auto& field)
    {
        field("gid", "GameId", self.GameId);
        field("sid", "SeasonId", self.SeasonId);
        field("tid", "TeamId", self.TeamId);
        field("s", "Score", self.Score);
    }
};

struct AddTeamScoreRequest1 : AddTeamScoreRequest2 {
    std::int64_t UserLevel = 0;

    static void Fields(auto& self, const auto& field)
    {
        AddTeamScoreRequest2::Fields(self, field);
        field("ul", "UserLevel", self.UserLevel);
    }
};

struct AddTeamScoreResponse {
    SetTeamScoreStatus TeamScoreStatus{};
    double NewScore = 0;
    double NewUserScore = 0;

    static void Fields(auto& self, const auto& field)
    {
        field("ss", "TeamScoreStatus", self.TeamScoreStatus);
        field("ns", "NewScore", self.NewScore);
        field("nus", "NewUserScore", self.NewUserScore);
    }
};

} // namespace Tamrin::GameServices::Team::Leaderboard::inline Models
