#include "libs/analytics/CloudAnalyticsService.h"

#include "platform/core/Application.h"

namespace Tamrin::Analytics {

std::string_view ToString(DependencyStatus status)
{
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

ICloudAnalyticsService& ICloudAnalyticsService::Instance()
{
    auto& application = Platform::Application::Current();
    auto* added = application.Find<ICloudAnalyticsService>();
    return added ? *added : application.Get<QuietCloudAnalyticsService>();
}

} // namespace Tamrin::Analytics
