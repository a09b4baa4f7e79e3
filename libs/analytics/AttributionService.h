#pragma once

#include <string>
#include <string_view>

namespace Tamrin::Analytics {

enum class AttributionEnvironment { Sandbox, Production };

struct AttributionConfig {
    std::string AppToken;
    AttributionEnvironment Environment = AttributionEnvironment::Sandbox;
    bool SuppressesLogging = false;
    bool SendsInBackground = false;
    bool BuffersEvents = false;
    bool OpensDeferredDeepLinks = true;
};

struct AttributionAdRevenue {
    /// The `Source` of what the ad-mediation service reports.
    static constexpr std::string_view MediationSource = "mediation";

    std::string Source;
    double Revenue = 0;
    std::string Currency;
    std::string Network;
    std::string AdUnit;
    std::string Placement;
};

/// A service that credits installations and their milestones to campaigns. Main thread only.
class IAttributionService {
public:
    /// The one that was added to the application, else the quiet one.
    static IAttributionService& Instance();

    virtual ~IAttributionService() = default;

    virtual void Start(const AttributionConfig& config) = 0;

    /// The advertising id; empty for as long as it is not known.
    virtual std::string Adid() const = 0;
    virtual void TrackEvent(std::string_view token) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

/// Stands in for the service: it sends nothing, and never learns an advertising id.
class QuietAttributionService : public IAttributionService {
public:
    void Start(const AttributionConfig&) override {}
    std::string Adid() const override { return {}; }
    void TrackEvent(std::string_view) override {}
    void TrackAdRevenue(const AttributionAdRevenue&) override {}
};

} // namespace Tamrin::Analytics
