#pragma once

#include "platform/core/Event.h"

#include <QPointF>

namespace Game::Runtime::Rack {

class BoardLettersBuilder;
class CellContainer;
class LetterObject;
class RackLettersBuilder;

/// Drags one tile: it lifts at the press, follows the pointer, reorders the rack while it hovers a rack cell, snaps to
/// a free board cell or to the free neighbour of an occupied one, and at the release lands there, or goes back.
class LetterDragHandler {
public:
    explicit LetterDragHandler(LetterObject& letter) : letter_(letter) {}

    void Init(QQuickItem* root, RackLettersBuilder* rackBuilder, BoardLettersBuilder* boardBuilder);
    void SetEnabled(bool enabled) { isEnabled_ = enabled; }
    bool IsEnabled() const { return isEnabled_; }
    bool Dragging() const { return dragging_; }

    // The pointer, in window coordinates.
    void OnPress(QPointF position);
    void OnDrag(QPointF position);
    void OnRelease(QPointF position);

    /// With `fromReset`, the tile goes back to the rack instead of being dropped.
    void EndDrag(bool fromReset);

private:
    enum class Area { None, Rack, Board };

    void Extract(QPointF position);
    void MoveTo(QPointF position);
    void SetDraggedPosition(QPointF position);
    void OverRack(QPointF position);
    void OverBoard(QPointF position);
    void ResetDropArea();

    LetterObject& letter_;
    QQuickItem* root_ = nullptr;
    RackLettersBuilder* rackBuilder_ = nullptr;
    BoardLettersBuilder* boardBuilder_ = nullptr;
    bool isEnabled_ = true;
    bool dragging_ = false;
    int lastRackDropIndex_ = -1;
    std::pair<int, int> lastBoardDropPosition_{-1, -1};
    CellContainer* currentDropCell_ = nullptr;
    Area currentDropArea_ = Area::None;
};

} // namespace Game::Runtime::Rack
