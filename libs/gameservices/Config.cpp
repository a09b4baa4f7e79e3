/*
 * Supplies the settings that the builders pass to services and caches, chosen by environment.
 * Endpoints come from the application's settings, and cache files go below its persistent data
 * folder, so the current application must exist before any of these functions is called. Nothing
 * is stored here; each call puts together a new value.
 */
#include "libs/gameservices/Config.h"

#include "platform/core/Application.h"

namespace Tamrin::GameServices {
namespace {

using namespace std::chrono_literals;
using Common::Json::DurationText;
using Platform::Application;

// Makes the last argument of CacheIn readable where a bare true or false would not be.
enum class Encryption { Off, On };

ServiceConfig ServiceAt(std::string_view setting)
{
    // Members that are not named here, such as the timeout, keep the defaults of their
    // declaration.
    return {.EndpointBaseUrl = Application::Current().Settings().GetString(setting)};
}

CacheConfig CacheIn(Environment environment, std::string_view fileName, int size, std::chrono::milliseconds lifetime,
                    Encryption encryption)
{
    // The user cache of production lands in "tamrin-cache/prod/user-info.json". The folder keeps
    // the environments apart, and the file name must differ between caches, or two would share one
    // file.
    return {.Size = size,
            .ItemLifetime = lifetime,
            .PersistentFilePath = Application::Current().PersistentDataFolder() / "tamrin-cache" /
                                  (environment == Environment::Prod ? "prod" : "stage") / fileName,
            .PersistenceEnabled = true,
            .SaveInterval = 30s,
            .EncryptionEnabled = encryption == Encryption::On};
}

std::chrono::milliseconds ProfileLifetime(Environment environment)
{
    // Both branches become minutes first, then milliseconds, without loss: 180 min is 10,800,000
    // ms.
    return environment == Environment::Prod ? 3h : 5min;
}

} // namespace

std::string ServiceConfig::ToString() const
{
    return Platform::Format("EndpointBaseUrl: {0}, ResponseTimeout: {1}", EndpointBaseUrl,
                            DurationText(ResponseTimeout));
}

std::string RetryProcessorConfig::ToString() const
{
    return Platform::Format("Enabled: {0}, RetryInterval: {1}", Enabled, DurationText(RetryInterval));
}

ServiceConfig Config::UserService(Environment environment)
{
    return ServiceAt(environment == Environment::Prod ? "userServiceUrl" : "stageUserServiceUrl");
}

ServiceConfig Config::LeaderboardService(Environment environment)
{
    return ServiceAt(environment == Environment::Prod ? "leaderboardServiceUrl" : "stageLeaderboardServiceUrl");
}

CacheConfig Config::UserCache(Environment environment)
{
    return CacheIn(environment, "user-info.json", 200, ProfileLifetime(environment), Encryption::Off);
}

CacheConfig Config::AddScoreRetryCache(Environment environment)
{
    return CacheIn(environment, "add-score-retry-info.json", 100, std::chrono::days(3), Encryption::On);
}

CacheConfig Config::TeamMinimalInfoCache(Environment environment)
{
    // Production keeps up to 300 teams for three hours, stage 50 for five minutes.
    return CacheIn(environment, "team-minimal-info.json", environment == Environment::Prod ? 300 : 50,
                   ProfileLifetime(environment), Encryption::Off);
}

CacheConfig Config::AddTeamScoreRetryCache(Environment environment)
{
    return CacheIn(environment, "add-team-score-retry-info.json", 100, 30min, Encryption::On);
}

} // namespace Tamrin::GameServices
