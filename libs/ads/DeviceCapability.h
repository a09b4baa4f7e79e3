#pragma once

#include "platform/core/FileSystem.h"
#include "platform/core/SharedTask.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tamrin::Performance::Devices {

/// Which advertising this device model may get, from the packaged "deviceList.bin". It is worked out once per
/// application version and kept in the preferences. Main thread only.
class DeviceCapability {
public:
    /// A list entry may hold any byte; what is neither `NoBanner` nor `Excluded` counts as `Other`.
    enum class Category : std::uint8_t {
        NoBanner = 0, ///< interstitial and rewarded only
        Other = 1,    ///< every format
        Excluded = 9  ///< no advertising
    };

    /// The application version for which the category was worked out (text).
    static constexpr std::string_view DeviceCapabilityVersionKey = "tamrin.performance.dv";
    /// The category found for that version (integer); absent when the list has no entry for the model.
    static constexpr std::string_view DeviceCapabilityResultKey = "tamrin.performance.dl";
    static constexpr std::string_view FileName = "deviceList.bin";

    /// Ends at once when the category is known in this run or stored for this version. Otherwise the first call
    /// reads the list, and every caller awaits that one reading. A list that cannot be read gives `Other` for this
    /// run; one that is damaged gives what was found before the damage.
    static Platform::Task<Category> GetDeviceCategory();

    /// The category, if it is known in this run.
    static std::optional<Category> GetDeviceCategorySync();

    static std::int32_t Hash(std::string_view device);
    static std::string DeviceModel();

    /// The state of this run. `list` is the packaged file, unless a test adds a state of its own.
    explicit DeviceCapability(Platform::Path list = DefaultListPath());

private:
    static Platform::Path DefaultListPath();
    static DeviceCapability& State();
    static Platform::Task<Category> ScanList();

    Platform::Path listPath_;
    std::optional<Category> deviceClassificationSyncIfAvailable_;
    Platform::SharedTask<Category> loadingTask_;
};

std::string ToString(DeviceCapability::Category category);

} // namespace Tamrin::Performance::Devices
