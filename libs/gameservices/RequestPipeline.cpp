/*
 * Turns a `Call` into the HTTP request that `RequestPipeline::Post` sends, with the login token
 * and the season tag only if the call has them.
 */
#include "libs/gameservices/RequestPipeline.h"

namespace Tamrin::GameServices {

using namespace Common::Net::Http;

HttpRequestContext MakeRequest(const ServiceConfig& config, const std::string& packageVersion, const Call& call)
{
    Pairs headers;
    if (call.UserToken)
        headers.emplace_back(UserTokenHeader, *call.UserToken);
    headers.emplace_back("gameservices-leaderboard-version", packageVersion);

    Pairs tags{{"tag_game_id", call.GameId}};
    if (call.SeasonId)
        tags.emplace_back("tag_season_id", std::to_string(*call.SeasonId));

    // Joined as they stand, so `Path` has to bring the slash between them.
    const std::string url = config.EndpointBaseUrl + std::string(call.Path);
    // Presence decides, not content: an empty string in `Body` still goes as JSON.
    return call.Body ? HttpRequestContext::PostJson(url, *call.Body, config.ResponseTimeout, headers, tags)
                     : HttpRequestContext::Post(url, "", config.ResponseTimeout, headers, tags);
}

} // namespace Tamrin::GameServices
