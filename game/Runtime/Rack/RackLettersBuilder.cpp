/*
 * Keeps the order of the rack's letters while they are dragged, laid on the board and taken back.
 * A slot goes on holding its letter while that tile lies on the board; the tile's IsOnRack flag
 * tells the difference, and such a slot counts as free for other tiles. The slot array, the cells
 * and each tile's own index must agree, and swaps made by dragging are repeated on the
 * controller's rack. A drag claims its tile with SetDraggedLetter, reorders through HoverLetter,
 * and ends in DropOnRack, DropOnBoard or ResetDraggedLetter, which release the claim.
 */
#include "game/Runtime/Rack/RackLettersBuilder.h"

#include "game/Runtime/GameboardController.h"
#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Runtime/Rack/LetterDragHandler.h"
#include "game/Runtime/Rack/LetterObject.h"
#include "game/Sounds/SoundManager.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Items.h"

namespace Game::Runtime::Rack {

using namespace Platform;

namespace {

std::string DescribeLetter(const LetterObject* letter)
{
    return letter ? Format("{0} : {1}", letter->objectName().toStdString(), letter->CharacterText().toStdString())
                  : std::string("null");
}

} // namespace

void RackLettersBuilder::OnCreate()
{
    cells_ = FindAll<CellContainer>(this);
    std::ranges::sort(cells_, {}, &CellContainer::CellIndex);
    if (cells_.size() != MaxLetters)
        throw InvalidOperationException(Format("The rack has {0} cells", cells_.size()));
}

void RackLettersBuilder::FillRack(LetterObject* letter, int index, char16_t character, bool isPlayer)
{
    CellContainer* cell = GetContainer(index);
    letter->SetLetter(cell, character, index, isPlayer, true);
    // This stops tweens on the tile alone, so the pop that SetLetter has just started on the inner
    // picture plays on.
    letter->SetContainerBoard(cell);
    cell->AddLetter(letter);
    orderedLetters_.at(static_cast<std::size_t>(index)) = letter;
}

void RackLettersBuilder::FillRack(LetterObject* letter, int index)
{
    GetContainer(index)->AddLetter(letter);
    orderedLetters_.at(static_cast<std::size_t>(index)) = letter;
}

bool RackLettersBuilder::IsFull() const
{
    // Letters lying on the board count too, since their slots still hold them.
    return std::ranges::all_of(orderedLetters_, [](const LetterObject* letter) { return letter != nullptr; });
}

void RackLettersBuilder::ResetLetter(int index)
{
    orderedLetters_.at(static_cast<std::size_t>(index)) = nullptr;
    GetContainer(index)->RemoveLetter();
}

void RackLettersBuilder::SwapLetters(int a, int b)
{
    std::swap(orderedLetters_.at(static_cast<std::size_t>(a)), orderedLetters_.at(static_cast<std::size_t>(b)));
    // Both cells and both tile indices are rewritten from the array, and a null simply empties its
    // cell. No tile moves on screen; that is left to the caller.
    for (const int slot : {a, b}) {
        LetterObject* letter = orderedLetters_[static_cast<std::size_t>(slot)];
        if (letter)
            letter->SetIndexInRack(slot);
        GetContainer(slot)->SetLetter(letter);
    }
}

void RackLettersBuilder::RemovePendingLetters()
{
    for (int slot = 0; slot < MaxLetters; ++slot)
        if (LetterObject* letter = GetLetter(slot); letter && !letter->IsOnRack()) {
            // The tile stays on its board cell and loses its rack slot, so from now on it belongs
            // to the board alone and can no longer be dragged.
            letter->DragHandler().SetEnabled(false);
            ResetLetter(slot);
        }
}

// Sends the letters of the given slots back to the free slots, from the first slot upwards. If the
// letters of slots 1 and 4 lie on the board and `indices` is {4, 1}, letter 4 glides to slot 1 and
// letter 1 to slot 4.
void RackLettersBuilder::FillFirstEmpty(std::span<const int> indices)
{
    // The dragged tile's slot counts as free even if the tile came from the rack, as it is in the
    // player's hand.
    const auto isFree = [this](int slot) {
        const LetterObject* letter = GetLetter(slot);
        return letter && (!letter->IsOnRack() || letter == currentDraggedLetter_.data());
    };
    const std::size_t count = std::min<std::size_t>(indices.size(), MaxLetters);
    std::vector<std::pair<LetterObject*, int>> sent;
    std::size_t next = 0;
    for (int slot = 0; slot < MaxLetters && next < count; ++slot) {
        if (!isFree(slot))
            continue;
        const int source = indices[next++];
        if (source < 0 || source >= MaxLetters)
            continue;
        LetterObject* letter = GetLetter(source);
        // A letter resting on the rack is not moved; the dragged one is the exception.
        if (!letter || (letter->IsOnRack() && letter != currentDraggedLetter_.data()))
            continue;
        // A dragged tile was already taken off its board cell at the press. For the others, the
        // cell is emptied if it still holds this very letter.
        if (letter != currentDraggedLetter_.data()) {
            const auto [x, y] = letter->PositionInBoard();
            if (x >= 0 && boardBuilder_->GetCell(x, y)->Letter() == letter)
                boardBuilder_->GetCell(x, y)->RemoveLetter();
        }
        letter->SetPositionInBoard(-1, -1);
        letter->ExtractLetter(false);
        letter->SetContainer(GetContainer(slot), false, letterResetFromBoardDuration_);
        sent.emplace_back(letter, slot);
    }
    // The flags wait until the tiles have their targets, because isFree reads them. In the example
    // above, marking letter 4 at once would make slot 4 look taken, and letter 1 would find no
    // place.
    for (const auto& [letter, slot] : sent)
        letter->SetLetterOnRack(true);

    // The slot array, and the engine's rack, follow by pairwise swaps. A letter in place is never moved again, as
    // the targets differ.
    for (const auto& [letter, slot] : sent)
        if (const int at = letter->IndexInRack(); at != slot) {
            // The index is read afresh for each letter, since an earlier swap may have moved it.
            // In the example, swapping 4 and 1 for the first letter also puts the second in place,
            // and no further swap follows.
            SwapLetters(at, slot);
            gameboardController_->SwapRackLetters(at, slot);
        }
}

void RackLettersBuilder::PermuteLetters(std::span<const int> permutation)
{
    // Entry i is the new slot of the letter now in slot i: {1, 2, 0, 3, 4, 5, 6} moves the third
    // letter to the front. The targets must name each slot once, because a letter without a valid
    // target drops out of the array. Tiles are not moved, nor is the controller told.
    std::array<LetterObject*, MaxLetters> permuted{};
    for (std::size_t i = 0; i < permutation.size() && i < MaxLetters; ++i)
        if (const int target = permutation[i]; target >= 0 && target < MaxLetters)
            permuted[static_cast<std::size_t>(target)] = orderedLetters_[i];
    orderedLetters_ = permuted;
    for (int slot = 0; slot < MaxLetters; ++slot) {
        if (LetterObject* letter = orderedLetters_[static_cast<std::size_t>(slot)])
            letter->SetIndexInRack(slot);
        GetContainer(slot)->SetLetter(orderedLetters_[static_cast<std::size_t>(slot)]);
    }
}

void RackLettersBuilder::FakeDragLetterOnBoard(int index, CellContainer* cell, int x, int y, bool fancy)
{
    LetterObject* letter = GetLetter(index);
    if (!letter)
        throw InvalidOperationException(Format("Rack slot {0} has no letter to lay", index));
    // The rack slot keeps the letter as well, so the tile can still be found by its index while it
    // is pending.
    cell->SetLetter(letter);
    letter->SetLetterOnRack(false);
    letter->SetPositionInBoard(x, y);
    if (ISoundManager* sound = SoundManager::Instance())
        sound->PlayLater(Sound::LetterOnBoard, Seconds(letterDropDuration_));
    if (fancy)
        letter->FakeDragLetter(cell, fancyLetterFakeDragDuration_, fancyFakeDragEaseX_, fancyFakeDragEaseY_);
    else
        letter->FakeDragLetter(cell, letterFakeDragDuration_, fakeDragEaseX_, fakeDragEaseY_);
}

void RackLettersBuilder::ValidateBoardLetters()
{
    gameboardController_->ValidateBoardLetters();
}

// Dragging.

bool RackLettersBuilder::SetDraggedLetter(int index)
{
    // One tile at a time: a second press during a drag gets false, and its handler then starts no
    // drag. An empty slot gives false too.
    if (currentDraggedLetter_.data()) {
        Log::Error(Format("Setting dragged letter of index {0}", index) +
                   Format("while current dragged letter is {0}", DescribeLetter(currentDraggedLetter_.data())));
        return false;
    }
    currentDraggedLetter_ = GetLetter(index);
    return currentDraggedLetter_ != nullptr;
}

void RackLettersBuilder::TakeAsDragged(LetterObject* letter, std::string_view what)
{
    if (letter == currentDraggedLetter_.data())
        return;
    Log::Error(Format("{0} {1} ", what, DescribeLetter(letter)) +
               Format("is different from dragged letter {0}", DescribeLetter(currentDraggedLetter_.data())));
    // The tile held so far goes back to the rack before the claim passes to the new one, so it is
    // not left hanging in the air.
    ResetDraggedLetter();
    currentDraggedLetter_ = letter;
}

void RackLettersBuilder::HoverLetter(int index, LetterObject* letter)
{
    if (letter != currentDraggedLetter_.data()) {
        Log::Error(Format("Hovering rack letter with {0}", DescribeLetter(letter)) +
                   Format("while current dragged letter is {0}", DescribeLetter(currentDraggedLetter_.data())));
        ResetDraggedLetter();
        currentDraggedLetter_ = letter;
    }
    const int d = letter->IndexInRack();
    LetterObject* occupant = GetLetter(index);
    if (index == d) {
        // Already its own slot.
    } else if (!occupant || !occupant->IsOnRack()) {
        // A free slot needs no shifting: the two slots change places, and the letter that lies on
        // the board takes over the dragged tile's old slot.
        SwapLetters(index, d);
        gameboardController_->SwapRackLetters(index, d);
    } else {
        const int step = d > index ? 1 : -1;
        // Slot d serves as the spare place for each letter pushed out. With A B C D and D dragged
        // to slot 0, the order goes D B C A, D A C B, D A B C.
        for (int i = index; i != d; i += step) {
            std::swap(orderedLetters_[static_cast<std::size_t>(i)], orderedLetters_[static_cast<std::size_t>(d)]);
            gameboardController_->SwapRackLetters(i, d);
            const LetterObject* arrived = orderedLetters_[static_cast<std::size_t>(d)];
            // A slot whose letter lies on the board absorbs the shift. If B is on the board in
            // that example, the loop stops at D A C B, and C keeps its slot.
            if (arrived && !arrived->IsOnRack()) {
                break;
            }
        }
        // The array alone was swapped above, so indices and cells are brought into line here, from
        // the hovered slot to the old one inclusive. Letters on the rack glide to their places;
        // the dragged tile is left out, as it follows the pointer.
        for (int slot = index;; slot += step) {
            LetterObject* held = orderedLetters_[static_cast<std::size_t>(slot)];
            if (held) {
                held->SetIndexInRack(slot);
                if (held->IsOnRack() && held != letter)
                    held->SetContainer(GetContainer(slot), true, letterDropDuration_);
            }
            GetContainer(slot)->SetLetter(held);
            if (slot == d)
                break;
        }
    }
    gameboardController_->SaveGameState(false);
}

void RackLettersBuilder::DropOnRack(LetterObject* letter)
{
    TakeAsDragged(letter, "Dropped on rack letter");
    LetterObject* dragged = currentDraggedLetter_;
    dragged->SetLetterOnRack(true);
    dragged->SetPositionInBoard(-1, -1);
    // HoverLetter has already given the tile its slot during the drag, so its own index tells
    // where it lands.
    CellContainer* cell = GetContainer(dragged->IndexInRack());
    cell->SetLetter(dragged);
    dragged->SetContainer(cell, true, letterDropDuration_);
    currentDraggedLetter_ = nullptr;
}

void RackLettersBuilder::DropOnBoard(LetterObject* letter, CellContainer* cell, int x, int y)
{
    TakeAsDragged(letter, "Dropped on board letter");
    LetterObject* dragged = currentDraggedLetter_;
    cell->SetLetter(dragged);
    dragged->SetLetterOnRack(false);
    dragged->SetPositionInBoard(x, y);
    dragged->SetContainer(cell, true, letterDropDuration_);
    if (ISoundManager* sound = SoundManager::Instance())
        sound->PlayLater(Sound::LetterOnBoard, Seconds(letterDropDuration_));
    currentDraggedLetter_ = nullptr;
    // The validation comes last, when the cell, the flag and the board position already tell where
    // the tile lies.
    gameboardController_->ValidateBoardLetters();
}

void RackLettersBuilder::ResetDraggedLetter()
{
    LetterObject* dragged = currentDraggedLetter_;
    if (!dragged)
        return;
    const std::array<int, 1> slot{dragged->IndexInRack()};
    // The claim must still stand during this call, or a tile taken from the rack would be passed
    // over as resting there. It goes to the first free slot: dragged from slot 5 while the letter
    // of slot 2 is on the board, it lands in slot 2, and that letter's slot becomes 5.
    FillFirstEmpty(slot);
    currentDraggedLetter_ = nullptr;
    // The new order is the game's, and survives a relaunch.
    gameboardController_->SaveGameState(false);
}

} // namespace Game::Runtime::Rack
