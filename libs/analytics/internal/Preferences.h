#pragma once

#include "libs/analytics/helpers/LogHelper.h"
#include "libs/analytics/internal/AsyncLock.h"
#include "libs/analytics/internal/Versions.h"
#include "platform/core/Bytes.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Guid.h"

#include <set>
#include <tuple>

namespace Tamrin::Analytics {

/// The file of a batch.
struct BatchFile {
    std::uint64_t Index = 0;
    Analytics::Schema Schema = CurrentSchema;

    bool operator<(const BatchFile& other) const
    {
        return std::tie(Index, Schema.Number) < std::tie(other.Index, other.Schema.Number);
    }
};

/// The bookkeeping record, "ia_prefs.dat". Main thread only: pool work is given copies of its values.
///
/// The file is little-endian: the version (2 bytes), the identifier (16), the current index (8), the oldest index (8)
/// and, since version 2, the last known schema (4). When sent files are left, their count (4) and each one's index (8)
/// and schema (4) follow; a reader that knows nothing of them stops before.
class Preferences {
public:
    /// Reads the file, and makes up for whatever is missing or wrong in it.
    explicit Preferences(Helpers::LogHelper& log);

    /// Identifies the installation.
    const Platform::Guid& Guid() const { return guid_; }

    /// The batch that is being filled.
    std::uint64_t CurrentBatchIndex() const { return currentBatchIndex_; }

    /// The lowest that may still be unsent; never above the current one.
    std::uint64_t OldestBatchIndex() const { return oldestBatchIndex_; }

    /// The oldest schema that an unsent batch may have.
    Schema LastSchemaKnown() const { return lastSchemaKnown_; }

    /// The files that the service has taken and that could not be deleted yet.
    const std::set<BatchFile>& SentNotDeleted() const { return sentNotDeleted_; }

    void SetCurrentBatchIndex(std::uint64_t index) { Set(currentBatchIndex_, index); }
    void SetOldestBatchIndex(std::uint64_t index) { Set(oldestBatchIndex_, index); }
    void SetLastSchemaKnown(Schema schema) { Set(lastSchemaKnown_, schema); }
    /// Whether it was not known yet.
    bool AddSentNotDeleted(BatchFile file) { return Changed(sentNotDeleted_.insert(file).second); }
    void RemoveSentNotDeleted(BatchFile file) { Changed(sentNotDeleted_.erase(file) > 0); }

    /// Replaces the file, on the pool, if the record has changed; false if that fails.
    Platform::Task<bool> Write();

    /// A write that failed is otherwise repeated only after the next change.
    void RetryFailedWrite() { isDirty_ = isDirty_ || hasWriteFailed_; }

private:
    template <typename T>
    void Set(T& field, T value)
    {
        Changed(std::exchange(field, value) != value);
    }

    bool Changed(bool changed)
    {
        isDirty_ = isDirty_ || changed;
        return changed;
    }

    /// What is no plain file is set aside, so that the record can be written in its place.
    static Platform::Bytes ReadFile(const Platform::Path& path);
    void Read(Platform::ByteView bytes);
    void ReadSentNotDeleted(Platform::ByteView bytes);
    void CreateDefault();
    void FixLateCurrentBatchIndex();
    Platform::Bytes Serialize() const;

    Helpers::LogHelper& log_;
    Platform::Guid guid_;
    std::uint64_t currentBatchIndex_ = 1;
    std::uint64_t oldestBatchIndex_ = 0;
    Schema lastSchemaKnown_ = OldestSchema;
    std::set<BatchFile> sentNotDeleted_;
    bool isDirty_ = true;
    bool hasWriteFailed_ = false;
    AsyncLock writeLock_;
};

} // namespace Tamrin::Analytics
