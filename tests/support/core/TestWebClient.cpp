/*
 * Records each request, then answers, fails, stalls or forwards it. `Answer` takes precedence over
 * `Network`.
 */
#include "tests/support/core/TestWebClient.h"

#include "platform/core/Waits.h"

namespace Testing {

using namespace Platform;

Task<WebResponse> TestWebClient::Send(WebRequest request, CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    // Recorded before its fate is chosen, so dropped and stalled requests are listed too.
    Requests.push_back(request);
    const Fate fate = Interfere ? Interfere(request) : Fate::Deliver;
    if (fate == Fate::Deliver && !Answer && Network)
        co_return co_await Network->Send(std::move(request), std::move(token));

    // For a stalled request this never holds, so only cancellation ends the wait.
    co_await WaitUntil([fate] { return fate != Fate::Stall; }, std::move(token));
    if (fate == Fate::Drop || !Answer)
        throw WebRequestException("Cannot connect to destination host");
    co_return Answer(request);
}

void TestWebClient::Settle()
{
    if (Network)
        Network->Pump(WaitsForNetwork);
}

} // namespace Testing
