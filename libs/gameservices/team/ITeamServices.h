#pragma once

namespace Tamrin::GameServices::Team {

/// It offers no operation.
class ITeamService {
public:
    virtual ~ITeamService() = default;
};

namespace Leaderboard {

/// It offers no operation, but sends the team scores that its queue's file holds.
class ITeamLeaderboardService {
public:
    virtual ~ITeamLeaderboardService() = default;
};

} // namespace Leaderboard

} // namespace Tamrin::GameServices::Team
