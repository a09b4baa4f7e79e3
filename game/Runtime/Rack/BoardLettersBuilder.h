#pragma once

#include "game/Runtime/Rack/CellContainer.h"
#include "platform/core/Task.h"

namespace Game::Runtime::Rack {

/// The 81 cells of the board, row by row: cell (x, y) has the index x + 9y. The board item itself is the drop area.
class BoardLettersBuilder : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(double destroyDelay MEMBER destroyDelay_)

public:
    static constexpr int Width = 9;
    static constexpr int Height = 9;

    int BoardWidth() const { return Width; }
    int BoardHeight() const { return Height; }
    CellContainer* GetCell(int x, int y) const
    {
        return cells_.at(static_cast<std::size_t>(x) + static_cast<std::size_t>(Width) * y);
    }
    const std::vector<CellContainer*>& Cells() const { return cells_; }

    struct ClosestCell {
        int X = -1;
        int Y = -1;
        CellContainer* Cell = nullptr;
    };

    /// The free neighbour of (x, y) nearest to `position`, in the coordinates of `space`; later cells win ties.
    ClosestCell GetClosestCell(int x, int y, QPointF position, const QQuickItem& space) const;

    /// Takes every played letter off in a wave from `startCell`, and leaves pending ones where they are. Ends when
    /// every letter is gone.
    Platform::Task<> ResetBoard(double letterDestroyDuration, std::pair<int, int> startCell);

protected:
    void OnCreate() override;

private:
    Platform::Task<> DestroyLetter(QPointer<LetterObject> letter, CellContainer* cell, double delay,
                                   double letterDestroyDuration);

    double destroyDelay_ = 0.1;
    std::vector<CellContainer*> cells_;
};

} // namespace Game::Runtime::Rack
