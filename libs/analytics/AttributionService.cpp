/*
 * Looks the service up on every call and caches nothing, so the answer follows what the
 * application holds at that moment.
 */
#include "libs/analytics/AttributionService.h"

#include "platform/core/Application.h"

namespace Tamrin::Analytics {

IAttributionService& IAttributionService::Instance()
{
    auto& application = Platform::Application::Current();
    auto* added = application.Find<IAttributionService>();
    return added ? *added : application.Get<QuietAttributionService>();
}

} // namespace Tamrin::Analytics
