/*
 * Answers of the leaderboard calls, as plain aggregates whose `Fields` maps short wire keys to
 * members. Members start out zero, empty or absent, so a default object is well defined before
 * anything is read into it. Some answers do not reach the caller as they were sent: the service
 * filters the season lists, may then replace their status, and sorts the group and period scores.
 * The short keys have a meaning within one type only, so look them up in that type's own list.
 */
#pragma once

#include "libs/gameservices/Version.h"
#include "libs/gameservices/leaderboard/Scores.h"
#include "libs/gameservices/leaderboard/Seasons.h"

namespace Tamrin::GameServices::Leaderboard::inline Models::inline Response {

using Common::Json::ToString;

struct GetServerStatusResponse {
    /// Absent if the server sent none.
    std::optional<GameServices::Version> Version;

    static void Fields(auto& self, const auto& field) { field("v", "Version", self.Version); }

    // Reads the version through `ReadVersion` instead of the field list. The key `v` therefore
    // stands in two places, here and in `Fields`, and has to change in both.
    static GetServerStatusResponse FromJson(JsonInput json) { return {ReadVersion(json.Member("v"))}; }
};

// The service returns these in a map keyed by season id, since the answer itself does not say
// which season it belongs to.
struct AddScoreResponse {
    SetScoreStatus ScoreStatus{};
    double NewScore = 0;

    static void Fields(auto& self, const auto& field)
    {
        field("ss", "ScoreStatus", self.ScoreStatus);
        field("ns", "NewScore", self.NewScore);
    }
};

struct GetActiveSeasonsResponse {
    GetActiveSeasonStatus Status{};
    // Loses the seasons that fail the caller's filters. If none is left, the service sets `Status`
    // to `NoActiveSeason`.
    std::vector<ActiveSeason> CurrentSeasons;

    static void Fields(auto& self, const auto& field)
    {
        field("s", "Status", self.Status);
        field("cs", "CurrentSeasons", self.CurrentSeasons);
    }
};

struct GetNextSeasonsResponse {
    GetNextSeasonStatus Status{};
    std::vector<NextSeasonId> NextSeasons;

    static void Fields(auto& self, const auto& field)
    {
        field("s", "Status", self.Status);
        field("ns", "NextSeasons", self.NextSeasons);
    }
};

struct GetCurrentGroupResponse {
    GetGroupScoreStatus Status{};
    // Reordered by the service: highest score first and, between equal scores, the latest
    // `LastPlayedTimestamp` first.
    std::vector<UserScore> GroupScores;

    static void Fields(auto& self, const auto& field)
    {
        field("s", "Status", self.Status);
        field("gs", "GroupScores", self.GroupScores);
    }
};

struct GetLastPeriodResultResponse {
    PeriodResultStatus Status{};
    int SeasonId = 0;
    std::int64_t PeriodId = 0;
    std::int64_t LeagueId = 0;
    // Put in ascending `Rank` by the service before the caller sees it.
    std::vector<RankedScore> Scores;

    static void Fields(auto& self, const auto& field)
    {
        field("st", "Status", self.Status);
        field("sid", "SeasonId", self.SeasonId);
        field("pid", "PeriodId", self.PeriodId);
        field("lid", "LeagueId", self.LeagueId);
        field("sc", "Scores", self.Scores);
    }
};

struct GetRewardConfigurationResponse {
    int Id = 0;
    // A number here, while the requests carry their `GameId` as a string, so the two do not
    // compare directly.
    int GameId = 0;
    std::string ConfigurationName;
    Enums::RewardType RewardType{};
    std::vector<RewardItem> RewardItems;

    static void Fields(auto& self, const auto& field)
    {
        field("id", "Id", self.Id);
        field("gid", "GameId", self.GameId);
        field("n", "ConfigurationName", self.ConfigurationName);
        field("rt", "RewardType", self.RewardType);
        field("i", "RewardItems", self.RewardItems);
    }
};

struct GetSeasonResponse {
    int Id = 0;
    int GameId = 0;
    int LeaderboardConfigId = 0;
    FilterCollection Filters;
    Date StartDate{};
    Date EndDate{};
    std::string LocalizationKey;
    bool IsActive = false;
    std::vector<Period> Periods;

    static void Fields(auto& self, const auto& field)
    {
        field("id", "Id", self.Id);
        field("gid", "GameId", self.GameId);
        // `lid` is the configuration's id here but the league's id in
        // `GetLastPeriodResultResponse`; `st` likewise is a start date here and a status there.
        field("lid", "LeaderboardConfigId", self.LeaderboardConfigId);
        field("f", "Filters", self.Filters);
        field("st", "StartDate", self.StartDate);
        field("et", "EndDate", self.EndDate);
        field("lk", "LocalizationKey", self.LocalizationKey);
        field("ia", "IsActive", self.IsActive);
        field("p", "Periods", self.Periods);
    }
};

struct GetUserStatusResponse {
    Enums::UserStatus UserStatus{};
    double Score = 0;
    std::vector<int> PendingResultSeasonIds;
    std::vector<PendingResult> PendingResults;

    static void Fields(auto& self, const auto& field)
    {
        field("us", "UserStatus", self.UserStatus);
        field("s", "Score", self.Score);
        // `prs` and `pr` differ by one letter but carry different shapes: bare season ids, and
        // full `PendingResult` records.
        field("prs", "PendingResultSeasonIds", self.PendingResultSeasonIds);
        field("pr", "PendingResults", self.PendingResults);
    }
};

struct SetResultDisplayedResponse {
    PeriodResultMarkStatus Status{};

    static void Fields(auto& self, const auto& field) { field("s", "Status", self.Status); }
};

} // namespace Tamrin::GameServices::Leaderboard::inline Models::inline Response
