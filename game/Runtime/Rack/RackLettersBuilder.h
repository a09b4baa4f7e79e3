#pragma once

#include "game/Runtime/Rack/CellContainer.h"

#include <QEasingCurve>

#include <array>

namespace Game::Runtime {
class GameboardController;
}

namespace Game::Runtime::Rack {

class BoardLettersBuilder;

/// The seven rack slots. Slot i of `orderedLetters` is slot i of the engine's rack, also while its letter lies on the
/// board as a pending letter; every reorder that the player makes is mirrored into the engine's rack.
class RackLettersBuilder : public Platform::Behaviour {
    Q_OBJECT
    Q_MOC_INCLUDE("game/Runtime/GameboardController.h")
    Q_MOC_INCLUDE("game/Runtime/Rack/BoardLettersBuilder.h")
    Q_PROPERTY(Game::Runtime::GameboardController* gameboardController MEMBER gameboardController_ REQUIRED)
    Q_PROPERTY(Game::Runtime::Rack::BoardLettersBuilder* boardBuilder MEMBER boardBuilder_ REQUIRED)
    Q_PROPERTY(double letterDropDuration MEMBER letterDropDuration_)
    Q_PROPERTY(double letterResetFromBoardDuration MEMBER letterResetFromBoardDuration_)
    Q_PROPERTY(double letterFakeDragDuration MEMBER letterFakeDragDuration_)
    Q_PROPERTY(double fancyLetterFakeDragDuration MEMBER fancyLetterFakeDragDuration_)

public:
    static constexpr int MaxLetters = 7;

    void FillRack(LetterObject* letter, int index, char16_t character, bool isPlayer);
    void FillRack(LetterObject* letter, int index);
    LetterObject* GetLetter(int index) const { return orderedLetters_.at(static_cast<std::size_t>(index)); }
    CellContainer* GetContainer(int index) const { return cells_.at(static_cast<std::size_t>(index)); }
    bool IsFull() const;
    void ResetLetter(int index);
    /// Swaps two slots of the views only: callers mirror it into the engine's rack.
    void SwapLetters(int a, int b);
    /// Once a move is played, its letters belong to the board.
    void RemovePendingLetters();
    /// Brings the letters of these slots back into the first free slots, in this order.
    void FillFirstEmpty(std::span<const int> indices);
    /// Slot `permutation[i]` receives the letter of slot i; the views do not move.
    void PermuteLetters(std::span<const int> permutation);
    void FakeDragLetterOnBoard(int index, CellContainer* cell, int x, int y, bool fancy);
    void ValidateBoardLetters();

    // Dragging.
    LetterObject* CurrentDraggedLetter() const { return currentDraggedLetter_; }
    bool SetDraggedLetter(int index);
    void HoverLetter(int index, LetterObject* letter);
    void DropOnRack(LetterObject* letter);
    void DropOnBoard(LetterObject* letter, CellContainer* cell, int x, int y);
    void ResetDraggedLetter();

    GameboardController& Controller() const { return *gameboardController_; }
    BoardLettersBuilder& Board() const { return *boardBuilder_; }
    const std::vector<CellContainer*>& Cells() const { return cells_; }
    double LetterDropDuration() const { return letterDropDuration_; }

protected:
    void OnCreate() override;

private:
    void TakeAsDragged(LetterObject* letter, std::string_view what);

    GameboardController* gameboardController_ = nullptr;
    BoardLettersBuilder* boardBuilder_ = nullptr;
    double letterDropDuration_ = 0.1;
    double letterResetFromBoardDuration_ = 0.25;
    double letterFakeDragDuration_ = 0.5;
    double fancyLetterFakeDragDuration_ = 0.5;
    QEasingCurve fakeDragEaseX_{QEasingCurve::Linear};
    QEasingCurve fakeDragEaseY_{QEasingCurve::Linear};
    QEasingCurve fancyFakeDragEaseX_{QEasingCurve::OutQuad};
    QEasingCurve fancyFakeDragEaseY_{QEasingCurve::InOutQuad};
    std::vector<CellContainer*> cells_;
    std::array<LetterObject*, MaxLetters> orderedLetters_{};
    QPointer<LetterObject> currentDraggedLetter_;
};

} // namespace Game::Runtime::Rack
