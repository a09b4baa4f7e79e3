/*
 * Runs one letter tile: where it lies, whether it is pending, how it looks and how it moves.
 * Pointer events pass to the drag handler, which calls back into ExtractLetter for the lift, while
 * the builders place the tile through the SetLetter and SetContainer families. State and look are
 * separate: the state decides whether the tile may be dragged, the look what the template draws.
 * Movements run as tweens on the tile, pops and pulses on its inner picture, so the two can
 * overlap. A flying tile has z 1, a lifted one 2, and landing sets it back to 0.
 */
#include "game/Runtime/Rack/LetterObject.h"

#include "game/Runtime/Rack/CellContainer.h"
#include "game/Runtime/Rack/LetterDragHandler.h"
#include "platform/scene/Curve.h"
#include "platform/scene/Tween.h"

namespace Game::Runtime::Rack {

using namespace Platform;

LetterObject::LetterObject() : dragHandler_(std::make_unique<LetterDragHandler>(*this)) {}

// The handler is an incomplete type in the header, so the unique_ptr needs the destructor to be
// generated here.
LetterObject::~LetterObject() = default;

void LetterObject::OnCreate()
{
    Keep(pointerArea_->OnPress.Subscribe([this](QPointF position) { dragHandler_->OnPress(position); }));
    Keep(pointerArea_->OnDrag.Subscribe([this](QPointF position) { dragHandler_->OnDrag(position); }));
    Keep(pointerArea_->OnRelease.Subscribe([this](QPointF position) { dragHandler_->OnRelease(position); }));
    // A cancelled press brings no position, so the tile lands on the last target that the drag
    // found.
    Keep(pointerArea_->OnCancel.Subscribe([this] {
        if (dragHandler_->Dragging())
            dragHandler_->EndDrag(false);
    }));
}

void LetterObject::InitInPool(QQuickItem* root, RackLettersBuilder* rackBuilder, BoardLettersBuilder* boardBuilder,
                              QSizeF rackSize)
{
    draggedLettersRoot_ = root;
    dragHandler_->Init(root, rackBuilder, boardBuilder);
    rackSize_ = rackSize;
    EnableOutline(false);
}

void LetterObject::Reset()
{
    // Running tweens are stopped first, or they would overwrite the values set below. The
    // character, slot and board position stay as they were until SetLetter or SetLetterBoard.
    StopTweens(this);
    StopTweens(inner_);
    EnableOutline(false);
    setSize(rackSize_);
    setOpacity(1);
    setScale(1);
    setRotation(0);
    setZ(0);
    inner_->setScale(1);
    glow_ = 0;
    Q_EMIT glowChanged();
    dragHandler_->SetEnabled(true);
    container_ = nullptr;
    state_.ChangeState(LetterState::States::None);
}

void LetterObject::SetLetter(CellContainer* cell, char16_t character, int index, bool isPlayer, bool isVisible)
{
    container_ = cell;
    SetCharacter(character);
    isOnRack_ = true;
    indexInRack_ = index;
    positionInBoard_ = {-1, -1};
    InitState(isPlayer, true, false, isVisible);
}

void LetterObject::SetLetterBoard(CellContainer* cell, char16_t character, int x, int y, bool isPlayer)
{
    container_ = cell;
    SetCharacter(character);
    isOnRack_ = false;
    indexInRack_ = -1;
    positionInBoard_ = {x, y};
    SetContainerBoard(cell);
    InitState(isPlayer, false, false, true);
}

void LetterObject::SetCharacter(char16_t character)
{
    character_ = character;
    Q_EMIT lookChanged();
}

void LetterObject::SetLetterOwner(bool isPlayer)
{
    SetRackOwner(isPlayer);
}

void LetterObject::SetBoardLetterOwner(bool isPlayer, bool bigScore, bool init)
{
    // `init` arrives as `isLast`, so true gives the tile the look "last".
    SetBoardOwner(isPlayer, init, bigScore);
}

QPointF LetterObject::TargetOf(const CellContainer& cell) const
{
    // Cell and tile have different parents, so the cell's corner is converted to the tile's layer.
    // The result is a snapshot: a cell that moves later does not take the tile along.
    return cell.mapToItem(parentItem(), QPointF(0, 0));
}

QPointF LetterObject::WorldPosition() const
{
    return QPointF(x() + width() / 2, y() + height() / 2);
}

bool LetterObject::IsMoving() const
{
    return IsTweening(this) || IsTweening(inner_);
}

void LetterObject::SetContainerBoard(CellContainer* cell)
{
    container_ = cell;
    // A glide still under way would carry the tile off again after the jump.
    StopTweens(this);
    const QPointF target = TargetOf(*cell);
    setPosition(target);
    setSize(cell->size());
    setZ(0);
}

void LetterObject::SetContainer(CellContainer* cell, bool inRack, double duration, double delay, bool isShuffle,
                                int rotation)
{
    container_ = cell;
    if (inRack)
        EnableOutline(false);
    const QPointF target = TargetOf(*cell);
    const QSizeF size = cell->size();
    // The centre travels, so that the growing tile stays on its path.
    const double x1 = target.x();
    const double y1 = target.y();
    const Seconds wait(delay);
    const Seconds d(duration);
    // A plain glide keeps its present z, so a tile just released stays above the others until its
    // height tween ends.
    setZ(isShuffle ? 1 : z());
    if (!isShuffle) {
        Animate(this, "x").Wait(wait).To(x1, d);
        Animate(this, "y").Wait(wait).To(y1, d);
        Animate(this, "opacity").Wait(wait).To(1, Seconds(SizeTransitionDuration));
        Animate(this, "width").Wait(wait).To(size.width(), d);
        Animate(this, "height").Wait(wait).To(size.height(), d).Then([this] { setZ(0); });
        return;
    }
    const double x0 = x();
    // The hop grows with the distance: a trip of 200 across rises 70. x speeds up and then slows
    // down while y does the reverse, which bends the path into an arc with its top halfway.
    const double hop = std::abs(x1 - x0) * 0.35;
    Animate(this, "x").Wait(wait).To(x0 + (x1 - x0) * 0.5, d * 0.5, Ease::InQuad).To(x1, d * 0.5, Ease::OutQuad);
    // Up on screen is towards smaller y.
    Animate(this, "y").Wait(wait).To(y() - hop, d * 0.5, Ease::OutQuad).To(y1, d * 0.5, Ease::InQuad);
    Animate(this, "width").Wait(wait).To(size.width(), d);
    Animate(this, "height").Wait(wait).To(size.height(), d);
    const Ease smooth = SmoothStep();
    // The first squeeze and stretch take 0.3 d and the wait 0.7 d, so the second squeeze begins at
    // d, just as the tile lands. The bounce then lasts another 0.4 d: with d at 0.5 s, the whole
    // takes 0.7 s.
    Animate(this, "squash")
        .Wait(wait)
        .To(0.8, d / 10, smooth)
        .To(1.2, d / 5, smooth)
        .Wait(d * 3.5 / 5)
        .To(0.8, d / 5, smooth)
        .To(1, d / 5, smooth);
    // The turns are whole, so the quick return to 0 cannot be seen: two turns end at 720 degrees,
    // which looks the same as 0. The tile sinks back to z 0 after that.
    Animate(this, "rotation")
        .Wait(wait)
        .To(0, d / 10, smooth)
        .To(rotation * 360.0, d * 9 / 10, smooth)
        .To(0, Seconds(0.01))
        .Then([this] { setZ(0); });
}

void LetterObject::FakeDragLetter(CellContainer* cell, double duration, const QEasingCurve& easeX,
                                  const QEasingCurve& easeY)
{
    container_ = cell;
    const QPointF target = TargetOf(*cell);
    const Seconds d(duration);
    setZ(1);
    Animate(this, "opacity").To(1, Seconds(SizeTransitionDuration));
    Animate(this, "x").To(target.x(), d, easeX);
    Animate(this, "y").To(target.y(), d, easeY);
    Animate(this, "width").To(cell->width(), d);
    Animate(this, "height").To(cell->height(), d).Then([this] { setZ(0); });
}

void LetterObject::ExtractLetter(bool resetSize, QPointF position)
{
    EnableOutline(false);
    setZ(2);
    if (!resetSize)
        return;
    const Seconds t(SizeTransitionDuration / 3);
    // A rack size of 110 lifts to 220. The tweens below aim at the same hold as the drag handler's
    // MoveTo, mid-width and 80% down, so the tile does not jump when the drag takes over.
    const QSizeF lifted = rackSize_ * 2;
    Animate(this, "opacity").To(0.8, t);
    Animate(this, "width").To(lifted.width(), t);
    Animate(this, "height").To(lifted.height(), t);
    Animate(this, "x").To(position.x() - lifted.width() / 2, t);
    Animate(this, "y").To(position.y() - lifted.height() * 0.8, t);
}

// The looks.

void LetterObject::SetLook(QString look)
{
    if (look_ != look) {
        look_ = std::move(look);
        Q_EMIT lookChanged();
    }
}

void LetterObject::InitState(bool isPlayer, bool isRack, bool isLast, bool isVisible)
{
    isPlayer_ = isPlayer;
    state_.ChangeState(isRack   ? LetterState::States::Rack
                       : isLast ? LetterState::States::LastFixOnBoard
                                : LetterState::States::FixOnBoard);
    SetLook(isRack ? "rack" : isLast ? "last" : "simple");
    // SetLook stays silent when the look is unchanged, but the owner shares this signal and may
    // have changed, so it is sent in any case.
    Q_EMIT lookChanged();
    setOpacity(isVisible ? 1 : 0);
    pointerArea_->setEnabled(isVisible);
    if (isVisible && isRack) {
        // A new rack letter pops into its slot.
        inner_->setScale(0.4);
        Animate(inner_, "scale").To(1, Seconds(0.18), Ease::OutBack);
    }
}

void LetterObject::SetRackOwner(bool isPlayer)
{
    isPlayer_ = isPlayer;
    Q_EMIT lookChanged();
    inner_->setScale(0.85);
    Animate(inner_, "scale").To(1, Seconds(0.2), Ease::OutBack);
}

void LetterObject::SetBoardOwner(bool isPlayer, bool isLast, bool bigScore)
{
    isPlayer_ = isPlayer;
    state_.ChangeState(isLast ? LetterState::States::LastFixOnBoard : LetterState::States::FixOnBoard);
    SetLook(isLast ? "last" : "simple");
    Q_EMIT lookChanged();
    Pulse(bigScore ? 1.3 : 1.12);
}

void LetterObject::SetLast(bool bigScore)
{
    // The owner stays as it was, unlike in SetBoardOwner.
    state_.ChangeState(LetterState::States::LastFixOnBoard);
    SetLook("last");
    Pulse(bigScore ? 1.3 : 1.12);
}

void LetterObject::SetLowScore()
{
    Pulse(1.12);
}

void LetterObject::SetRack()
{
    // This changes the look alone; SetRackState makes the tile pending.
    SetLook("rack");
}

void LetterObject::SetDestroy()
{
    // From here on the tile is neither pending nor draggable, though it is still visible. It
    // swells for 0.06 s and shrinks for 0.16 s; the fade waits out the swelling, so both end after
    // 0.22 s.
    state_.ChangeState(LetterState::States::None);
    Animate(inner_, "scale").To(1.15, Seconds(0.06)).To(0, Seconds(0.16), Ease::InBack);
    Animate(this, "opacity").Wait(Seconds(0.06)).To(0, Seconds(0.16));
}

void LetterObject::EnableOutline(bool enabled)
{
    if (isOutlined_ != enabled) {
        isOutlined_ = enabled;
        Q_EMIT lookChanged();
    }
}

void LetterObject::PlayScoreUp()
{
    // The tile lights up in its own colour and fades back; whose it is stays as it was.
    glow_ = 1;
    Q_EMIT glowChanged();
    Animate(this, "glow").To(0, Seconds(0.6), Ease::OutQuad);
}

void LetterObject::Pulse(double peak)
{
    Animate(inner_, "scale").To(peak, Seconds(0.12), Ease::OutQuad).To(1, Seconds(0.22), Ease::InOutQuad);
}

} // namespace Game::Runtime::Rack
