/*
 * Gathers the board's cells, looks for a free cell beside an occupied one, and clears the board in
 * a wave. ResetBoard starts one coroutine per played letter and waits for them together; each one
 * holds back its own start, plays the tile's vanishing, frees the cell and returns the tile to the
 * controller's pool. Cell lookups rely on OnCreate having sorted the cells by index.
 */
#include "game/Runtime/Rack/BoardLettersBuilder.h"

#include "game/Runtime/GameboardController.h"
#include "game/Runtime/Rack/LetterObject.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Waits.h"
#include "platform/core/WhenAll.h"
#include "platform/scene/Items.h"

#include <limits>

namespace Game::Runtime::Rack {

using namespace Platform;

void BoardLettersBuilder::OnCreate()
{
    cells_ = FindAll<CellContainer>(this);
    // GetCell reads a cell by its computed place in the list, so the order in which the scene
    // yields them must not matter.
    std::ranges::sort(cells_, {}, &CellContainer::CellIndex);
    if (cells_.size() != static_cast<std::size_t>(Width) * Height)
        throw InvalidOperationException(Format("The board has {0} cells", cells_.size()));
}

BoardLettersBuilder::ClosestCell BoardLettersBuilder::GetClosestCell(int x, int y, QPointF position,
                                                                     const QQuickItem& space) const
{
    ClosestCell result;
    double best = std::numeric_limits<double>::max();
    for (int cx = x - 1; cx <= x + 1; ++cx)
        for (int cy = y - 1; cy <= y + 1; ++cy) {
            if (cx < 0 || cy < 0 || cx >= Width || cy >= Height || (cx == x && cy == y))
                continue;
            CellContainer* cell = GetCell(cx, cy);
            if (cell->Letter())
                continue;
            const QPointF centre = CentreIn(cell, &space);
            const double dx = centre.x() - position.x();
            const double dy = centre.y() - position.y();
            if (const double d = dx * dx + dy * dy; d <= best) {
                best = d;
                result = {cx, cy, cell};
            }
        }
    return result;
}

Task<> BoardLettersBuilder::ResetBoard(double letterDestroyDuration, std::pair<int, int> startCell)
{
    std::vector<Task<>> tasks;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            CellContainer* cell = GetCell(x, y);
            LetterObject* letter = cell->Letter();
            if (!letter)
                continue;
            // For a pending letter just the cell's link is cut: its tile neither fades nor goes to
            // the pool here.
            if (letter->IsPendingLetter()) {
                cell->RemoveLetter();
                continue;
            }
            // Counts steps along rows and columns: from a start at (4, 4), the tile at (0, 0)
            // waits 8 delays, which is 0.8 s with the default of 0.1.
            const int distance = std::abs(x - startCell.first) + std::abs(y - startCell.second);
            tasks.push_back(DestroyLetter(letter, cell, destroyDelay_ * distance, letterDestroyDuration));
        }
    co_await WhenAll(std::move(tasks));
}

Task<> BoardLettersBuilder::DestroyLetter(QPointer<LetterObject> letter, CellContainer* cell, double delay,
                                          double letterDestroyDuration)
{
    try {
        co_await Delay(Seconds(delay), DestroyToken());
        if (letter)
            letter->SetDestroy();
        co_await Delay(Seconds(letterDestroyDuration), DestroyToken());
    } catch (const OperationCanceledException&) {
        // On cancellation the cell keeps its letter and nothing goes back to the pool.
        co_return;
    }
    // The cell may have received another letter during the waits, and that one must stay.
    if (cell->Letter() == letter)
        cell->RemoveLetter();
    if (GameboardController* controller = GameboardController::Instance())
        controller->FreeLetterToPool(letter);
}

} // namespace Game::Runtime::Rack
