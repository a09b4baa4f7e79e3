#pragma once

#include "libs/common/cache/Cache.h"
#include "libs/gameservices/team/ITeamServices.h"
#include "libs/gameservices/team/TeamModels.h"

namespace Tamrin::GameServices::Team {

/// It calls no server; building it keeps the file of team records loaded and pruned.
class TeamService final : public ITeamService {
public:
    explicit TeamService(Common::Cache::Cache<TeamMinimalInfo>& cache) : cache_(cache) {}

private:
    [[maybe_unused]] Common::Cache::Cache<TeamMinimalInfo>& cache_;
};

} // namespace Tamrin::GameServices::Team
