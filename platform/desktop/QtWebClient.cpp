#include "platform/desktop/QtWebClient.h"

#include "platform/core/Waits.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>

namespace Platform::Desktop {
namespace {

QNetworkRequest ToQt(const WebRequest& request)
{
    QNetworkRequest converted(QUrl::fromEncoded(QByteArray::fromStdString(request.Url)));
    // The headers carry tokens, which must not follow a redirection to another host.
    converted.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : request.Headers)
        converted.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    return converted;
}

/// The body of a request that may act on the service, which therefore leaves once per ask. When a connection closes
/// before the answer, Qt sends its request again unasked, after rewinding the body: this body refuses to rewind, so
/// that the request fails instead (`ContentReSendError`). The service may have acted on the first copy, and only the
/// caller knows whether to ask again. Qt rewinds it too to follow a redirection that keeps the body (307, 308), which
/// the services never send: such a request fails as well.
class SentOnceBody final : public QIODevice {
public:
    explicit SentOnceBody(QByteArray body) : body_(std::move(body)) { open(QIODevice::ReadOnly); }

    bool isSequential() const override { return false; }
    qint64 size() const override { return body_.size(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 longest) override
    {
        const qint64 length = std::min(longest, body_.size() - pos());
        std::copy_n(body_.constData() + pos(), length, data);
        return length;
    }

    qint64 writeData(const char* /*data*/, qint64 /*length*/) override { return -1; }

private:
    const QByteArray body_;
};

/// The methods that mean the same however often they arrive; Qt may repeat these.
bool IsIdempotent(const std::string& method)
{
    return method == "GET" || method == "HEAD" || method == "OPTIONS" || method == "PUT" || method == "DELETE";
}

/// Qt also reports an HTTP error status as an error; those have codes from 201 on.
bool IsAnswered(const QNetworkReply& reply)
{
    const auto error = reply.error();
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() &&
           (error == QNetworkReply::NoError || error >= QNetworkReply::ContentAccessDenied) &&
           error != QNetworkReply::ProtocolFailure;
}

} // namespace

QtWebClient::QtWebClient() = default;
QtWebClient::~QtWebClient() = default;

Task<WebResponse> QtWebClient::Send(WebRequest request, CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    if (!manager_)
        manager_ = std::make_unique<QNetworkAccessManager>();

    // Deleting the reply aborts it, and deletes a body that it owns.
    const QByteArray method = QByteArray::fromStdString(request.Method);
    QByteArray sent = QByteArray::fromStdString(std::string(AsText(request.Body)));
    std::unique_ptr<QNetworkReply> reply;
    if (IsIdempotent(request.Method)) {
        reply.reset(manager_->sendCustomRequest(ToQt(request), method, sent));
    } else {
        auto sentOnce = std::make_unique<SentOnceBody>(std::move(sent));
        reply.reset(manager_->sendCustomRequest(ToQt(request), method, sentOnce.get()));
        sentOnce.release()->setParent(reply.get());
    }
    co_await WaitUntil([&reply] { return reply->isFinished() || reply->bytesAvailable() > LargestAnswer; },
                       std::move(token));

    if (reply->bytesAvailable() > LargestAnswer)
        throw WebRequestException("The answer is too long.");
    if (reply->error() == QNetworkReply::ContentReSendError)
        throw WebRequestException(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()
                                      ? "The request was redirected, and it is not sent twice."
                                      : "The connection closed before the answer came; the request may have arrived.");
    if (!IsAnswered(*reply))
        throw WebRequestException(reply->errorString().toStdString());
    const QByteArray body = reply->readAll();
    co_return WebResponse{.StatusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                          .Body = Bytes(body.begin(), body.end())};
}

bool QtWebClient::IsBusy() const
{
    return manager_ && std::ranges::any_of(manager_->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly),
                                           &QNetworkReply::isRunning);
}

} // namespace Platform::Desktop
