/*
 * Builds the season results that the game receives from the server's active season, and renders
 * the result types as one-line text. The conversion separates the season's own data from its
 * periods, and the text methods only read their fields.
 */
#include "libs/leaderboard-bundle/Results.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

using Common::Json::ToText;
using Platform::Format;

std::string SeasonInfo::ToString() const
{
    return Format("Id: {0}, Filters: {1}, RemainingTime: {2}, StartDate: {3}, EndDate: {4}, LeaderboardConfigId: {5}, "
                  "LeaderboardType: {6}, LocalizationKey: {7}",
                  Id, Filters, ToText(RemainingTime), ToText(StartDate), ToText(EndDate), LeaderboardConfigId,
                  LeaderboardType, LocalizationKey);
}

// Keeps just the first upcoming period, in the order in which the season lists them: with periods
// A and B, NextPeriod is A. An empty list gives an empty Optional, since calling front on it would
// be undefined.
GetCurrentSeasonInfoResult GetCurrentSeasonInfoResult::From(const ActiveSeason& season)
{
    // SeasonInfo is filled by position, so this order must follow its declaration. Swapping
    // StartDate with EndDate, or Id with LeaderboardConfigId, would still compile.
    return {.Season = {season.Id, season.Filters, season.RemainingTime, season.StartDate, season.EndDate,
                       season.LeaderboardConfigId, season.LeaderboardType, season.LocalizationKey},
            .CurrentPeriod = season.CurrentPeriod,
            .NextPeriod =
                season.NextPeriods.empty() ? Optional<NextPeriodInfo>() : Optionals::Of(season.NextPeriods.front())};
}

std::string GetCurrentSeasonInfoResult::ToString() const
{
    return Format("Season: {0}, CurrentPeriod: {1}, NextPeriod: {2}", Season, CurrentPeriod, NextPeriod);
}

std::string GetAllCurrentSeasonsInfoResult::ToString() const
{
    return "CurrentSeasons: " + ToText(CurrentSeasons);
}

// All but TimeToStart comes from the GetSeasonResponse base.
std::string NextSeason::ToString() const
{
    return Format("Id: {0}, GameId: {1}, LeaderboardConfigId: {2}, Filters: {3}, StartDate: {4}, EndDate: {5}, "
                  "TimeToStart: {6}, LocalizationKey: {7}, IsActive: {8}, Periods: {9}",
                  Id, GameId, LeaderboardConfigId, Filters, ToText(StartDate), ToText(EndDate), ToText(TimeToStart),
                  LocalizationKey, IsActive, ToText(Periods));
}

std::string UserAuthenticationStatus::ToString() const
{
    return Format("IsLoggedIn: {0}, UserId: {1}, LinkTypes: {2}, LastLoginType: {3}", IsLoggedIn, UserId.value_or(""),
                  LinkTypes, LastLoginType);
}

} // namespace Tamrin::GameServices::Leaderboard::Bundle
