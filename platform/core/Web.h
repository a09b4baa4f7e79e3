#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

#include <string>
#include <utility>
#include <vector>

namespace Platform {

struct WebRequest {
    std::string Method = "GET";
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    Bytes Body;
};

struct WebResponse {
    int StatusCode = 200;
    Bytes Body;
};

/// A request got no answer (`StatusCode` is 0), or one whose status is not a success.
struct WebRequestException : std::runtime_error {
    explicit WebRequestException(const std::string& message, WebResponse response = {.StatusCode = 0})
        : runtime_error(message), StatusCode(response.StatusCode), Body(std::move(response.Body))
    {}

    int StatusCode;
    Bytes Body;
};

/// The network. The game calls it through `SendWebRequest`.
class IWebClient {
public:
    virtual ~IWebClient() = default;

    /// Ends at an update point with the answer, whatever its status, or with a `WebRequestException` if none came.
    /// Cancelling the token or destroying the task aborts the request. There is no time-out.
    virtual Task<WebResponse> Send(WebRequest request, CancellationToken token) = 0;
};

/// Sends a request with the application's client, and reports the finished call to the monitoring service.
/// An answer outside 200 to 299 is a `WebRequestException` too.
Task<WebResponse> SendWebRequest(WebRequest request, CancellationToken token = {});

} // namespace Platform
