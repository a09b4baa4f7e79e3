/*
 * Plays wave animations over the tiles of the 9 by 9 board. The grid methods turn each cell's
 * distance from a start cell, counted in horizontal plus vertical steps, into a delay, and the
 * tile functions queue the scale and opacity tweens for one tile. Nothing here waits for the
 * tweens: a caller that needs the end has to time it itself.
 */
#include "game/Runtime/GridAnimation.h"

#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Sounds/SoundManager.h"
#include "platform/scene/Tween.h"

namespace Game::Runtime {

using namespace Platform;

namespace {

void PlayVortexSound()
{
    if (ISoundManager* sound = SoundManager::Instance())
        sound->Play(Sound::Vortex);
}

} // namespace

// Null for a cell without a tile, which callers skip. The coordinates are not checked here.
QQuickItem* GridAnimation::TileAt(int x, int y) const
{
    return board_->GetCell(x, y)->Tile();
}

void GridAnimation::ShowAnimation()
{
    // The wave starts at the centre cell (4, 4) with no delay and reaches the corners last, after
    // 8 steps.
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (QQuickItem* tile = TileAt(x, y))
                TileAnimation::ShowAnimation(*tile, letterAnimationDelay_ * (std::abs(4 - x) + std::abs(4 - y)),
                                             letterAnimationDuration_, bumpDuration_);
}

void GridAnimation::VortexAnimation(Cell startCell)
{
    PlayVortexSound();
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (QQuickItem* tile = TileAt(x, y)) {
                const int d = std::abs(startCell.second - y) + std::abs(startCell.first - x);
                TileAnimation::VortexAnimation(*tile, letterAnimationDelay_ * d, letterAnimationDuration_,
                                               bumpDuration_, 4 * letterAnimationDelay_);
            }
}

void GridAnimation::ReverseVortexAnimation(Cell startCell, double speedFactor)
{
    PlayVortexSound();
    // Steps from the start cell to the farthest corner, so no delay is negative for a start on the
    // board. From (2, 3) it is 6 + 5 = 11: cell (8, 8) goes first and the start cell last.
    const int farthest =
        std::max(startCell.first, 8 - startCell.first) + std::max(startCell.second, 8 - startCell.second);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (QQuickItem* tile = TileAt(x, y)) {
                const int d = std::abs(startCell.second - y) + std::abs(startCell.first - x);
                // The factor multiplies every time, so 2 plays at half speed and 0.5 at double.
                TileAnimation::VortexAnimation(*tile, letterAnimationDelay_ * (farthest - d) * speedFactor,
                                               letterAnimationDuration_ * speedFactor, bumpDuration_ * speedFactor,
                                               4 * letterAnimationDelay_ * speedFactor);
            }
}

void TileAnimation::ShowAnimation(QQuickItem& tile, double delay, double duration, double bumpDuration)
{
    // Hidden at once, not when the delay ends, or the tile would be visible until its turn came.
    tile.setScale(0);
    tile.setOpacity(0);
    Animate(&tile, "scale").Wait(Seconds(delay)).To(1.1, Seconds(bumpDuration)).To(1, Seconds(bumpDuration));
    Animate(&tile, "opacity").Wait(Seconds(delay)).To(1, Seconds(duration));
}

// totalTime runs from the start of the shrinking to the start of the regrowth, so it must not be
// less than duration. With 0.4 and 0.3 the tile stays gone for 0.1 s.
void TileAnimation::VortexAnimation(QQuickItem& tile, double delay, double duration, double bumpDuration,
                                    double totalTime)
{
    tile.setScale(1);
    tile.setOpacity(1);
    Animate(&tile, "scale")
        .Wait(Seconds(delay))
        .To(1.1, Seconds(bumpDuration))
        .To(0, Seconds(duration))
        .Wait(Seconds(totalTime - duration))
        .To(1.1, Seconds(duration))
        .To(1, Seconds(bumpDuration));
    // Waits out the first bump as well, so that fading runs in step with shrinking and regrowing.
    Animate(&tile, "opacity")
        .Wait(Seconds(delay + bumpDuration))
        .To(0, Seconds(duration))
        .Wait(Seconds(totalTime - duration))
        .To(1, Seconds(duration));
}

} // namespace Game::Runtime
