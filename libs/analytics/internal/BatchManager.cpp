/*
 * Keeps one batch open, adds events and property changes to it, and turns it into bytes on
 * request. The constructor gathers what stays the same for the whole run, and then opens the first
 * batch. Packing refreshes the device status and the save time, so an open batch can be packed
 * again and again, each time with all that it holds so far. A cut moves the stored index on before
 * the next batch is opened, and that batch starts with the latest value of each user property.
 */
#include "libs/analytics/internal/BatchManager.h"

#include "libs/analytics/helpers/DeviceHelper.h"
#include "libs/analytics/helpers/TimeHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Version.h"

namespace Tamrin::Analytics {

using namespace Platform;
using namespace Helpers;
using Data::UserProperties::UserPropertyChangeT;
using Data::UserProperties::UserPropertyT;

namespace {

// Only the first size in bytes: the builder grows when a batch needs more, and keeps its buffer
// for later packs.
constexpr std::size_t BuilderCapacity = 20480;

template <typename TTable>
void SetValue(std::unique_ptr<TTable>& table, const std::string& value)
{
    table = std::make_unique<TTable>();
    table->Value = value;
}

std::unique_ptr<UserPropertyT> ToTable(const BatchManager::UserProperty& property)
{
    using enum BatchManager::UserPropertyType;

    auto table = std::make_unique<UserPropertyT>();
    table->Type = property.Kind;
    switch (property.Kind) {
    case UserId: SetValue(table->UserIdUserProperty, property.Value); break;
    case AdId: SetValue(table->AdidUserProperty, property.Value); break;
    case GameLanguage: SetValue(table->GameLanguage, property.Value); break;
    case Experiment: SetValue(table->Experiment, property.Value); break;
    default: throw ArgumentOutOfRangeException("kind");
    }
    return table;
}

} // namespace

BatchManager::BatchManager(Preferences& preferences, const BatchUploader& uploader,
                           std::vector<UserProperty> userProperties)
    : preferences_(preferences),
      uploader_(uploader),
      runtimeUserProperties_(std::move(userProperties)),
      deviceInfo_(DeviceHelper::CreateDeviceInfo()),
      pseudoId_(GuidHelper::GetDevicePseudoId(preferences.Guid())),
      deviceAvailableBytes_(Files().AvailableBytes(Application::Current().PersistentDataFolder())),
      builder_(BuilderCapacity)
{
    CreateNewBatch();
}

void BatchManager::AddUserProperty(UserProperty property)
{
    // Setting the value that is already known records nothing, so the same language given twice
    // makes one change.
    const auto known = std::ranges::find(runtimeUserProperties_, property.Kind, &UserProperty::Kind);
    if (known != runtimeUserProperties_.end() && known->Value == property.Value)
        return;

    auto change = std::make_unique<UserPropertyChangeT>();
    change->UserProperty = ToTable(property);
    change->Ts = TimeHelper::GetTs();
    batch_.UserPropertyChanged.push_back(std::move(change));
    // `hasEvents_` stays as it is, so a change alone does not get the batch packed: it waits for
    // the first event.
    DirtyWithFile = true;

    // The open batch keeps the properties it began with. This list feeds the later ones, and it
    // takes the property by move, so the table has to be made before.
    if (known == runtimeUserProperties_.end())
        runtimeUserProperties_.push_back(std::move(property));
    else
        *known = std::move(property);
}

std::optional<BatchManager::PackedBatch> BatchManager::PrepareBatchToWrite(bool createNext,
                                                                           std::size_t maxSizeToCreateNext)
{
    if (!hasEvents_)
        return std::nullopt;

    PackedBatch packed{.Index = batch_.BatchIndex, .Bytes = GetBatch(), .IsCut = createNext};
    DirtyWithFile = false;
    // With a limit of 3072, a batch of 3072 bytes stays open and one of 3073 is cut, though the
    // caller did not ask for it.
    if (!createNext && packed.Bytes.size() > maxSizeToCreateNext) {
        LeaveBreadcrumb(Format("[P] Size limit Next {0}", packed.Index));
        packed.IsCut = true;
    }
    if (packed.IsCut) {
        // The index has to be stored first, as `CreateNewBatch` reads it back; the other way round
        // two batches would share one.
        preferences_.SetCurrentBatchIndex(packed.Index + 1);
        CreateNewBatch();
    }
    return packed;
}

void BatchManager::CreateNewBatch()
{
    batch_ = {};
    hasEvents_ = false;
    batch_.BatchIndex = preferences_.CurrentBatchIndex();
    batch_.ApplicationId = ApplicationIdentifier;
    batch_.ApplicationVersion = ApplicationVersion();
    batch_.DevicePseudoId = pseudoId_;
    batch_.DeviceInfo = std::make_unique<Data::DeviceInfoT>(deviceInfo_);
    batch_.CreationTs = TimeHelper::GetTs();
    std::ranges::transform(runtimeUserProperties_, std::back_inserter(batch_.UserProperties), ToTable);
}

Bytes BatchManager::GetBatch()
{
    batch_.DeviceStatus = std::make_unique<Data::DeviceStatusT>(DeviceHelper::GetDeviceStatus(
        preferences_, uploader_.Reachability(), DiskErrorReported, deviceAvailableBytes_));
    batch_.SaveTs = TimeHelper::GetTs();

    builder_.Clear();
    builder_.Finish(Data::Batch::Pack(builder_, &batch_));
    // A copy, because the next pack writes over the memory of the builder.
    return {builder_.GetBufferPointer(), builder_.GetBufferPointer() + builder_.GetSize()};
}

} // namespace Tamrin::Analytics
