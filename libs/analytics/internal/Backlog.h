#pragma once

#include "libs/analytics/internal/AsyncLock.h"
#include "platform/core/Bytes.h"

#include <map>

namespace Tamrin::Analytics {

/// The packed bytes of batches by their index, newest first. Pool work may share the bytes.
using PackedBatches = std::map<std::uint64_t, std::shared_ptr<const Platform::Bytes>, std::greater<>>;

/// What the save pass and the send pass share about the batches that wait to be sent.
struct Backlog {
    /// How many finished batches may wait; older ones are dropped.
    static constexpr std::uint64_t Capacity = 1000;
    static constexpr Platform::Seconds FileLockTimeout{5};

    /// Held while batch files are written, chosen, read or trimmed.
    AsyncLock FileLock;

    /// The batches that are cut, and neither written nor uploaded yet. The file of one holds only its beginning.
    PackedBatches Unwritten;
};

} // namespace Tamrin::Analytics
