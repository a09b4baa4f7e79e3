/*
 * Puts a letter into a cell and tests whether a pointer is over an item.
 */
#include "game/Runtime/Rack/CellContainer.h"

#include "game/Runtime/Rack/LetterObject.h"

namespace Game::Runtime::Rack {

void CellContainer::AddLetter(LetterObject* letter)
{
    if (!letter)
        return;
    letter_ = letter;
    letter->SetActive(true);
}

bool CellContainer::IsInDropArea(QPointF scenePosition) const
{
    return Rack::IsInDropArea(*this, scenePosition);
}

bool IsInDropArea(const QQuickItem& item, QPointF scenePosition)
{
    // contains() works in the item's own coordinates, so the window point is converted first.
    return item.contains(item.mapFromScene(scenePosition));
}

} // namespace Game::Runtime::Rack
