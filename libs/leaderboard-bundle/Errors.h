#pragma once

#include "libs/gameservices/Records.h"

#include <string>

namespace Tamrin::GameServices::Leaderboard::Bundle {

// Every operation shares the last codes: 997 when the game says that the user is not eligible, 998 when a server
// answered that it is unavailable, and 999 for any other failure, cancellation included.

enum class GenericError { UserNotEligible = 997, ServiceUnavailable = 998, InnerException = 999 };

enum class GetCurrentSeasonInfoError {
    GameIdNotFound = 2,
    NoActiveSeason = 3,
    NoActivePeriod = 4,
    UserNotEligible = 997,
    ServiceUnavailable = 998,
    InnerException = 999
};

enum class GetNextSeasonInfoError {
    NoNextSeason = 2,
    UserNotEligible = 997,
    ServiceUnavailable = 998,
    InnerException = 999
};

enum class PrepareToShowCurrentGroupRankedListError {
    GameIdNotFound = 1,
    SeasonNotFound = 2,
    GroupNotFound = 3,
    PeriodFinished = 4,
    SeasonFinished = 5,
    InvalidConfiguration = 6,
    UserHasNotPlayedThisPeriod = 7,
    NoActivePeriod = 8,
    UserNotEligible = 997,
    ServiceUnavailable = 998,
    InnerException = 999
};

enum class PrepareToShowLastPeriodResultRankedListError {
    NoResultToDisplay = 2,
    UserNotEligible = 997,
    ServiceUnavailable = 998,
    InnerException = 999
};

enum class SetResultDisplayedError {
    AlreadyMarked = 2,
    NoResultToMark = 3,
    NotInTeam = 4,
    Error = 99,
    UserNotEligible = 997,
    ServiceUnavailable = 998,
    InnerException = 999
};

/// Flags, except for the last two, whose bits overlap them: compare with those before using `HasFlags`.
enum class SetUserInfoError {
    Error = 2,
    ShortnameIsBadBehaviour = 4,
    ShortnameIsTooLong = 8,
    PictureIsTooLong = 16,
    ShortnameIsTooShort = 32,
    ServiceUnavailable = 998,
    InnerException = 999
};

std::string ToString(GenericError error);
std::string ToString(GetCurrentSeasonInfoError error);
std::string ToString(GetNextSeasonInfoError error);
std::string ToString(PrepareToShowCurrentGroupRankedListError error);
std::string ToString(PrepareToShowLastPeriodResultRankedListError error);
std::string ToString(SetResultDisplayedError error);
std::string ToString(SetUserInfoError error);

} // namespace Tamrin::GameServices::Leaderboard::Bundle
