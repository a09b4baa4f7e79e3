#pragma once

#include "libs/analytics/internal/BatchSaver.h"
#include "libs/analytics/internal/BatchSender.h"
#include "platform/core/TaskScope.h"

namespace Tamrin::Analytics {

/// Takes batches from memory to the disk and on to the service, in three loops: save, bookkeeping and send. While they
/// are stopped it stores whatever it is told of at once, as the application may end before they run again.
class BackgroundWork {
public:
    BackgroundWork(BatchManager& batches, Preferences& preferences, BatchUploader& uploader, Helpers::LogHelper& log);

    /// Starts the loops afresh.
    void Enable();

    /// Stops the loops, and stores the batch and the record. Quitting waits for that.
    void Disable();

    /// Stores the batch and the record, unless the loops are running and will.
    void SaveIfDisabled();

private:
    Platform::Task<> SavePreferences();
    Platform::Task<> Flush();
    Platform::Task<> RetryFlush(Platform::CancellationToken token);

    BatchManager& batches_;
    Preferences& preferences_;
    Helpers::LogHelper& log_;
    Backlog backlog_;
    BatchSaver saver_;
    BatchSender sender_;

    bool isEnabled_ = false;
    bool isFlushWanted_ = false;
    std::weak_ptr<const void> runningFlush_;

    /// Cancels the work of the present state, enabled or disabled, when the other begins.
    Platform::CancellationSource livingTokenSource_;
    Platform::Task<> retry_;
    Platform::TaskScope tasks_;
};

} // namespace Tamrin::Analytics
