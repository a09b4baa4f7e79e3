/*
 * Creates the logger and gives the application a share in it, so that it lives on when the caller
 * drops the returned pointer.
 */
#include "libs/analytics/EventLoggerBuilder.h"

#include "libs/analytics/internal/EventLogger.h"
#include "platform/core/Application.h"

namespace Tamrin::Analytics::EventLoggerBuilder {
namespace {

struct LastBuilt {
    std::shared_ptr<IEventLogger> Logger;
};

} // namespace

std::shared_ptr<IEventLogger> Build(std::string apiKey, bool isProductionMode, std::string_view userId,
                                    std::string_view adid)
{
    auto logger = std::make_shared<EventLogger>(std::move(apiKey), isProductionMode, userId, adid);
    // There is one slot: a second build overwrites it and leaves the earlier logger to its other
    // owners.
    Platform::Application::Current().Get<LastBuilt>().Logger = logger;
    return logger;
}

} // namespace Tamrin::Analytics::EventLoggerBuilder
