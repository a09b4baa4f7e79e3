/*
 * Turns logins into cycles: each login starts one cycle and a repeating loop, both spawned in
 * `tasks_` and cancelled through one source.
 */
#include "libs/gameservices/RetryProcessor.h"

#include "platform/core/Waits.h"

namespace Tamrin::GameServices {

RetryProcessor::RetryProcessor(RetryProcessorConfig config, User::IAuthenticationService& authenticationService,
                               Cycle cycle)
    : config_(config), cycle_(std::move(cycle))
{
    // When disabled, nothing subscribes, so no cycle runs.
    if (config_.Enabled)
        onLogin_ = authenticationService.UserAuthenticatedEvent().Subscribe([this] { Run(); });
}

void RetryProcessor::Dispose()
{
    // Before the cancel, so that no further login starts a loop.
    onLogin_ = {};
    cancellation_.Cancel();
}

void RetryProcessor::Run()
{
    Retry();
    tasks_.Spawn(Platform::RepeatEvery(
        config_.RetryInterval, Platform::TimeKind::Unscaled, [this] { Retry(); }, cancellation_.Token()));
}

// Does not wait for the cycle. One that outlasts the interval can overlap the next, a case in
// which `RetryQueue::Resend` returns at once.
void RetryProcessor::Retry()
{
    tasks_.Spawn(cycle_(cancellation_.Token()));
}

} // namespace Tamrin::GameServices
