/*
 * Turns the status codes of the team leaderboard into their names, by looking up the number in a
 * table written out beside each function. The two enums number their values independently, so a
 * code can be read only together with its type: 3 is `UserNotFound` in one and `SeasonNotFound` in
 * the other.
 */
#include "libs/gameservices/team/TeamEnums.h"

namespace Tamrin::GameServices::Team::Leaderboard::inline Models::inline Response::inline Base {

std::string ToString(ResponseBaseStatus value)
{
    // The cast drops the enum type, so the compiler does not check these numbers against the
    // enumerators. A value added or renumbered there has to be changed here by hand.
    return EnumText(static_cast<int>(value), {{1, "Ok"},
                                              {2, "GameIdNotFound"},
                                              {3, "UserNotFound"},
                                              {4, "Error"},
                                              {5, "ResourceNotFound"},
                                              {6, "InvalidParameter"}});
}

} // namespace Tamrin::GameServices::Team::Leaderboard::inline Models::inline Response::inline Base

namespace Tamrin::GameServices::Team::Leaderboard::inline Models::inline Enums {

std::string ToString(SetTeamScoreStatus value)
{
    // Codes 1 to 9 without gaps; 1 is `Ok`, as in the base status, but the numbers after it differ
    // in meaning.
    return EnumText(static_cast<int>(value), {{1, "Ok"},
                                              {2, "NewGroup"},
                                              {3, "SeasonNotFound"},
                                              {4, "NoActivePeriod"},
                                              {5, "SeasonFinished"},
                                              {6, "InvalidConfiguration"},
                                              {7, "TeamNotFound"},
                                              {8, "NotAllowedToPlay"},
                                              {9, "CannotJoinLeague"}});
}

} // namespace Tamrin::GameServices::Team::Leaderboard::inline Models::inline Enums
