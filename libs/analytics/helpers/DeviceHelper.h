#pragma once

#include "libs/analytics/internal/Preferences.h"
#include "libs/analytics/schema/Batch_generated.h"
#include "platform/core/Device.h"

namespace Tamrin::Analytics::Helpers {

namespace GuidHelper {

/// The device's identifier, or one made of `fallback` if it is known to be shared by many devices.
std::string GetDevicePseudoId(const Platform::Guid& fallback);

} // namespace GuidHelper

namespace DeviceHelper {

Data::DeviceInfoT CreateDeviceInfo();
Data::DeviceStatusT GetDeviceStatus(const Preferences& preferences, Platform::NetworkReachability reachability,
                                    bool diskFullReported, std::optional<std::uint64_t> deviceAvailableBytes);

} // namespace DeviceHelper
} // namespace Tamrin::Analytics::Helpers
