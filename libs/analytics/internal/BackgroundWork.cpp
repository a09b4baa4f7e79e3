/*
 * Runs three loops while enabled, which save batches, write the preferences and send what is
 * stored; saver and sender share one backlog. Disabling stops the loops and replaces them with a
 * flush, repeated after a delay while events remain unsaved. At most one flush runs at a time, and
 * requests made meanwhile give it another round.
 */
#include "libs/analytics/internal/BackgroundWork.h"

#include "libs/analytics/internal/BatchManager.h"
#include "platform/core/Application.h"
#include "platform/core/WhenAll.h"

namespace Tamrin::Analytics {

using namespace Platform;
using namespace Helpers;
using namespace std::chrono_literals;

namespace {

constexpr auto SaveDelay = 500ms;
constexpr auto BookkeepingDelay = 10ms;
// The first pass comes after 3 s. If it fails, the next waits 8.4 s, a fifth of the way to 30 s.
constexpr TaskHelper::Rhythm SendRhythm{.DelayStart = 3s, .DelayMin = 500ms, .DelayMid = 5s, .DelayMaxOnError = 30s};

} // namespace

BackgroundWork::BackgroundWork(BatchManager& batches, Preferences& preferences, BatchUploader& uploader, LogHelper& log)
    : batches_(batches),
      preferences_(preferences),
      log_(log),
      saver_(batches, backlog_, uploader),
      sender_(preferences, backlog_, uploader)
{}

void BackgroundWork::Enable()
{
    isEnabled_ = true;
    livingTokenSource_ = {};
    const CancellationToken token = livingTokenSource_.Token();
    tasks_.Spawn(
        TaskHelper::RunLoopTask(SaveDelay, token, &log_, std::bind_front(&BatchSaver::SaveBatchLoopAction, &saver_)));
    tasks_.Spawn(TaskHelper::RunLoopTask(BookkeepingDelay, token, &log_,
                                         [this](int, const CancellationToken&) { return SavePreferences(); }));
    tasks_.Spawn(TaskHelper::RunLoopTask(SendRhythm, token, &log_, [this](int, CancellationToken passToken) {
        return sender_.SendBatchAsync(std::move(passToken));
    }));
}

void BackgroundWork::Disable()
{
    // Only the first call replaces the source. A repeated one must not, since a flush already
    // running uses its token; it merely asks for another round.
    if (std::exchange(isEnabled_, false))
        livingTokenSource_ = {};
    SaveIfDisabled();
}

void BackgroundWork::SaveIfDisabled()
{
    if (isEnabled_)
        return;
    // Set before the check, so that a running flush sees the request too.
    isFlushWanted_ = true;
    if (runningFlush_.expired())
        tasks_.Spawn(Flush());
}

Task<> BackgroundWork::SavePreferences()
{
    // The flag is only ever raised here; a later successful write does not clear it.
    if (!co_await preferences_.Write())
        batches_.DiskErrorReported = true;
}

Task<> BackgroundWork::Flush()
{
    // The work belongs to this object, which may end first; the application only waits for it.
    const auto running = std::make_shared<bool>();
    // The weak pointer expires when this coroutine ends or is destroyed with its owner, so neither
    // the application's wait nor the check for a running flush can hang on a dead one.
    runningFlush_ = running;
    Application::Current().Saves().Spawn(WaitUntil([flush = runningFlush_] { return flush.expired(); }));

    // Calls made before the end of this update join in one flush.
    co_await Yield(FramePoint::EndOfUpdate);
    // Clears the request before the work, so one that arrives during the awaits is not lost.
    while (std::exchange(isFlushWanted_, false)) {
        // A file that the next launch found would be sent again.
        sender_.DeleteSentFiles();
        // The record does not wait for the batch, whose upload may take longer than quitting allows.
        co_await WhenAll(saver_.Flush(livingTokenSource_.Token()), SavePreferences());
        preferences_.RetryFailedWrite();
        // The second write covers what changed while the batch was being saved.
        co_await SavePreferences();
    }
    if (saver_.HasUnsavedEvents())
        retry_ = RetryFlush(livingTokenSource_.Token());
}

Task<> BackgroundWork::RetryFlush(CancellationToken token)
{
    co_await Delay(SaveDelay, TimeKind::WallClock, std::move(token));
    // Does nothing if the work was enabled again during the delay.
    SaveIfDisabled();
}

} // namespace Tamrin::Analytics
