#pragma once

#include "libs/gameservices/leaderboard/LeaderboardResponses.h"
#include "libs/gameservices/user/UserEnums.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

using CurrentPeriodInfo = Entities::CurrentPeriod;
using NextPeriodInfo = Entities::NextPeriod;

/// A running season, without its periods.
struct SeasonInfo {
    int Id = 0;
    FilterCollection Filters;
    std::chrono::seconds RemainingTime{};
    Date StartDate{};
    Date EndDate{};
    int LeaderboardConfigId = 0;
    Enums::LeaderboardType LeaderboardType{};
    std::string LocalizationKey;

    std::string ToString() const;
};

/// Its durations count from the moment at which it was handed out.
struct GetCurrentSeasonInfoResult {
    SeasonInfo Season;
    Optional<CurrentPeriodInfo> CurrentPeriod;
    Optional<NextPeriodInfo> NextPeriod;

    static GetCurrentSeasonInfoResult From(const ActiveSeason& season);
    std::string ToString() const;
};

struct GetAllCurrentSeasonsInfoResult {
    std::vector<GetCurrentSeasonInfoResult> CurrentSeasons;

    std::string ToString() const;
};

struct NextSeason : GetSeasonResponse {
    /// As the server counts it, which does not depend on the device's date.
    std::chrono::seconds TimeToStart{};

    std::string ToString() const;
};

struct UserAuthenticationStatus {
    bool IsLoggedIn = false;
    /// Absent unless the user is logged in.
    std::optional<std::string> UserId;
    User::LinkTypes LinkTypes{};
    User::LoginType LastLoginType{};

    std::string ToString() const;
};

} // namespace Tamrin::GameServices::Leaderboard::Bundle
