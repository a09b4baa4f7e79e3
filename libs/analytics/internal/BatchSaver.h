#pragma once

#include "libs/analytics/internal/Backlog.h"

#include <optional>

namespace Tamrin::Analytics {

class BatchManager;
class BatchUploader;

/// The save pass: it writes the current batch to its file, and cuts it when it is due. A batch that is cut stays in
/// memory until the disk or the service has taken it. Cancelling a pass stops its uploads, never its writes.
class BatchSaver {
public:
    BatchSaver(BatchManager& batches, Backlog& backlog, BatchUploader& uploader)
        : batches_(batches), backlog_(backlog), uploader_(uploader)
    {}

    /// One pass of the save loop. Cuts come quickly at first, so that a short visit is heard of, and then slow down.
    Platform::Task<> SaveBatchLoopAction(int loopCount, Platform::CancellationToken token);

    /// For when no pass may follow: what the disk does not take is offered to the service, the open batch too.
    Platform::Task<> Flush(Platform::CancellationToken token);

    /// Whether an event is in memory only.
    bool HasUnsavedEvents() const;

private:
    /// Whether it was time for a cut, even if there was nothing to cut.
    Platform::Task<bool> SaveCurrentBatchAsync(Platform::CancellationToken token, bool createNewBatch);
    Platform::Task<> UploadUnwritten(Platform::CancellationToken token);
    /// The first failure to make the folder of a run of them, and the pass that ends it.
    void ReportFolder(std::optional<bool> hasFolder);

    BatchManager& batches_;
    Backlog& backlog_;
    BatchUploader& uploader_;
    int batchProgression_ = 0;
    int nextBatchLoopCount_ = 0;
    bool isFolderFailing_ = false;

    /// A pass from before a pause may still be under way, and its older bytes must not be written last.
    AsyncLock passLock_;
};

} // namespace Tamrin::Analytics
