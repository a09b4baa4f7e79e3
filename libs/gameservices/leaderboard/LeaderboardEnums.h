/*
 * Declares the numbered statuses and types that leaderboard answers use, each with a `ToString` in
 * the namespace of its enum, where argument-dependent lookup finds it. The envelope's status
 * decides whether a call fails, while a status inside a result is left to the caller to check.
 * Except in `UserStatus`, 0 has no name, so a zeroed status is not `Ok`.
 */
#pragma once

#include "libs/gameservices/Records.h"

#include <string>

namespace Tamrin::GameServices::Leaderboard::inline Models::inline Response::inline Base {

/// The status in the envelope of an answer.
enum class ResponseBaseStatus { Ok = 1, GameIdNotFound = 2, UserNotFound = 3, Error = 4, ResourceNotFound = 5 };
std::string ToString(ResponseBaseStatus value);

} // namespace Tamrin::GameServices::Leaderboard::inline Models::inline Response::inline Base

namespace Tamrin::GameServices::Leaderboard::inline Models::inline Enums {

// `NewGroup` differs from `Ok` too, so `IsError` would count it as an error.
enum class SetScoreStatus {
    Ok = 1,
    NewGroup = 2,
    SeasonNotFound = 3,
    NoActivePeriod = 4,
    SeasonFinished = 5,
    InvalidConfiguration = 6
};
std::string ToString(SetScoreStatus value);

enum class GetActiveSeasonStatus { Ok = 1, GameIdNotFound = 2, NoActiveSeason = 3 };
std::string ToString(GetActiveSeasonStatus value);

enum class GetNextSeasonStatus { Ok = 1, NoNextSeason = 2 };
std::string ToString(GetNextSeasonStatus value);

enum class GetGroupScoreStatus {
    Ok = 1,
    SeasonNotFound = 2,
    GroupNotFound = 3,
    PeriodFinished = 4,
    SeasonFinished = 5,
    InvalidConfiguration = 6,
    UserHasNotPlayedThisPeriod = 7,
    NoActivePeriod = 8
};
std::string ToString(GetGroupScoreStatus value);

enum class PeriodResultStatus { Ok = 1, NoResultToDisplay = 2 };
std::string ToString(PeriodResultStatus value);

enum class PeriodResultMarkStatus { Ok = 1, AlreadyMarked = 2, NoResultToMark = 3, Error = 99 };
std::string ToString(PeriodResultMarkStatus value);

enum class RewardType { ByFixedRank = 1 };
std::string ToString(RewardType value);

enum class LeaderboardType { Individual = 1, Team = 2 };
std::string ToString(LeaderboardType value);

/// Flags.
enum class UserStatus {
    // `HasFlags` with `None` is true for every value, since x & 0 is 0. Compare with `None` to
    // learn that nothing is set.
    None = 0,
    // Each flag from here on is a bit of its own, so that a sum stays readable: 10 is this one and
    // `GroupIsComputing`.
    AlreadyInGroupThisPeriod = 2,
    PreviousPeriodResultAvailable = 4,
    GroupIsComputing = 8
};
std::string ToString(UserStatus value);

} // namespace Tamrin::GameServices::Leaderboard::inline Models::inline Enums
