#pragma once

#include "platform/core/Web.h"

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace Platform::Desktop {

/// Web requests on Qt Network. It needs Qt's events to be processed, and touches the network only when asked to.
class QtWebClient final : public IWebClient {
public:
    /// A longer answer fails the request. The services' longest, a group's ranking or its players' profiles, takes
    /// some 50 bytes a player: under 2 KB for a group of 30, and 2 MiB only past 40,000 players. A hostile answer of
    /// this length made of empty objects costs under 100 MB and a quarter of a second to parse.
    static constexpr std::int64_t LargestAnswer = 2 << 20;

    QtWebClient();
    ~QtWebClient() override;

    Task<WebResponse> Send(WebRequest request, CancellationToken token) override;

    /// Whether a request is waiting for its answer.
    bool IsBusy() const;

private:
    std::unique_ptr<QNetworkReply> Start(const WebRequest& request);
    static WebResponse Read(QNetworkReply& reply);

    std::unique_ptr<QNetworkAccessManager> manager_;
};

} // namespace Platform::Desktop
