/*
 * Shows the help pages and turns horizontal swipes into page moves. Loading puts the scroll area
 * on page 0, and swipes count only from the end of the opening animation until the close button is
 * clicked. Each swipe is reduced to a direction by its angle and then passed to the scroll area.
 */
#include "game/Navigation/Popups/HelpPopup.h"

#include "platform/core/Log.h"
#include "platform/scene/Stage.h"

#include <cmath>

namespace Game {

using namespace Platform;

void HelpPopup::Loaded(PopupEntityId popupEntityId)
{
    PopupExposer::Loaded(popupEntityId);
    discreteScrollArea_->Initialize(0);
}

Task<> HelpPopup::Open(int depth, CancellationToken cancellation)
{
    co_await PopupExposer::Open(depth, std::move(cancellation));
    discreteScrollArea_->EnableScroll(true);
    swipes_ = Stage::Instance().Input().OnFingerSwipe.Subscribe(
        [this](QPointF delta) { HandleSwipe(true, MoveOf(delta, true)); });
}

Task<> HelpPopup::LivingLoop(PopupToken, CancellationToken cancellation)
{
    co_await closeButton_->OnClickAsync(cancellation);
    swipes_ = {};
    discreteScrollArea_->EnableScroll(false);
    co_await PlayOut(cancellation);
}

// The angle is measured from the axis across the move, signed by the cross product. For a
// horizontal move, (-10, 0) gives -90 and returns 1, while (0, 10) gives 0 and is refused; 70 to
// 110 degrees either way pass. A swipe of no length keeps angle 0 and returns 0.
int HelpPopup::MoveOf(QPointF delta, bool isHorizontal)
{
    const QPointF reference = isHorizontal ? QPointF(0, 1) : QPointF(1, 0);
    const double lengths = std::hypot(delta.x(), delta.y()) * std::hypot(reference.x(), reference.y());
    double angle = 0;
    if (lengths >= 1e-15) {
        const double cosine = std::clamp(QPointF::dotProduct(delta, reference) / lengths, -1.0, 1.0);
        angle = std::acos(cosine) * 57.29578;
        if (reference.y() * delta.x() - reference.x() * delta.y() < 0)
            angle = -angle;
    }
    if (std::abs(angle) < 90 - SwipeAngleTolerance || std::abs(angle) > 90 + SwipeAngleTolerance)
        return 0;
    return angle >= 0 ? -1 : 1;
}

void HelpPopup::HandleSwipe(bool isHorizontal, int direction)
{
    Log::Info("{0}.{1} => {2}:{3}, {4}:{5}", "HelpPopup", "HandleSwipe", "isHorizontal", isHorizontal, "direction",
              direction);
    if (direction != 0)
        discreteScrollArea_->ScrollItem(direction, false);
}

} // namespace Game
