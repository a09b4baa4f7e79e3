#pragma once

#include "libs/common/http/HttpService.h"
#include "libs/common/http/ResponseBase.h"
#include "libs/gameservices/Config.h"
#include "libs/gameservices/Records.h"

#include <optional>
#include <string>

namespace Tamrin::GameServices {

using Common::Net::Http::IHttpService;
using Platform::CancellationToken;
using Platform::Task;

/// One call of an endpoint.
struct Call {
    std::string_view Path;
    /// These two become the query's tags.
    std::string GameId;
    std::optional<int> SeasonId;
    /// JSON. Without it, the request has no JSON headers either.
    std::optional<std::string> Body;
    /// For an endpoint that needs a login.
    std::optional<std::string> UserToken;
};

Common::Net::Http::HttpRequestContext MakeRequest(const ServiceConfig& config, const std::string& packageVersion,
                                                  const Call& call);

/// The result in an answer. Throws `FormatException` if the answer cannot be read, and `ResponseErrorException` if its
/// status is not `Ok`.
template <typename TStatus, typename TResult>
TResult OpenEnvelope(std::string_view body)
{
    auto envelope = Common::Json::FromJson<Common::Net::Http::ResponseBase<TStatus, TResult>>(body);
    if (IsError(envelope.Status))
        throw Common::Net::Http::ResponseErrorException(envelope.Status);
    return std::move(envelope.Result);
}

/// The steps that every call of a service shares. `TStatus` is the status in that service's envelopes.
/// Nothing is caught, logged or tried again here.
template <typename TStatus>
class RequestPipeline {
public:
    RequestPipeline(ServiceConfig config, IHttpService& httpService, std::string parentPackageVersion)
        : config_(std::move(config)), httpService_(httpService), parentPackageVersion_(std::move(parentPackageVersion))
    {}

    template <typename TResult>
    Task<TResult> Post(Call call, CancellationToken token) const
    {
        const auto response =
            co_await httpService_.SendAsync(MakeRequest(config_, parentPackageVersion_, call), std::move(token));
        co_return OpenEnvelope<TStatus, TResult>(response.GetBodyAsString());
    }

private:
    ServiceConfig config_;
    IHttpService& httpService_;
    std::string parentPackageVersion_;
};

} // namespace Tamrin::GameServices
