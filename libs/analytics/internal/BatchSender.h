#pragma once

#include "libs/analytics/helpers/TaskHelper.h"
#include "libs/analytics/internal/Backlog.h"
#include "libs/analytics/internal/BatchUploader.h"
#include "libs/analytics/internal/Preferences.h"

#include <variant>

namespace Tamrin::Analytics {

/// The send pass: it trims the backlog, uploads the newest file that waits, and deletes it once the service has it.
class BatchSender {
public:
    using TaskRhythmTarget = Helpers::TaskHelper::TaskRhythmTarget;

    using BatchFile = Analytics::BatchFile;

    BatchSender(Preferences& preferences, Backlog& backlog, BatchUploader& uploader)
        : preferences_(preferences), backlog_(backlog), uploader_(uploader)
    {}

    /// One pass; it tells how soon the next should come. With nothing to do it touches no file.
    Platform::Task<TaskRhythmTarget> SendBatchAsync(Platform::CancellationToken token);

    /// Tries again to delete the files that the service has taken, when that failed at first; each pass does too.
    void DeleteSentFiles();

private:
    std::uint64_t WaitingCount() const { return preferences_.CurrentBatchIndex() - preferences_.OldestBatchIndex(); }
    void MarkGone(BatchFile file);
    void DeleteSent(BatchFile file);

    // These three need the file lock.
    Platform::Task<> Trim();
    Platform::Task<std::optional<BatchFile>> GetFilePathToSend(Platform::CancellationToken token);

    /// The content of the file, or how the pass ends without it.
    Platform::Task<std::variant<Platform::Bytes, TaskRhythmTarget>> Read(BatchFile file);

    Preferences& preferences_;
    Backlog& backlog_;
    BatchUploader& uploader_;
};

} // namespace Tamrin::Analytics
