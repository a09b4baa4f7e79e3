#pragma once

#include "platform/core/Web.h"

#include <memory>

class QNetworkAccessManager;

namespace Platform::Desktop {

/// Web requests on Qt Network. It needs Qt's events to be processed, and touches the network only when asked to.
class QtWebClient final : public IWebClient {
public:
    /// A longer answer fails the request.
    static constexpr std::int64_t LargestAnswer = 32 << 20;

    QtWebClient();
    ~QtWebClient() override;

    Task<WebResponse> Send(WebRequest request, CancellationToken token) override;

    /// Whether a request is waiting for its answer.
    bool IsBusy() const;

private:
    std::unique_ptr<QNetworkAccessManager> manager_;
};

} // namespace Platform::Desktop
