/*
 * Finds the advertising category of this device model and remembers it at two levels: in memory
 * for the run, and in the preferences for the application version. GetDeviceCategory tries them in
 * that order and otherwise awaits the shared task that runs ScanList. The scan reads and searches
 * the packaged list on the pool, then stores its answer at both levels.
 */
#include "libs/ads/DeviceCapability.h"

#include "libs/ads/DeviceList.h"
#include "platform/core/Log.h"
#include "platform/core/RunOnPool.h"
#include "platform/core/Version.h"

namespace Tamrin::Performance::Devices {

using namespace Platform;

// Just hands ScanList to the shared task; the list is not read until GetDeviceCategory has found
// no known answer.
DeviceCapability::DeviceCapability(Path list) : listPath_(std::move(list)), loadingTask_(&DeviceCapability::ScanList) {}

Path DeviceCapability::DefaultListPath()
{
    return Application::Current().PackagedDataFolder() / FileName;
}

DeviceCapability& DeviceCapability::State()
{
    return Application::Current().Get<DeviceCapability>();
}

std::string DeviceCapability::DeviceModel()
{
    return Application::Current().Device().Model();
}

std::int32_t DeviceCapability::Hash(std::string_view device)
{
    return DeviceList::Hash(device);
}

std::optional<DeviceCapability::Category> DeviceCapability::GetDeviceCategorySync()
{
    return State().deviceClassificationSyncIfAvailable_;
}

Task<DeviceCapability::Category> DeviceCapability::GetDeviceCategory()
{
    DeviceCapability& state = State();
    if (state.deviceClassificationSyncIfAvailable_)
        co_return *state.deviceClassificationSyncIfAvailable_;
    Preferences& prefs = Prefs();
    // A result stored by another application version is ignored, because the packaged list may
    // have changed with it.
    if (prefs.HasKey(DeviceCapabilityVersionKey) &&
        prefs.GetString(DeviceCapabilityVersionKey) == ApplicationVersion()) {
        // A missing result beside a matching version means that the scan found no entry, hence the
        // default of Other.
        const auto category = static_cast<Category>(
            static_cast<std::uint8_t>(prefs.GetInt(DeviceCapabilityResultKey, static_cast<int>(Category::Other))));
        state.deviceClassificationSyncIfAvailable_ = category;
        co_return category;
    }
    co_return co_await state.loadingTask_.Get();
}

Task<DeviceCapability::Category> DeviceCapability::ScanList()
{
    Preferences& prefs = Prefs();
    // Both keys go before the reading starts. If it fails or the process stops, no version is
    // stored and the next launch scans again.
    prefs.DeleteKey(DeviceCapabilityVersionKey);
    prefs.DeleteKey(DeviceCapabilityResultKey);

    const std::string model = DeviceModel();
    Bytes list;
    try {
        // The captures are evaluated here, before the work moves to the pool, so the pool thread
        // does not touch the application's state.
        list = co_await RunOnPool([&files = Files(), path = State().listPath_] { return files.Read(path); });
    } catch (const OperationCanceledException&) {
        // A cancelled reading says nothing about the device, so it must not be recorded as Other
        // by the handler below.
        throw;
    } catch (...) {
        // Tried again at the next launch.
        Log::Exception(std::current_exception());
        // Kept in memory alone. Later calls in this run return at once, and with no version stored
        // the next launch reads the list again.
        State().deviceClassificationSyncIfAvailable_ = Category::Other;
        co_return Category::Other;
    }

    const DeviceList::ScanResult found =
        co_await RunOnPool([list = std::move(list), model] { return DeviceList::Find(list, model); });
    // Find reports this when it met no match, so the category becomes Other and is stored like any
    // other result.
    if (found.IsTruncated)
        Log::Exception(FormatException("Unable to read beyond the end of the stream."));
    const Category category = found.Category ? static_cast<Category>(*found.Category) : Category::Other;

    prefs.SetString(DeviceCapabilityVersionKey, std::string(ApplicationVersion()));
    // Written just for a real entry; its absence is what GetDeviceCategory reads as Other.
    if (found.Category)
        prefs.SetInt(DeviceCapabilityResultKey, *found.Category);
    State().deviceClassificationSyncIfAvailable_ = category;
    co_return category;
}

std::string ToString(DeviceCapability::Category category)
{
    switch (category) {
    case DeviceCapability::Category::NoBanner: return "NoBanner";
    case DeviceCapability::Category::Other: return "Other";
    case DeviceCapability::Category::Excluded: return "Excluded";
    }
    // A list entry can hold any byte, so a value such as 4 is possible and is printed as its
    // number.
    return std::to_string(static_cast<int>(category));
}

} // namespace Tamrin::Performance::Devices
