#pragma once

#include "libs/leaderboard-bundle/Results.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <string>

namespace Game::Leaderboard {

namespace Bundle = Tamrin::GameServices::Leaderboard::Bundle;

/// Where the player stands in the seasonal leaderboard, as the refresh loop last found.
enum class Status {
    Unknown = 0,           ///< Before the loop starts, and for good when no service is set.
    Loading = 1,           ///< The player's leaderboard id is not known yet.
    None = 2,              ///< No period to play now, or the player is not eligible.
    ServerMaintenance = 3, ///< The service said that it is unavailable.
    ServiceError = 4,      ///< A request failed.
    InnerError = 5,        ///< A code that nothing expects.
    InGroup = 6,           ///< A period runs, and the player plays in a group of it.
    NotInGroup = 7,        ///< A period runs, and the player has no group in it yet.
    WaitForResult = 8,     ///< The known period has ended; the next status is on its way.
    HasResult = 9,         ///< No period runs, and a finished period's result waits to be shown.
    WaitForMinLevel = 10   ///< The player has not started enough games.
};

std::string ToString(Status status);

// Moments are kept on the wall clock, so that they hold through pauses of the application.

/// The running or last known period.
struct CurrentPeriodData {
    bool HasValue = false;
    Platform::UtcTime PeriodEndTime{};
    std::int64_t PeriodId = 0;

    CurrentPeriodData() = default;
    CurrentPeriodData(const Tamrin::Optional<Bundle::CurrentPeriodInfo>& currentPeriod, std::int64_t id);

    bool IsAlive() const;
    /// Never below zero.
    Platform::Seconds TimeLeft() const;
    /// "d:hh" above a day, else "hh:mm::ss"; empty when no time is left. For the log.
    std::string TimeLeftString() const;
    std::string ToString() const;
};

/// The next period, when it is known.
struct NextPeriodData {
    bool HasValue = false;
    Platform::UtcTime PeriodStartTime{};

    NextPeriodData() = default;
    explicit NextPeriodData(const Tamrin::Optional<Bundle::NextPeriodInfo>& nextPeriod);
    explicit NextPeriodData(const Tamrin::GameServices::Leaderboard::Entities::Period& period);

    /// Six hours when the period is not known; never below zero.
    Platform::Seconds TimeToStart() const;
    std::string ToString() const;
};

/// The finished period whose result waits to be shown.
struct ResultPeriodData {
    bool HasValue = false;
    int SeasonId = 0;
    std::int64_t PeriodId = 0;

    ResultPeriodData() = default;
    ResultPeriodData(int seasonId, std::int64_t periodId) : HasValue(true), SeasonId(seasonId), PeriodId(periodId) {}

    std::string ToString() const;
};

struct LeaderboardInfo {
    /// Whether the status is past `Loading`.
    bool HasValue = false;
    Leaderboard::Status Status = Status::Unknown;
    CurrentPeriodData CurrentPeriodData;
    NextPeriodData NextPeriodData;
    ResultPeriodData ResultPeriodData;

    LeaderboardInfo() = default;
    explicit LeaderboardInfo(Leaderboard::Status status, Leaderboard::CurrentPeriodData current = {},
                             Leaderboard::NextPeriodData next = {}, Leaderboard::ResultPeriodData result = {})
        : HasValue(status > Status::Loading),
          Status(status),
          CurrentPeriodData(current),
          NextPeriodData(next),
          ResultPeriodData(result)
    {}

    bool IsError() const
    {
        return Status == Status::ServerMaintenance || Status == Status::ServiceError || Status == Status::InnerError;
    }
};

} // namespace Game::Leaderboard
