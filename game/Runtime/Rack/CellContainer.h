#pragma once

#include "game/Runtime/Rack/LetterObject.h"

#include <QPointer>

namespace Game::Runtime::Rack {

/// One rack slot or board cell, and the letter that it holds. Its `tile` is the empty cell's picture, which the tile
/// waves animate.
class CellContainer : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* tile MEMBER tile_)
    Q_PROPERTY(int cellIndex MEMBER cellIndex_ REQUIRED)

public:
    LetterObject* Letter() const { return letter_; }
    void SetLetter(LetterObject* letter) { letter_ = letter; }
    void RemoveLetter() { letter_ = nullptr; }
    /// Takes the letter, and shows it; null is ignored.
    void AddLetter(LetterObject* letter);

    int CellIndex() const { return cellIndex_; }
    QQuickItem* Tile() const { return tile_; }

    /// Whether a pointer at `scenePosition`, in window coordinates, is over the cell.
    bool IsInDropArea(QPointF scenePosition) const;

private:
    QQuickItem* tile_ = nullptr;
    int cellIndex_ = 0;
    QPointer<LetterObject> letter_;
};

/// Whether a pointer at `scenePosition`, in window coordinates, is over `item`.
bool IsInDropArea(const QQuickItem& item, QPointF scenePosition);

} // namespace Game::Runtime::Rack
