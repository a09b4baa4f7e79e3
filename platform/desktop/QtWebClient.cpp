#include "platform/desktop/QtWebClient.h"

#include "platform/core/Waits.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>

namespace Platform::Desktop {
namespace {

/// How often a request that may act on the service follows a redirection that keeps its body.
constexpr int MaximumResends = 5;

/// The methods that mean the same however often they arrive; Qt may repeat these.
bool IsIdempotent(const std::string& method)
{
    return method == "GET" || method == "HEAD" || method == "OPTIONS" || method == "PUT" || method == "DELETE";
}

QNetworkRequest ToQt(const WebRequest& request)
{
    QNetworkRequest converted(QUrl::fromEncoded(QByteArray::fromStdString(request.Url)));
    // The headers carry tokens, which must not follow a redirection to another host. Qt follows the redirections of
    // the other requests only after rewinding their body, which they refuse: `Send` follows them itself.
    converted.setAttribute(QNetworkRequest::RedirectPolicyAttribute, IsIdempotent(request.Method)
                                                                         ? QNetworkRequest::SameOriginRedirectPolicy
                                                                         : QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : request.Headers)
        converted.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    return converted;
}

/// The body of a request that may act on the service, which therefore leaves once per ask. When a connection closes
/// before the answer, Qt sends its request again unasked, after rewinding the body: this body refuses to rewind, so
/// that the request fails instead (`ContentReSendError`). The service may have acted on the first copy, and only the
/// caller knows whether to ask again.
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

/// Qt also reports an HTTP error status as an error; those have codes from 201 on.
bool IsAnswered(const QNetworkReply& reply)
{
    const auto error = reply.error();
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() &&
           (error == QNetworkReply::NoError || error >= QNetworkReply::ContentAccessDenied) &&
           error != QNetworkReply::ProtocolFailure;
}

/// A 307 or 308 answer says that the service has not acted, and that the same request goes to another address.
bool IsToBeSentElsewhere(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return (status == 307 || status == 308) && reply.hasRawHeader("Location");
}

/// The address that the answer gives, which must be of the same origin as the request's.
std::string NextAddress(const QNetworkReply& reply)
{
    const QUrl from = reply.url();
    const QUrl next = from.resolved(QUrl::fromEncoded(reply.rawHeader("Location")));
    if (!next.isValid() || next.scheme() != from.scheme() || next.host() != from.host() ||
        next.port(-1) != from.port(-1))
        throw WebRequestException("The request was redirected to another host, where it is not sent.");
    return next.toEncoded().toStdString();
}

} // namespace

QtWebClient::QtWebClient() = default;
QtWebClient::~QtWebClient() = default;

Task<WebResponse> QtWebClient::Send(WebRequest request, CancellationToken token)
{
    for (int resends = 0;; ++resends) {
        token.ThrowIfCancellationRequested();
        const std::unique_ptr<QNetworkReply> reply = Start(request);
        co_await WaitUntil([&reply] { return reply->isFinished() || reply->bytesAvailable() > LargestAnswer; }, token);
        if (IsIdempotent(request.Method) || !IsToBeSentElsewhere(*reply))
            co_return Read(*reply);
        if (resends == MaximumResends)
            throw WebRequestException("The request was redirected too often.");
        request.Url = NextAddress(*reply);
    }
}

std::unique_ptr<QNetworkReply> QtWebClient::Start(const WebRequest& request)
{
    if (!manager_)
        manager_ = std::make_unique<QNetworkAccessManager>();

    // Deleting the reply aborts it, and deletes a body that it owns.
    const QByteArray method = QByteArray::fromStdString(request.Method);
    QByteArray sent = QByteArray::fromStdString(std::string(AsText(request.Body)));
    if (IsIdempotent(request.Method))
        return std::unique_ptr<QNetworkReply>(manager_->sendCustomRequest(ToQt(request), method, sent));
    auto sentOnce = std::make_unique<SentOnceBody>(std::move(sent));
    std::unique_ptr<QNetworkReply> reply(manager_->sendCustomRequest(ToQt(request), method, sentOnce.get()));
    sentOnce.release()->setParent(reply.get());
    return reply;
}

WebResponse QtWebClient::Read(QNetworkReply& reply)
{
    if (reply.bytesAvailable() > LargestAnswer)
        throw WebRequestException("The answer is too long.");
    if (reply.error() == QNetworkReply::ContentReSendError)
        throw WebRequestException("The connection closed before the answer came; the request may have arrived.");
    if (!IsAnswered(reply))
        throw WebRequestException(reply.errorString().toStdString());
    const QByteArray body = reply.readAll();
    return WebResponse{.StatusCode = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                       .Body = Bytes(body.begin(), body.end())};
}

bool QtWebClient::IsBusy() const
{
    return manager_ && std::ranges::any_of(manager_->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly),
                                           &QNetworkReply::isRunning);
}

} // namespace Platform::Desktop
