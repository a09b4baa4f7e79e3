/*
 * Turns the pointer events of one tile into a drag. A press claims the tile from the rack builder
 * and lifts it, moves update its place and the target under the pointer, and the release hands it
 * to the rack builder to be dropped or sent back. The target is an area, a cell and a slot or
 * board position, which are kept in step between events. Init must come before the first press,
 * which already uses the layer and the builders.
 */
#include "game/Runtime/Rack/LetterDragHandler.h"

#include "game/Navigation/Managers/ActionManager.h"
#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Runtime/Rack/LetterObject.h"
#include "game/Runtime/Rack/RackLettersBuilder.h"
#include "platform/scene/Items.h"
#include "platform/scene/Tween.h"

namespace Game::Runtime::Rack {

void LetterDragHandler::Init(QQuickItem* root, RackLettersBuilder* rackBuilder, BoardLettersBuilder* boardBuilder)
{
    root_ = root;
    rackBuilder_ = rackBuilder;
    boardBuilder_ = boardBuilder;
}

void LetterDragHandler::OnPress(QPointF position)
{
    // The stand-in of an empty slot shows where a letter is missing, and is no letter.
    const bool isLetter = letter_.Character() != u'.';
    // SetDraggedLetter stands last because it claims the tile: it must run only when the other
    // checks have passed, and it refuses while another tile is in hand.
    if (isEnabled_ && isLetter && letter_.IsPendingLetter() && rackBuilder_->SetDraggedLetter(letter_.IndexInRack())) {
        ActionManager::Instance().RaiseAction(ActionIdEnum::DragLetter);
        dragging_ = true;
        Extract(position);
        return;
    }
    dragging_ = false;
    if (!letter_.IsPendingLetter())
        isEnabled_ = false;
}

void LetterDragHandler::OnDrag(QPointF position)
{
    if (!dragging_)
        return;
    MoveTo(position);
    SetDraggedPosition(position);
}

void LetterDragHandler::OnRelease(QPointF position)
{
    if (!dragging_)
        return;
    SetDraggedPosition(position);
    EndDrag(false);
}

void LetterDragHandler::Extract(QPointF position)
{
    if (letter_.IsOnRack()) {
        // The tile's own slot is the first target, so a press released on the spot puts it back
        // there.
        currentDropCell_ = rackBuilder_->GetContainer(letter_.IndexInRack());
        currentDropArea_ = Area::Rack;
        lastRackDropIndex_ = letter_.IndexInRack();
        lastBoardDropPosition_ = {-1, -1};
    } else {
        const auto [x, y] = letter_.PositionInBoard();
        currentDropCell_ = boardBuilder_->GetCell(x, y);
        currentDropArea_ = Area::Board;
        lastRackDropIndex_ = -1;
        lastBoardDropPosition_ = {x, y};
        // The cell is freed before the validation starts, so that the board no longer holds the
        // lifted tile by then.
        currentDropCell_->RemoveLetter();
        rackBuilder_->ValidateBoardLetters();
    }
    letter_.ExtractLetter(true, root_->mapFromScene(position));
}

void LetterDragHandler::MoveTo(QPointF position)
{
    const QPointF local = root_->mapFromScene(position);
    // The lift may still be animating x and y, and would pull the tile away from the pointer.
    // Width and height go on growing, so the size is read anew at each move.
    Platform::StopTweens(&letter_, "x");
    Platform::StopTweens(&letter_, "y");
    const QSizeF size = letter_.size();
    // The pointer holds the tile at mid-width and 80% down: a tile 220 high reaches 176 above the
    // pointer and 44 below.
    letter_.setPosition(QPointF(local.x() - size.width() / 2, local.y() - size.height() * 0.8));
}

void LetterDragHandler::SetDraggedPosition(QPointF position)
{
    const bool overRack = IsInDropArea(*rackBuilder_, position);
    const bool overBoard = IsInDropArea(*boardBuilder_, position);
    // Leaving an area just clears the target; the other area is entered at the next event.
    switch (currentDropArea_) {
    case Area::Rack: return overRack ? OverRack(position) : ResetDropArea();
    case Area::Board: return overBoard ? OverBoard(position) : ResetDropArea();
    case Area::None:
        if (overRack) {
            currentDropArea_ = Area::Rack;
            OverRack(position);
        } else if (overBoard) {
            currentDropArea_ = Area::Board;
            OverBoard(position);
        }
        return;
    }
}

void LetterDragHandler::OverRack(QPointF position)
{
    // While the pointer stays in the target cell nothing happens, so the rack is reordered once
    // per cell entered and not at every move.
    if (currentDropCell_ && currentDropCell_->IsInDropArea(position))
        return;
    for (int slot = 0; slot < RackLettersBuilder::MaxLetters; ++slot) {
        CellContainer* cell = rackBuilder_->GetContainer(slot);
        if (!cell->IsInDropArea(position))
            continue;
        currentDropCell_ = cell;
        lastRackDropIndex_ = slot;
        rackBuilder_->HoverLetter(slot, &letter_);
        return;
    }
}

void LetterDragHandler::OverBoard(QPointF position)
{
    if (currentDropCell_ && currentDropCell_->IsInDropArea(position))
        return;
    for (int y = 0; y < BoardLettersBuilder::Height; ++y)
        for (int x = 0; x < BoardLettersBuilder::Width; ++x) {
            CellContainer* cell = boardBuilder_->GetCell(x, y);
            if (!cell->IsInDropArea(position))
                continue;
            if (!cell->Letter()) {
                currentDropCell_ = cell;
                lastBoardDropPosition_ = {x, y};
                return;
            }
            // The nearest neighbour is measured from the centre of the occupied cell, not from the
            // pointer. With no free neighbour the earlier target stays.
            const auto closest = boardBuilder_->GetClosestCell(x, y, Platform::CentreIn(cell, root_), *root_);
            if (closest.Cell) {
                currentDropCell_ = closest.Cell;
                lastBoardDropPosition_ = {closest.X, closest.Y};
                return;
            }
        }
}

void LetterDragHandler::ResetDropArea()
{
    currentDropCell_ = nullptr;
    lastRackDropIndex_ = -1;
    lastBoardDropPosition_ = {-1, -1};
    currentDropArea_ = Area::None;
}

void LetterDragHandler::EndDrag(bool fromReset)
{
    dragging_ = false;
    // An area can be set without a target, when the pointer came in between two cells; the tile
    // then goes back to the rack.
    if (!fromReset && currentDropArea_ == Area::Rack && lastRackDropIndex_ != -1)
        rackBuilder_->DropOnRack(&letter_);
    else if (!fromReset && currentDropArea_ == Area::Board && lastBoardDropPosition_.first != -1) {
        const auto [x, y] = lastBoardDropPosition_;
        rackBuilder_->DropOnBoard(&letter_, boardBuilder_->GetCell(x, y), x, y);
    } else
        rackBuilder_->ResetDraggedLetter();
    ResetDropArea();
}

} // namespace Game::Runtime::Rack
