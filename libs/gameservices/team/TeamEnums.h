#pragma once

#include "libs/gameservices/Records.h"

#include <string>

namespace Tamrin::GameServices::Team::Leaderboard::inline Models::inline Response::inline Base {

/// The status in the envelope of an answer.
enum class ResponseBaseStatus {
    Ok = 1,
    GameIdNotFound = 2,
    UserNotFound = 3,
    Error = 4,
    ResourceNotFound = 5,
    InvalidParameter = 6
};
std::string ToString(ResponseBaseStatus value);

} // namespace Tamrin::GameServices::Team::Leaderboard::inline Models::inline Response::inline Base

namespace Tamrin::GameServices::Team::Leaderboard::inline Models::inline Enums {

enum class SetTeamScoreStatus {
    Ok = 1,
    NewGroup = 2,
    SeasonNotFound = 3,
    NoActivePeriod = 4,
    SeasonFinished = 5,
    InvalidConfiguration = 6,
    TeamNotFound = 7,
    NotAllowedToPlay = 8,
    CannotJoinLeague = 9
};
std::string ToString(SetTeamScoreStatus value);

} // namespace Tamrin::GameServices::Team::Leaderboard::inline Models::inline Enums
