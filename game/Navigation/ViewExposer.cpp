/*
 * Each opening starts hidden and posed, then shows and plays; closing needs no preparation and
 * plays the other timeline.
 */
#include "game/Navigation/ViewExposer.h"

namespace Game {

using namespace Platform;

Task<> ViewExposer::PrepareOpen(ViewEntityId, CancellationToken)
{
    setVisible(false);
    viewIn_->EvaluateFirstFrame();
    co_return;
}

Task<> ViewExposer::Open(ViewEntityId, CancellationToken token)
{
    // Runs at the call itself, as this method is no coroutine.
    setVisible(true);
    return viewIn_->PlayThenWhenPausedAsync(std::move(token));
}

Task<> ViewExposer::PrepareClose(ViewEntityId, CancellationToken)
{
    co_return;
}

Task<> ViewExposer::Close(ViewEntityId, CancellationToken token)
{
    return viewOut_->PlayThenWhenPausedAsync(std::move(token));
}

} // namespace Game
