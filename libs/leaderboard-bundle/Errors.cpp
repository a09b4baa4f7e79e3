/*
 * Turns the error codes of the client's operations into text. The operations' enums share the high
 * codes of `GenericError`; `NameOf` sends those to the shared table and the rest to the table it
 * is given. `SetUserInfoError` has a path of its own, as its lower values are flags that can be
 * combined.
 */
#include "libs/leaderboard-bundle/Errors.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

namespace {

using Common::Json::EnumNames;

// This works because an enum's own codes lie below the shared ones: the highest here is 99, and
// the shared ones start at 997. A new code of a single enum has to stay below that.
bool IsShared(auto error)
{
    return static_cast<int>(error) >= static_cast<int>(GenericError::UserNotEligible);
}

std::string NameOf(auto error, EnumNames ownNames)
{
    return IsShared(error) ? ToString(static_cast<GenericError>(error)) : EnumText(static_cast<int>(error), ownNames);
}

} // namespace

std::string ToString(GenericError error)
{
    return EnumText(static_cast<int>(error),
                    {{997, "UserNotEligible"}, {998, "ServiceUnavailable"}, {999, "InnerException"}});
}

std::string ToString(GetCurrentSeasonInfoError error)
{
    return NameOf(error, {{2, "GameIdNotFound"}, {3, "NoActiveSeason"}, {4, "NoActivePeriod"}});
}

std::string ToString(GetNextSeasonInfoError error)
{
    return NameOf(error, {{2, "NoNextSeason"}});
}

std::string ToString(PrepareToShowCurrentGroupRankedListError error)
{
    return NameOf(error, {{1, "GameIdNotFound"},
                          {2, "SeasonNotFound"},
                          {3, "GroupNotFound"},
                          {4, "PeriodFinished"},
                          {5, "SeasonFinished"},
                          {6, "InvalidConfiguration"},
                          {7, "UserHasNotPlayedThisPeriod"},
                          {8, "NoActivePeriod"}});
}

std::string ToString(PrepareToShowLastPeriodResultRankedListError error)
{
    return NameOf(error, {{2, "NoResultToDisplay"}});
}

std::string ToString(SetResultDisplayedError error)
{
    return NameOf(error, {{2, "AlreadyMarked"}, {3, "NoResultToMark"}, {4, "NotInTeam"}, {99, "Error"}});
}

std::string ToString(SetUserInfoError error)
{
    // Has to come before the flags: 997 contains the bits 4 and 32 and would otherwise match
    // `ShortnameIsBadBehaviour` and `ShortnameIsTooShort`. The five flags add up to 62 at most, so
    // no combination of them reaches the shared codes.
    if (IsShared(error))
        return ToString(static_cast<GenericError>(error));
    // A value of 6 is 2 + 4, which stands for `Error` together with `ShortnameIsBadBehaviour`.
    return FlagsText(static_cast<int>(error), {{2, "Error"},
                                               {4, "ShortnameIsBadBehaviour"},
                                               {8, "ShortnameIsTooLong"},
                                               {16, "PictureIsTooLong"},
                                               {32, "ShortnameIsTooShort"}});
}

} // namespace Tamrin::GameServices::Leaderboard::Bundle
