/*
 * Sends a test's requests over real HTTP, but to loopback only, and turns Qt's event loop so that
 * the answers can arrive.
 */
#include "tests/support/network/LoopbackNetwork.h"

#include "platform/desktop/QtWebClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace Testing {
namespace {

using namespace Platform;

class LoopbackNetwork final : public INetwork {
public:
    Task<WebResponse> Send(WebRequest request, CancellationToken token) override
    {
        // The colon at the end demands an explicit port and keeps out a host name that merely
        // begins with these digits.
        if (!request.Url.starts_with("http://127.0.0.1:"))
            throw std::logic_error("Tests talk only to loopback, not to " + request.Url);
        return client_.Send(std::move(request), std::move(token));
    }

    void Pump(bool untilAnswered) override
    {
        // The limit is a minute of real time, whatever the test's clock says. Without
        // `untilAnswered` a busy client gets a single round of events; an idle one returns at
        // once.
        const QDeadlineTimer deadline(std::chrono::seconds(60));
        while (client_.IsBusy()) {
            QThread::usleep(50);
            QCoreApplication::processEvents();
            if (!untilAnswered)
                return;
            if (deadline.hasExpired())
                throw std::logic_error("A request got no answer, and the test did not expect a stall.");
        }
    }

private:
    Desktop::QtWebClient client_;
};

} // namespace

void UseLoopbackNetwork(TestWebClient& web)
{
    web.Network = std::make_unique<LoopbackNetwork>();
}

} // namespace Testing
