/*
 * Gives the leaderboard enums their names as text, from tables of numbers and names. The compiler
 * does not compare these tables with the declarations in the header, so an enumerator that is
 * added, renamed or renumbered has to be changed in both places. `EnumText` serves the enums whose
 * values exclude one another, `FlagsText` the one whose values combine.
 */
#include "libs/gameservices/leaderboard/LeaderboardEnums.h"

namespace Tamrin::GameServices::Leaderboard::inline Models::inline Response::inline Base {

std::string ToString(ResponseBaseStatus value)
{
    // An envelope may carry a number without a name, which `IsError` counts as an error, so
    // `value` may match no row.
    return EnumText(static_cast<int>(value),
                    {{1, "Ok"}, {2, "GameIdNotFound"}, {3, "UserNotFound"}, {4, "Error"}, {5, "ResourceNotFound"}});
}

} // namespace Tamrin::GameServices::Leaderboard::inline Models::inline Response::inline Base

namespace Tamrin::GameServices::Leaderboard::inline Models::inline Enums {

std::string ToString(SetScoreStatus value)
{
    // The numbers belong to this enum alone: 2 is "NewGroup" here but "SeasonNotFound" in
    // `GetGroupScoreStatus`, so the two cannot share a table.
    return EnumText(static_cast<int>(value), {{1, "Ok"},
                                              {2, "NewGroup"},
                                              {3, "SeasonNotFound"},
                                              {4, "NoActivePeriod"},
                                              {5, "SeasonFinished"},
                                              {6, "InvalidConfiguration"}});
}

std::string ToString(GetActiveSeasonStatus value)
{
    return EnumText(static_cast<int>(value), {{1, "Ok"}, {2, "GameIdNotFound"}, {3, "NoActiveSeason"}});
}

std::string ToString(GetNextSeasonStatus value)
{
    return EnumText(static_cast<int>(value), {{1, "Ok"}, {2, "NoNextSeason"}});
}

std::string ToString(GetGroupScoreStatus value)
{
    return EnumText(static_cast<int>(value), {{1, "Ok"},
                                              {2, "SeasonNotFound"},
                                              {3, "GroupNotFound"},
                                              {4, "PeriodFinished"},
                                              {5, "SeasonFinished"},
                                              {6, "InvalidConfiguration"},
                                              {7, "UserHasNotPlayedThisPeriod"},
                                              {8, "NoActivePeriod"}});
}

std::string ToString(PeriodResultStatus value)
{
    return EnumText(static_cast<int>(value), {{1, "Ok"}, {2, "NoResultToDisplay"}});
}

std::string ToString(PeriodResultMarkStatus value)
{
    // The numbers jump from 3 to 99, so a row's place does not give its number.
    return EnumText(static_cast<int>(value), {{1, "Ok"}, {2, "AlreadyMarked"}, {3, "NoResultToMark"}, {99, "Error"}});
}

std::string ToString(RewardType value)
{
    return EnumText(static_cast<int>(value), {{1, "ByFixedRank"}});
}

std::string ToString(LeaderboardType value)
{
    return EnumText(static_cast<int>(value), {{1, "Individual"}, {2, "Team"}});
}

std::string ToString(UserStatus value)
{
    // One value can hold several names: 6 is 2 | 4 and equals no single row. The row for 0 stands
    // for no bit set, and the bit 1 has no row.
    return FlagsText(
        static_cast<int>(value),
        {{0, "None"}, {2, "AlreadyInGroupThisPeriod"}, {4, "PreviousPeriodResultAvailable"}, {8, "GroupIsComputing"}});
}

} // namespace Tamrin::GameServices::Leaderboard::inline Models::inline Enums
