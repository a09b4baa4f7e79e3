#pragma once

#include "libs/analytics/internal/BatchUploader.h"
#include "libs/analytics/internal/Preferences.h"
#include "libs/analytics/schema/Batch_generated.h"

namespace Tamrin::Analytics {

/// Holds the batch that is being filled, and the user properties that each new one starts with. It needs no lock: only
/// the main thread touches it, and the pool is handed packed bytes.
class BatchManager {
public:
    using UserPropertyType = Data::UserProperties::UserPropertyType;

    template <typename TEvent>
    using EventList = Data::NullableList<std::unique_ptr<TEvent>> Data::BatchT::*;

    struct UserProperty {
        UserPropertyType Kind;
        std::string Value;
    };

    struct PackedBatch {
        std::uint64_t Index = 0;
        Platform::Bytes Bytes;
        bool IsCut = false;
    };

    /// Opens the first batch, with the current index of `preferences`.
    BatchManager(Preferences& preferences, const BatchUploader& uploader, std::vector<UserProperty> userProperties);

    template <typename TEvent>
    void AddEvent(EventList<TEvent> list, TEvent event)
    {
        (batch_.*list).push_back(std::make_unique<TEvent>(std::move(event)));
        hasEvents_ = true;
        DirtyWithFile = true;
    }

    /// A new value is a change in this batch, and a property of the later ones.
    void AddUserProperty(UserProperty property);

    /// User properties and their changes do not count.
    bool HasEvents() const { return hasEvents_; }

    /// Packs the batch if it has events, and clears `DirtyWithFile`. When asked to, or when the bytes are more than
    /// `maxSizeToCreateNext`, it cuts the batch: the next one is opened, and the bytes are all that is left of this.
    std::optional<PackedBatch> PrepareBatchToWrite(bool createNext, std::size_t maxSizeToCreateNext);

    /// Whether the batch holds something that its file does not.
    bool DirtyWithFile = false;

    /// Whether a write has failed in this run.
    bool DiskErrorReported = false;

private:
    void CreateNewBatch();
    Platform::Bytes GetBatch();

    Preferences& preferences_;
    const BatchUploader& uploader_;
    std::vector<UserProperty> runtimeUserProperties_;
    Data::DeviceInfoT deviceInfo_;
    std::string pseudoId_;
    std::optional<std::uint64_t> deviceAvailableBytes_;
    flatbuffers::FlatBufferBuilder builder_;
    Data::BatchT batch_;
    bool hasEvents_ = false;
};

} // namespace Tamrin::Analytics
