/*
 * Wraps the application's web client so that a call is timed and reported, and an answer without a
 * 2xx status becomes an exception.
 */
#include "platform/core/Web.h"

#include "platform/core/Application.h"
#include "platform/core/Format.h"

namespace Platform {

Task<WebResponse> SendWebRequest(WebRequest request, CancellationToken token)
{
    Application& application = Application::Current();
    // Copies the method and the address, because the request is moved away below.
    NetworkCall call{.Method = request.Method, .Url = request.Url};
    const Seconds start = application.Clock().SinceStartup();
    const auto report = [&](int statusCode) {
        call.StatusCode = statusCode;
        call.Duration = application.Clock().SinceStartup() - start;
        application.Monitoring().RecordNetworkCall(call);
    };

    WebResponse response;
    try {
        // Only a WebRequestException is reported as status 0; other errors, such as a
        // cancellation, pass through unreported.
        response = co_await application.Web().Send(std::move(request), std::move(token));
    } catch (const WebRequestException&) {
        report(0);
        throw;
    }
    report(response.StatusCode);
    // Integer division keeps the hundreds: 204 gives 2 and passes, 304 gives 3 and throws.
    if (response.StatusCode / 100 != 2) {
        const std::string message = Format("HTTP status {0}", response.StatusCode);
        throw WebRequestException(message, std::move(response));
    }
    co_return response;
}

} // namespace Platform
