#include "platform/desktop/QtWebClient.h"

#include "platform/core/Waits.h"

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

    // Deleting the reply aborts it.
    const std::unique_ptr<QNetworkReply> reply(
        manager_->sendCustomRequest(ToQt(request), QByteArray::fromStdString(request.Method),
                                    QByteArray::fromStdString(std::string(AsText(request.Body)))));
    co_await WaitUntil([&reply] { return reply->isFinished() || reply->bytesAvailable() > LargestAnswer; },
                       std::move(token));

    if (reply->bytesAvailable() > LargestAnswer)
        throw WebRequestException("The answer is too long.");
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
