/*
 * Sends at most one batch file in a pass, and keeps the record of which indices may still wait. A
 * pass first tries the deletions that are due, then trims, chooses and reads under the file lock,
 * and gives the lock back before it uploads. Trimming and searching run on the pool with a
 * `Snapshot`, while the preferences are changed only after the pool has answered. The oldest index
 * moves up when the batch at that end is gone, when the backlog is trimmed, or when a search finds
 * nothing.
 */
#include "libs/analytics/internal/BatchSender.h"

#include "libs/analytics/helpers/CompressionHelper.h"
#include "libs/analytics/helpers/FileHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/RunOnPool.h"

namespace Tamrin::Analytics {

using namespace Platform;
using namespace Helpers;
using TaskHelper::TaskRhythmTarget;

namespace {

/// The backlog as it was at one moment, for pool work: batches are cut while that runs.
struct Snapshot {
    Snapshot(const Preferences& preferences, const Backlog& backlog)
        : Oldest(preferences.OldestBatchIndex()),
          Current(preferences.CurrentBatchIndex()),
          Schemas(SchemasFrom(preferences.LastSchemaKnown().Number)),
          Unwritten(backlog.Unwritten),
          Sent(preferences.SentNotDeleted())
    {}

    std::uint64_t Oldest;
    // The search ends before this index, as its batch is still being filled.
    std::uint64_t Current;
    std::span<const Schema> Schemas;
    PackedBatches Unwritten;
    std::set<BatchFile> Sent;
};

/// Deletes the files beyond the capacity, and gives the oldest schema that the others can have. It goes by the files
/// that exist, as a damaged record may span more indices than could ever be tried.
Schema DeleteTooOld(const Snapshot& backlog)
{
    constexpr std::uint64_t Count = FileHelper::FileNumberCount;

    Schema lastSchema = backlog.Schemas.front();
    for (const Schema schema : backlog.Schemas) {
        for (const std::uint64_t number : FileHelper::ListFileNumbers(schema)) {
            // File numbers wrap around at `Count`, and adding it keeps the unsigned subtraction
            // from going below zero. If `Count` were 10000, file 9995 seen from index 12 would
            // have the age 10012 - 9995 = 17.
            const std::uint64_t age = (backlog.Current % Count + Count - number) % Count;
            if (age <= Backlog::Capacity)
                continue;
            LeaveBreadcrumb(Format("[P] - Deleted {0}", backlog.Current - age));
            Files().Remove(FileHelper::GetBinaryFilePath(number, schema));
            // The last schema in the list that lost a file is the answer; without a deletion it
            // stays the first.
            lastSchema = schema;
        }
    }
    return lastSchema;
}

std::optional<BatchFile> FindNewest(const Snapshot& backlog, const CancellationToken& token)
{
    // The test sees the index before it is lowered, the body after: from 4 to 7 it tries 6, 5 and
    // 4. With equal ends it tries nothing, and it cannot wrap below zero.
    for (std::uint64_t index = backlog.Current; index-- > backlog.Oldest;) {
        token.ThrowIfCancellationRequested();
        // Such a batch is still in memory, and a file under its index would hold only part of it.
        if (backlog.Unwritten.contains(index))
            continue;
        for (const Schema schema : backlog.Schemas) {
            const BatchFile file{index, schema};
            // A file that the service already has may still be on the disk, waiting to be deleted.
            if (!backlog.Sent.contains(file) && Files().Exists(FileHelper::GetBinaryFilePath(index, schema)))
                return file;
        }
    }
    return std::nullopt;
}

} // namespace

Task<TaskRhythmTarget> BatchSender::SendBatchAsync(CancellationToken token)
{
    DeleteSentFiles();
    const bool isOverfull = WaitingCount() > Backlog::Capacity;
    // An overfull backlog is trimmed even when offline, which is why the connection is asked for
    // again after the trim.
    if (!isOverfull && !uploader_.IsOnline())
        co_return TaskRhythmTarget::NotApplicable;

    auto fileLock = co_await backlog_.FileLock.Acquire(Backlog::FileLockTimeout, token);
    if (!fileLock)
        co_return TaskRhythmTarget::NotApplicable;
    co_await Trim();
    if (!uploader_.IsOnline())
        co_return TaskRhythmTarget::NotApplicable;

    const std::optional<BatchFile> file = co_await GetFilePathToSend(token);
    if (!file || token.IsCancellationRequested())
        co_return TaskRhythmTarget::CruisingSpeed;
    auto content = co_await Read(*file);
    // The content is in memory now, and a slow upload must not keep the save pass from writing.
    fileLock.reset();
    if (const auto* ending = std::get_if<TaskRhythmTarget>(&content))
        co_return *ending;

    if (co_await uploader_.UploadPost(
            {.Compressed = std::get<Bytes>(std::move(content)), .BatchIndex = file->Index, .Schema = file->Schema},
            token)) {
        MarkGone(*file);
        DeleteSent(*file);
    }
    // A failed upload comes here too, and its file stays for a later pass. The count is that of
    // the record: if 6 is sent from the range 4 to 6, the oldest stays 4 and the answer is `Fast`.
    co_return WaitingCount() == 0 ? TaskRhythmTarget::CruisingSpeed : TaskRhythmTarget::Fast;
}

void BatchSender::MarkGone(BatchFile file)
{
    // As the newest goes first, most batches are sent from the middle of the range. Moving the
    // start for them would leave the older ones behind.
    if (file.Index == preferences_.OldestBatchIndex())
        preferences_.SetOldestBatchIndex(file.Index + 1);
}

void BatchSender::DeleteSentFiles()
{
    // Goes through a copy, because `DeleteSent` changes the set in the preferences.
    for (const BatchFile file : std::set(preferences_.SentNotDeleted()))
        DeleteSent(file);
}

// The mark is kept in the bookkeeping file, so that a later run neither sends the file again nor forgets to delete it.
void BatchSender::DeleteSent(BatchFile file)
{
    try {
        Files().Remove(FileHelper::GetBinaryFilePath(file.Index, file.Schema));
        // Comes after the deletion, so that a failure leaves the mark for the next try.
        preferences_.RemoveSentNotDeleted(file);
    } catch (const IoException& error) {
        if (preferences_.AddSentNotDeleted(file))
            Log::Error("[Tessil] - SendBatchAsync - Cannot delete the sent batch, {0}: it is deleted later",
                       error.what());
    }
}

Task<> BatchSender::Trim()
{
    if (WaitingCount() <= Backlog::Capacity)
        co_return;

    const Snapshot snapshot(preferences_, backlog_);
    try {
        preferences_.SetLastSchemaKnown(co_await RunOnPool([snapshot] { return DeleteTooOld(snapshot); }));
        // Uses the index of the snapshot, as batches may have been cut meanwhile. With 1500 the
        // oldest becomes 500, whose age of 1000 is just kept. If a deletion fails this is not
        // reached, and a later pass trims again.
        preferences_.SetOldestBatchIndex(snapshot.Current - Backlog::Capacity);
    } catch (const IoException& error) {
        ReportError(Format("[Tessil] - GetFilePathToSend, delete too old error {0}", error.what()));
    }
}

Task<std::optional<BatchSender::BatchFile>> BatchSender::GetFilePathToSend(CancellationToken token)
{
    if (WaitingCount() > 0) {
        const Snapshot snapshot(preferences_, backlog_);
        try {
            // A cancelled search throws, so the record below is not changed after half a search.
            if (const auto file = co_await RunOnPool([snapshot, token] { return FindNewest(snapshot, token); }))
                co_return file;
        } catch (const IoException& error) {
            ReportError(Format("[Tessil] - GetFilePathToSend, failed {0}", error.what()));
            // A search that failed does not show that the range is empty, so the record stays as
            // it is.
            co_return std::nullopt;
        }

        // Not past a batch whose file is still to come: one that was unwritten, or has been cut since.
        const std::uint64_t firstToCome =
            snapshot.Unwritten.empty() ? snapshot.Current : snapshot.Unwritten.rbegin()->first;
        // With 20 as the current index and 17 and 19 unwritten, the oldest becomes 17; with none
        // unwritten, 20. The maximum keeps it from moving back.
        preferences_.SetOldestBatchIndex(std::max(firstToCome, preferences_.OldestBatchIndex()));
    }
    // No file of an earlier schema is left to look for, so later searches need only the current
    // one.
    preferences_.SetLastSchemaKnown(CurrentSchema);
    co_return std::nullopt;
}

Task<std::variant<Bytes, TaskRhythmTarget>> BatchSender::Read(BatchFile file)
{
    const Path path = FileHelper::GetBinaryFilePath(file.Index, file.Schema);
    const auto describe = [&] {
        return Format("{0}, oldest: {1}, current:{2}, schema: {3}", file.Index, preferences_.OldestBatchIndex(),
                      preferences_.CurrentBatchIndex(), file.Schema.Number);
    };

    try {
        // What is no plain file of a sane size is no batch either.
        std::optional<Bytes> bytes;
        try {
            bytes = co_await RunOnPool([path] { return Files().Read(path); });
        } catch (const FormatException& error) {
            // `bytes` stays empty, and the file is deleted below like one that fails the check.
            ReportError(Format("[Tessil] - File corrupted, path: {0}: {1}", path.string(), error.what()));
        }
        if (bytes && CompressionHelper::Check(*bytes))
            co_return std::move(*bytes);
        if (bytes)
            ReportError(Format("[Tessil] - File corrupted, path: {0} file length: {1}", path.string(), bytes->size()));
        // Otherwise the same file would be chosen in every pass. The index is given up only once
        // the file is gone.
        co_await RunOnPool([path] { Files().Remove(path); });
        MarkGone(file);
    } catch (const FileNotFoundException&) {
        ReportError(Format("[Tessil] - File does not exists: {0}, path: {1}, exists: {2}", describe(), path.string(),
                           Files().Exists(path)));
    } catch (const IoException&) {
        ReportError("[Tessil] - File not red: " + describe());
        // The file and the record stay as they are, so a later pass can try it again.
        co_return TaskRhythmTarget::CruisingSpeed;
    }
    co_return TaskRhythmTarget::Error;
}

} // namespace Tamrin::Analytics
