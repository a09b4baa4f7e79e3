/*
 * Describes seasons and their periods as the server reports them, both running and still to come.
 * `Fields` lists what is read, and `AfterRead` then puts the values into the form that callers
 * rely on: reward ids that mean nothing become absent, a current period without a valid id is
 * cleared, and coming periods are sorted. Code that uses these types can therefore test an
 * optional for presence and need not know the server's conventions.
 */
#pragma once

#include "libs/gameservices/leaderboard/Filters.h"
#include "libs/gameservices/leaderboard/LeaderboardEnums.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Tamrin::GameServices::Leaderboard::inline Models::inline Entities {

using Common::Json::ToString;

/// The server sends 0, or less, for a period without a reward.
inline void DropUnsetRewardId(std::optional<int>& rewardId)
{
    // An empty optional compares less than any value, so an absent id takes this branch too, where
    // the reset changes nothing. Thus 0 and -1 become absent, and 5 stays.
    if (rewardId <= 0)
        rewardId.reset();
}

struct CurrentPeriod {
    std::int64_t Id = 0;
    std::string LocalizationKey;
    std::chrono::seconds RemainingTime{};
    Date StartDate{};
    Date EndDate{};
    std::optional<int> RewardId;

    static void Fields(auto& self, const auto& field)
    {
        field("id", "Id", self.Id);
        field("lk", "LocalizationKey", self.LocalizationKey);
        field("rs", "RemainingTime", self.RemainingTime);
        field("pst", "StartDate", self.StartDate);
        field("pet", "EndDate", self.EndDate);
        field("rid", "RewardId", self.RewardId);
    }

    void AfterRead(JsonInput) { DropUnsetRewardId(RewardId); }
};

// Timed by durations, not dates: `TimeToStart` counts from the moment of the answer, so it goes
// stale if the object is kept.
struct NextPeriod {
    std::int64_t Id = 0;
    std::string LocalizationKey;
    std::chrono::seconds TimeToStart{};
    std::chrono::seconds Duration{};
    std::optional<int> RewardId;

    static void Fields(auto& self, const auto& field)
    {
        field("id", "Id", self.Id);
        field("lk", "LocalizationKey", self.LocalizationKey);
        field("tts", "TimeToStart", self.TimeToStart);
        field("d", "Duration", self.Duration);
        field("rid", "RewardId", self.RewardId);
    }

    void AfterRead(JsonInput) { DropUnsetRewardId(RewardId); }
};

// The form used in the full list of a season's periods. It has dates and an `IsActive` flag where
// the current and next periods have remaining or starting times.
struct Period {
    std::int64_t Id = 0;
    Date StartDate{};
    Date EndDate{};
    std::optional<int> RewardId;
    std::string LocalizationKey;
    bool IsActive = false;

    static void Fields(auto& self, const auto& field)
    {
        field("id", "Id", self.Id);
        field("st", "StartDate", self.StartDate);
        field("et", "EndDate", self.EndDate);
        field("rid", "RewardId", self.RewardId);
        field("lk", "LocalizationKey", self.LocalizationKey);
        field("a", "IsActive", self.IsActive);
    }

    void AfterRead(JsonInput) { DropUnsetRewardId(RewardId); }
};

// The member `CurrentPeriod` has the same name as its type and hides it within this struct, so the
// type has to be written with `Entities::` in front.
struct ActiveSeason {
    int Id = 0;
    // `KeepMatching` in the service is generic and reaches this member by name, here and in
    // `NextSeasonId`, so both must go on calling it `Filters`.
    FilterCollection Filters;
    std::chrono::seconds RemainingTime{};
    Date StartDate{};
    Date EndDate{};
    int LeaderboardConfigId = 0;
    Enums::LeaderboardType LeaderboardType{};
    std::string LocalizationKey;
    /// Empty between two periods.
    Optional<Entities::CurrentPeriod> CurrentPeriod;
    /// The soonest first.
    std::vector<NextPeriod> NextPeriods;

    static void Fields(auto& self, const auto& field)
    {
        // The season's id travels as `sid` here but as `id` in `NextSeasonId`.
        field("sid", "Id", self.Id);
        field("f", "Filters", self.Filters);
        field("srs", "RemainingTime", self.RemainingTime);
        field("sst", "StartDate", self.StartDate);
        field("set", "EndDate", self.EndDate);
        field("lcid", "LeaderboardConfigId", self.LeaderboardConfigId);
        field("lt", "LeaderboardType", self.LeaderboardType);
        field("slk", "LocalizationKey", self.LocalizationKey);
        field("cp", "CurrentPeriod", self.CurrentPeriod);
        field("np", "NextPeriods", self.NextPeriods);
    }

    void AfterRead(JsonInput)
    {
        // Tests for presence before looking at the id. A period that was sent with id 0 is turned
        // into an empty one, so callers have one way to see that no period is running.
        if (CurrentPeriod && CurrentPeriod->Id <= 0)
            CurrentPeriod = {};
        // Sorts by time to start, so 300 s, 60 s becomes 60 s, 300 s and the front is the next to
        // begin. Periods with equal times keep the server's order.
        std::ranges::stable_sort(NextPeriods, {}, &NextPeriod::TimeToStart);
    }
};

/// A season that has not started.
struct NextSeasonId {
    int Id = 0;
    FilterCollection Filters;
    std::chrono::seconds TimeToStart{};
    Enums::LeaderboardType LeaderboardType{};

    static void Fields(auto& self, const auto& field)
    {
        field("id", "Id", self.Id);
        field("f", "Filters", self.Filters);
        field("tts", "TimeToStart", self.TimeToStart);
        field("lt", "LeaderboardType", self.LeaderboardType);
    }
};

} // namespace Tamrin::GameServices::Leaderboard::inline Models::inline Entities
