#pragma once

#include "platform/core/Clock.h"

#include <string>
#include <string_view>

namespace Platform {

enum class MonitoringSeverity { Info, Warning, Error };

struct NetworkCall {
    std::string Method;
    std::string Url;
    int StatusCode = 0; ///< 0 when no answer came.
    Seconds Duration{};
};

/// A service that watches the game's health. Any thread may call it.
class IMonitoring {
public:
    virtual ~IMonitoring() = default;

    /// Later calls do nothing.
    virtual void Start() = 0;
    virtual void EndAppStartup() = 0;
    virtual std::string DeviceId() const = 0;
    virtual void LogMessage(std::string_view message, MonitoringSeverity severity) = 0;
    virtual void LogBreadcrumb(std::string_view message) = 0;
    virtual void RecordNetworkCall(const NetworkCall& call) = 0;
};

/// Stands in for the service and sends nothing.
class QuietMonitoring : public IMonitoring {
public:
    void Start() override {}
    void EndAppStartup() override {}
    std::string DeviceId() const override { return {}; }
    void LogMessage(std::string_view, MonitoringSeverity) override {}
    void LogBreadcrumb(std::string_view) override {}
    void RecordNetworkCall(const NetworkCall&) override {}
};

} // namespace Platform
