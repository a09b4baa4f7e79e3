/*
 * Sends one web request under a time limit and translates its failures into the exceptions that
 * callers expect. A timer and the caller's token feed one combined token, which is what the
 * request listens to. When it is cancelled, the state of the timer's own source tells a timeout
 * from a cancellation by the caller.
 */
#include "libs/common/http/HttpService.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Waits.h"
#include "platform/core/Web.h"

namespace Tamrin::Common::Net::Http::inline Services {
namespace {

using namespace Platform;

constexpr int ServiceUnavailableStatus = 503;

WebRequest ToWebRequest(HttpRequestContext context)
{
    // A line break would let a value, such as a token from a server, add headers of its own.
    for (const auto& [name, value] : context.CustomHeaders)
        if ((name + value).find_first_of("\r\n") != std::string::npos)
            throw ArgumentException("A request header contains a line break.");
    return {.Method = std::move(context.Method),
            .Url = std::move(context.Url),
            .Headers = std::move(context.CustomHeaders),
            .Body = ToBytes(context.Body)};
}

Task<> CancelAfter(Seconds duration, CancellationSource* source)
{
    co_await Delay(duration);
    source->Cancel();
}

void LogError(const std::exception& error)
{
    Log::Error("[COMMON_NET_HTTP] {0}", Describe(error));
}

} // namespace

Task<HttpResponseContext> HttpService::SendAsync(HttpRequestContext requestContext, CancellationToken token)
{
    // Read first, because the next line moves the context away.
    const Seconds timeLimit = requestContext.Timeout;
    // A header that is refused throws here, outside the `try`, so it is not logged and no timer is
    // started.
    WebRequest request = ToWebRequest(std::move(requestContext));

    CancellationSource timeout;
    // Declared after `timeout`, and so destroyed before it: the timer holds a bare pointer to that
    // source.
    const Task<> timer = CancelAfter(timeLimit, &timeout);
    const CancellationSource either(token, timeout.Token());
    try {
        WebResponse response = co_await SendWebRequest(std::move(request), either.Token());
        co_return HttpResponseContext(std::move(response.Body), response.StatusCode);
    } catch (const OperationCanceledException& error) {
        // Both causes arrive as the same exception type. If the time ran out and the caller
        // cancelled as well, it counts as a timeout.
        if (timeout.IsCancellationRequested()) {
            LogError(TimeoutException());
            throw TimeoutException();
        }
        LogError(error);
        throw;
    } catch (const WebRequestException& error) {
        LogError(error);
        // The log keeps the original error; only the caller sees the replacement.
        if (error.StatusCode == ServiceUnavailableStatus)
            throw ServiceUnavailableException();
        throw;
    } catch (const std::exception& error) {
        LogError(error);
        throw;
    }
}

IHttpService& HttpServiceBuilder::Build()
{
    return Application::Current().Get<HttpService>();
}

} // namespace Tamrin::Common::Net::Http::inline Services
