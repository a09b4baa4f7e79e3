#pragma once

#include "libs/common/cache/CacheConfig.h"

#include <chrono>
#include <string>

namespace Tamrin::GameServices {

using Common::Cache::CacheConfig;

enum class Environment { Stage, Prod };

struct ServiceConfig {
    /// Scheme, host and port, without a trailing slash.
    std::string EndpointBaseUrl;
    std::chrono::milliseconds ResponseTimeout = std::chrono::seconds(30);

    std::string ToString() const;
};

/// The same in both environments, for the scores of players and of teams.
struct RetryProcessorConfig {
    bool Enabled = true;
    std::chrono::milliseconds RetryInterval = std::chrono::seconds(30);

    std::string ToString() const;
};

namespace Config {

/// The setting "userServiceUrl", or "stageUserServiceUrl".
ServiceConfig UserService(Environment environment);
/// The setting "leaderboardServiceUrl", or "stageLeaderboardServiceUrl". The team clients use it too.
ServiceConfig LeaderboardService(Environment environment);

CacheConfig UserCache(Environment environment);
CacheConfig AddScoreRetryCache(Environment environment);
CacheConfig TeamMinimalInfoCache(Environment environment);
CacheConfig AddTeamScoreRetryCache(Environment environment);

} // namespace Config

} // namespace Tamrin::GameServices
