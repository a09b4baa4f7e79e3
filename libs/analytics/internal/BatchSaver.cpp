/*
 * Packs the open batch, writes it to the disk together with the cut batches that wait, and turns
 * to the service when a write fails. The loop action and the flush both go through
 * `SaveCurrentBatchAsync`, which runs one pass at a time. A cut batch leaves the shared backlog
 * once it is written or uploaded, or when the backlog is over its capacity. An open batch that was
 * not written is marked dirty instead, and is packed afresh by a later pass.
 */
#include "libs/analytics/internal/BatchSaver.h"

#include "libs/analytics/helpers/CompressionHelper.h"
#include "libs/analytics/helpers/FileHelper.h"
#include "libs/analytics/internal/BatchManager.h"
#include "platform/core/Format.h"
#include "platform/core/RunOnPool.h"
#include "platform/core/ScopeExit.h"

namespace Tamrin::Analytics {

using namespace Platform;
using namespace Helpers;

namespace {

// Compared with the packed bytes, before they are compressed.
constexpr std::size_t MaxBatchSize = 3072;
constexpr int FirstCutLoopCount = 5;
constexpr int MaxBatchProgression = 20;

struct Written {
    std::vector<std::uint64_t> Indices;
    /// Whether the folder of the files could be made, if a write got that far.
    std::optional<bool> HasFolder;
};

/// Writes until one fails. A failure leaves the file as it was.
Written WriteAll(const PackedBatches& batches)
{
    Written written;
    for (const auto& [index, packed] : batches) {
        const Path path = FileHelper::GetBinaryFilePath(index, CurrentSchema);
        try {
            Files().CreateFolders(path.parent_path());
            written.HasFolder = true;
        } catch (const IoException&) {
            written.HasFolder = false;
            // The map starts with the newest, so if 9, 8 and 7 are due and 8 fails, only 9 is
            // listed and 7 is not tried.
            break;
        }
        try {
            Files().Replace(path, CompressionHelper::Compress(*packed));
        } catch (const IoException& error) {
            ReportWarning(Format("[Tessil] - SaveCurrentBatchAsync - Cannot write batch {0}", error.what()));
            break;
        }
        written.Indices.push_back(index);
    }
    return written;
}

} // namespace

Task<> BatchSaver::SaveBatchLoopAction(int loopCount, CancellationToken token)
{
    // A loop that starts again counts from 1, so the deadline of the one before would lie far ahead.
    if (loopCount == 1)
        nextBatchLoopCount_ = FirstCutLoopCount;

    // Without cuts for size, the first loop of a run cuts at passes 5, 6, 8, 11 and 15: each gap
    // is one pass longer than the last, up to 20. A cut for size moves the deadline as well.
    const bool isCut = co_await SaveCurrentBatchAsync(token, loopCount >= nextBatchLoopCount_);
    // A cancelled pass may end after a new loop has set its own deadline, so it leaves that alone.
    if (isCut && !token.IsCancellationRequested()) {
        batchProgression_ = std::min(batchProgression_ + 1, MaxBatchProgression);
        nextBatchLoopCount_ = loopCount + batchProgression_;
    }
}

Task<> BatchSaver::Flush(CancellationToken token)
{
    co_await SaveCurrentBatchAsync(token, false);
    // The first pass uploads cut batches only. If the open one could not be written it is dirty
    // again by now, and the second pass cuts it, which lets it be uploaded too.
    if (batches_.DirtyWithFile && batches_.HasEvents())
        co_await SaveCurrentBatchAsync(token, true);
}

bool BatchSaver::HasUnsavedEvents() const
{
    return !backlog_.Unwritten.empty() || (batches_.DirtyWithFile && batches_.HasEvents());
}

Task<bool> BatchSaver::SaveCurrentBatchAsync(CancellationToken token, bool createNewBatch)
{
    // Taken before the packing, so that bytes reach the disk in the order in which they were
    // packed.
    const auto pass = co_await passLock_.Acquire();

    PackedBatches open;
    if (batches_.DirtyWithFile || createNewBatch) {
        if (auto packed = batches_.PrepareBatchToWrite(createNewBatch, MaxBatchSize)) {
            createNewBatch = packed->IsCut;
            (packed->IsCut ? backlog_.Unwritten : open)[packed->Index] =
                std::make_shared<const Bytes>(std::move(packed->Bytes));
        }
    }
    // A pass adds one batch at most, so dropping one is enough. The last in the map is the oldest.
    if (backlog_.Unwritten.size() > Backlog::Capacity)
        backlog_.Unwritten.erase(std::prev(backlog_.Unwritten.end()));

    PackedBatches due = backlog_.Unwritten;
    due.insert(open.begin(), open.end());
    if (due.empty())
        co_return createNewBatch;

    // Runs on each way out from here. What is still in `open` was not written, and a mark set by
    // events that came during the waits is kept.
    const ScopeExit retryLater([&] { batches_.DirtyWithFile = batches_.DirtyWithFile || !open.empty(); });
    auto fileLock = co_await backlog_.FileLock.Acquire(Backlog::FileLockTimeout);
    if (!fileLock)
        co_return createNewBatch;
    const Written written = co_await RunOnPool([due] { return WriteAll(due); });
    // Let go before any upload, so that the send pass does not wait for the network.
    fileLock.reset();
    ReportFolder(written.HasFolder);

    for (const std::uint64_t index : written.Indices) {
        open.erase(index);
        // From now on the send pass may pick the file, as it skips what is listed here.
        backlog_.Unwritten.erase(index);
    }
    if (written.Indices.size() < due.size()) {
        batches_.DiskErrorReported = true;
        co_await UploadUnwritten(std::move(token));
    }
    co_return createNewBatch;
}

void BatchSaver::ReportFolder(std::optional<bool> hasFolder)
{
    if (hasFolder == false && !std::exchange(isFolderFailing_, true))
        ReportError("[P] Cannot create folder");
    if (hasFolder == true && std::exchange(isFolderFailing_, false))
        LeaveBreadcrumb("[P] Folder created");
}

Task<> BatchSaver::UploadUnwritten(CancellationToken token)
{
    while (!backlog_.Unwritten.empty() && uploader_.IsOnline() && !token.IsCancellationRequested()) {
        // A copy of the entry, which keeps the bytes alive while the pool and the upload use them.
        const auto [index, packed] = *backlog_.Unwritten.begin();
        Bytes compressed = co_await RunOnPool([packed] { return CompressionHelper::Compress(*packed); });
        if (!co_await uploader_.UploadPost(
                {.Compressed = std::move(compressed), .BatchIndex = index, .IsImmediate = true}, token))
            break;

        backlog_.Unwritten.erase(index);
        try {
            // An earlier write may have left a file with the beginning of this batch, and the send
            // pass would no longer skip it.
            Files().Remove(FileHelper::GetBinaryFilePath(index, CurrentSchema));
        } catch (const IoException& error) {
            ReportWarning(Format("[Tessil] - SaveCurrentBatchAsync - Cannot delete failed write, {0}", error.what()));
        }
    }
}

} // namespace Tamrin::Analytics
