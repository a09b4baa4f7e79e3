#pragma once

#include "platform/scene/Behaviour.h"

namespace Game::Runtime {

namespace Rack {
class BoardLettersBuilder;
}

/// The tiles of the board in waves that spread from one cell by Manhattan distance. Waves only start tweens: nobody
/// awaits them, and they block nothing.
class GridAnimation : public Platform::Behaviour {
    Q_OBJECT
    Q_MOC_INCLUDE("game/Runtime/Rack/BoardLettersBuilder.h")
    Q_PROPERTY(Game::Runtime::Rack::BoardLettersBuilder* board MEMBER board_ REQUIRED)
    Q_PROPERTY(double letterAnimationDuration MEMBER letterAnimationDuration_)
    Q_PROPERTY(double letterAnimationDelay MEMBER letterAnimationDelay_)
    Q_PROPERTY(double bumpDuration MEMBER bumpDuration_)

public:
    using Cell = std::pair<int, int>;

    void ShowAnimation();
    void VortexAnimation(Cell startCell);
    void ReverseVortexAnimation(Cell startCell, double speedFactor);

    double IntroDuration() const { return 4 * letterAnimationDelay_ + letterAnimationDuration_; }
    double VortexDuration() const { return (8 * letterAnimationDelay_ + letterAnimationDuration_) * 2; }
    double LetterAnimationDelay() const { return letterAnimationDelay_; }
    double BumpDuration() const { return bumpDuration_; }

private:
    QQuickItem* TileAt(int x, int y) const;

    Rack::BoardLettersBuilder* board_ = nullptr;
    double letterAnimationDuration_ = 0.5;
    double letterAnimationDelay_ = 0.25;
    double bumpDuration_ = 0.25;
};

namespace GameboardHelper {
/// The 16 cells at distance 4 from the centre.
constexpr bool IsStarCell(int x, int y)
{
    const int d = y > 4 ? y - 4 : 4 - y;
    return x == d || (x > 8 ? x - 8 : 8 - x) == d;
}
} // namespace GameboardHelper

/// One tile's part of a wave.
namespace TileAnimation {
void ShowAnimation(QQuickItem& tile, double delay, double duration, double bumpDuration);
void VortexAnimation(QQuickItem& tile, double delay, double duration, double bumpDuration, double totalTime);
} // namespace TileAnimation

} // namespace Game::Runtime
