#pragma once

#include "game/Navigation/Behaviours/DiscreteScrollArea.h"
#include "game/Navigation/PopupExposer.h"

namespace Game {

/// The rules of the game, as pages that the player swipes through or reaches by their buttons. It closes by one
/// button, and opens on its first page.
class HelpPopup : public PopupExposer {
    Q_OBJECT
    Q_PROPERTY(Platform::Button* closeButton MEMBER closeButton_ REQUIRED)
    Q_PROPERTY(Game::DiscreteScrollArea* discreteScrollArea MEMBER discreteScrollArea_ REQUIRED)

public:
    /// How far from straight across a swipe may go, in degrees.
    static constexpr double SwipeAngleTolerance = 20;

    void Loaded(PopupEntityId popupEntityId) override;
    Platform::Task<> Open(int depth, Platform::CancellationToken cancellation) override;
    Platform::Task<> LivingLoop(PopupToken token, Platform::CancellationToken cancellation) override;

    /// The move of a swipe of `delta`, in design units with y upwards: +1 to the next page for one to the left, -1
    /// for one to the right, 0 for one that is too far from across.
    static int MoveOf(QPointF delta, bool isHorizontal);

private:
    void HandleSwipe(bool isHorizontal, int direction);

    Platform::Button* closeButton_ = nullptr;
    DiscreteScrollArea* discreteScrollArea_ = nullptr;
    Platform::Subscription swipes_;
};

} // namespace Game
