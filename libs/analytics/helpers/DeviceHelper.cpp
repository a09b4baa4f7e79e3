/*
 * Gathers what a batch says about its device: an identifier, the fixed facts, and a status that
 * changes from batch to batch. Identifier and facts are read from the application's device, while
 * the status is built from values that the caller passes in, apart from the batch indexes, which
 * come from the preferences.
 */
#include "libs/analytics/helpers/DeviceHelper.h"

#include "platform/core/Application.h"

namespace Tamrin::Analytics::Helpers {

using namespace Platform;

namespace {

bool IsBlacklisted(std::string_view identifier)
{
    return identifier == "cd9e459ea708a948d5c2f5a6ca8838cf";
}

// Translates by name, so the two enumerations may number their values differently. A value outside
// the three throws instead of being reported as some other state.
Data::NetworkReachability Convert(NetworkReachability reachability)
{
    switch (reachability) {
    case NetworkReachability::NotReachable: return Data::NetworkReachability::NotReachable;
    case NetworkReachability::ViaCarrierDataNetwork: return Data::NetworkReachability::ReachableViaCarrierDataNetwork;
    case NetworkReachability::ViaLocalAreaNetwork: return Data::NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    throw ArgumentOutOfRangeException("reachability");
}

} // namespace

std::string GuidHelper::GetDevicePseudoId(const Guid& fallback)
{
    const std::string identifier = Application::Current().Device().UniqueIdentifier();
    // The result is only as lasting as `fallback`: the same one gives the same identifier, a new
    // one makes the device look new. The prefix sets such identifiers apart.
    return IsBlacklisted(identifier) ? "FB-" + fallback.ToCompactString() : identifier;
}

Data::DeviceInfoT DeviceHelper::CreateDeviceInfo()
{
    const IDevice& device = Application::Current().Device();
    IMonitoring& monitoring = Application::Current().Monitoring();
    // Collecting the facts has this side effect; the monitoring id is read only after the start.
    monitoring.Start();

    Data::DeviceInfoT info;
    info.Os = device.OperatingSystem();
    info.Platform = device.PlatformName();
    info.DeviceCode = device.Model();
    info.MemorySize = device.MemoryMegabytes();
    info.MonitoringId = monitoring.DeviceId();
    return info;
}

Data::DeviceStatusT DeviceHelper::GetDeviceStatus(const Preferences& preferences, NetworkReachability reachability,
                                                  bool diskFullReported,
                                                  std::optional<std::uint64_t> deviceAvailableBytes)
{
    Data::DeviceStatusT status;
    status.NetworkReachability = Convert(reachability);
    status.LastUnsentBatchIndex = preferences.OldestBatchIndex();
    status.CurrentBatchIndex = preferences.CurrentBatchIndex();
    status.DiskErrorReported = diskFullReported;
    status.DeviceAvailableBytes = deviceAvailableBytes.value_or(0);
    // Needed to read the number above: 0 with true means no space left, 0 with false means the
    // space is unknown.
    status.DeviceAvailableBytesKnown = deviceAvailableBytes.has_value();
    return status;
}

} // namespace Tamrin::Analytics::Helpers
