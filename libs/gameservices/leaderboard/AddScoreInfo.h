#pragma once

#include "libs/gameservices/Records.h"

#include <string>
#include <tuple>

namespace Tamrin::GameServices::Leaderboard::inline Cache {

using Common::Json::ToString;

/// A score that waits to be sent again.
struct AddScoreInfo {
    static constexpr std::string_view TypeName = "AddScoreInfo";

    std::string Id;
    std::string GameId;
    int SeasonId = 0;
    std::string UserId;
    double Score = 0;

    static void Fields(auto& self, const auto& field)
    {
        field("id", "Id", self.Id);
        field("gid", "GameId", self.GameId);
        field("sid", "SeasonId", self.SeasonId);
        field("uid", "UserId", self.UserId);
        field("s", "Score", self.Score);
    }

    /// In place of a season, for a score queued before any season was known: it waits for the seasons that the next
    /// score is settled with.
    static constexpr int NextSeasons = 0;

    const std::string& GetCacheKey() const { return Id; }
    /// Scores with the same destination are sent as one.
    auto Destination() const { return std::tie(GameId, SeasonId); }
    bool IsSeated() const { return SeasonId != NextSeasons; }
};

} // namespace Tamrin::GameServices::Leaderboard::inline Cache
