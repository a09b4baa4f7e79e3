#pragma once

#include "libs/analytics/NameValue.h"
#include "platform/core/Task.h"

#include <string_view>

namespace Tamrin::Analytics {

enum class DependencyStatus { Available, Unavailable };

std::string_view ToString(DependencyStatus status);

/// The service's standard event for a paid advertisement, and the names of its parameters.
namespace AdImpression {
inline constexpr const char* Event = "ad_impression";
inline constexpr const char* AdPlatform = "ad_platform";
inline constexpr const char* AdSource = "ad_source";
inline constexpr const char* AdUnitName = "ad_unit_name";
inline constexpr const char* AdFormat = "ad_format";
inline constexpr const char* Value = "value";
inline constexpr const char* Currency = "currency";
} // namespace AdImpression

/// A hosted service that counts named events. Main thread only.
class ICloudAnalyticsService {
public:
    /// The one that was added to the application, else the quiet one.
    static ICloudAnalyticsService& Instance();

    virtual ~ICloudAnalyticsService() = default;

    /// Events may be logged once this has answered `Available`.
    virtual Platform::Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void LogEvent(std::string_view name, std::span<const NameValue> parameters = {}) = 0;
};

/// Stands in for the service and sends nothing.
class QuietCloudAnalyticsService : public ICloudAnalyticsService {
public:
    Platform::Task<DependencyStatus> CheckAndFixDependencies() override { co_return DependencyStatus::Available; }
    void LogEvent(std::string_view, std::span<const NameValue>) override {}
};

} // namespace Tamrin::Analytics
