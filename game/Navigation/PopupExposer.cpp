#include "game/Navigation/PopupExposer.h"

namespace Game {

using namespace Platform;

void PopupExposer::Loaded(PopupEntityId popupEntityId)
{
    setObjectName(QString::fromStdString(ToString(popupEntityId)));
    popupOut_->EvaluateLastFrame();
}

Task<> PopupExposer::Open(int depth, CancellationToken cancellation)
{
    SetDepth(depth);
    // Nothing listens to the answers yet, so a button that gave way to a press now would lie.
    setEnabled(false);
    co_await popupIn_->PlayThenWhenPausedAsync(std::move(cancellation));
    setEnabled(true);
}

Task<> PopupExposer::PlayOut(CancellationToken cancellation)
{
    setEnabled(false);
    return popupOut_->PlayThenWhenPausedAsync(std::move(cancellation));
}

} // namespace Game
