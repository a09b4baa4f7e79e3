#pragma once

#include "libs/common/http/HttpContexts.h"
#include "libs/common/http/HttpExceptions.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

namespace Tamrin::Common::Net::Http::inline Services {

class IHttpService {
public:
    virtual ~IHttpService() = default;

    /// Sends a request once. A failure is logged, and is a `TimeoutException`, an `OperationCanceledException`, a
    /// `ServiceUnavailableException` or, for any other status or no answer, a `WebRequestException`.
    /// A header with a line break is an `ArgumentException`, and nothing is sent.
    virtual Platform::Task<HttpResponseContext> SendAsync(HttpRequestContext requestContext,
                                                          Platform::CancellationToken token) = 0;
};

class HttpService final : public IHttpService {
public:
    Platform::Task<HttpResponseContext> SendAsync(HttpRequestContext requestContext,
                                                  Platform::CancellationToken token) override;
};

struct HttpServiceBuilder {
    /// The process-wide service.
    static IHttpService& Build();
};

} // namespace Tamrin::Common::Net::Http::inline Services
