/*
 * Posts a compressed batch to the service and reduces whatever happens to true or false.
 * `UploadPost` lets the request race a timer and sorts the failures: cancelling is silent, a web
 * error is reported by its status, and the rest goes to the log. The address is chosen once, in
 * the constructor, and an empty one makes the client count as offline.
 */
#include "libs/analytics/internal/BatchUploader.h"

#include "libs/analytics/helpers/TimeHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Version.h"
#include "platform/core/Waits.h"
#include "platform/core/WhenAny.h"

#include <limits>

namespace Tamrin::Analytics {

using namespace Platform;
using namespace Helpers;

namespace {

constexpr Seconds UploadTimeout{30};

// Gives the request the same kind of task as the timer, so that the two can race.
Task<> Post(WebRequest request, CancellationToken token)
{
    co_await SendWebRequest(std::move(request), std::move(token));
}

Task<> TimeOut()
{
    co_await Delay(UploadTimeout, TimeKind::WallClock);
    // This task does not end normally, so a race that ends without an exception was won by the
    // request.
    throw WebRequestException("Request timeout");
}

void LogError(int statusCode, std::string_view error)
{
    // Timeouts by HTTP status, 408 from the server and 504 from a gateway, are not reported.
    const bool isTimeout = statusCode == 408 || statusCode == 504;
    if (!isTimeout)
        ReportWarning(Format("[Tessil] - Upload failed {0} {1}", statusCode, error));
}

} // namespace

BatchUploader::BatchUploader(std::string apiKey, bool isProductionMode, LogHelper& log)
    : apiKey_(std::move(apiKey)),
      isProductionMode_(isProductionMode),
      address_(
          Application::Current().Settings().GetString(isProductionMode ? "analyticsUrl" : "analyticsDevelopmentUrl")),
      hash_(SharedRandom().Next(std::numeric_limits<int>::max())),
      log_(log)
{}

NetworkReachability BatchUploader::Reachability() const
{
    return address_.empty() ? NetworkReachability::NotReachable : Application::Current().Device().Reachability();
}

Task<bool> BatchUploader::UploadPost(Upload upload, CancellationToken token)
{
    try {
        // A batch that is cancelled before it starts makes no request.
        token.ThrowIfCancellationRequested();
        co_await WhenAny(Post(CreateRequest(std::move(upload)), token), TimeOut());
        co_return true;
    } catch (const OperationCanceledException&) {
        co_return false;
    } catch (const WebRequestException& error) {
        LogError(error.StatusCode, error.what());
        // An answer such as 302 is no HTTP error, yet the batch does not count as accepted. Status
        // 0 is left out.
        const bool isOddAnswer = error.StatusCode != 0 && error.StatusCode < 400;
        if (isOddAnswer && !isProductionMode_)
            log_.LogError(Format("[Tessil] - Upload - Error {0}", error.StatusCode));
    } catch (const std::exception& error) {
        // Callers get false here as well, so their passes go on without a handler of their own.
        log_.LogError(Format("[Tessil] - Upload - Failed with exception {0}", error.what()));
    }
    co_return false;
}

WebRequest BatchUploader::CreateRequest(Upload upload) const
{
    // Batch 12 from memory, with a hash of 345, ends in `?b=12&h=345&f=1`; from a file the last
    // part is missing.
    return {.Method = "POST",
            .Url = Format("{0}?b={1}&h={2}{3}", address_, std::to_string(upload.BatchIndex), hash_,
                          upload.IsImmediate ? "&f=1" : ""),
            .Headers = {{"Content-Type", "application/octet-stream"},
                        {"Api-Key", apiKey_},
                        {"Monitoring-Id", Application::Current().Monitoring().DeviceId()},
                        {"App-Version", std::string(ApplicationVersion())},
                        {"Schema-Version", std::string(upload.Schema.Name)},
                        {"tessil-version", std::string(PackageVersion::Version)},
                        {"Ts", std::to_string(TimeHelper::GetTs())}},
            .Body = std::move(upload.Compressed)};
}

} // namespace Tamrin::Analytics
