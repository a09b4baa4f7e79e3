/*
 * Works out which rack letters lie on the board, has the service validate them, and shows the
 * answer through the button, help text, outlines, word gauge and score tooltip.
 * `ValidatePendingLetters` drives this: it clears the old outlines, collects the letters in board
 * order, awaits the verdict and passes it to `SetValidatedPendingResult`. `highlightedLetters_`
 * remembers the outlined cells between calls, so the next reset can undo them. The remaining
 * methods set the controls for a turn and supply letter order, star counts and the vortex origin
 * for the move animations.
 */
#include "game/Runtime/PendingMoveFeedback.h"

#include "game/Runtime/BoardTexts.h"
#include "game/Runtime/DrawnBoard.h"
#include "game/Runtime/GridAnimation.h"
#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Runtime/Rack/LetterObject.h"
#include "game/Runtime/Rack/RackLettersBuilder.h"
#include "game/Runtime/RewardedHelps.h"
#include "game/Runtime/TurnWidgets.h"
#include "game/UserData/UserDataHelper.h"
#include "platform/core/Log.h"

namespace Game::Runtime {

using namespace Platform;
using namespace Pelko::Engine;
using Status = ValidateResponse::Status;

// False means that the rack isn't full and nothing was collected; true with an empty list means
// that no letter is on the board. Results are appended, so callers pass an empty vector.
bool PendingMoveFeedback::GetPendingLetters(std::vector<PendingLetter>& pendingLetters, bool sortByBoard) const
{
    Rack::RackLettersBuilder& rack = *c_.rackBuilder_;
    if (!rack.IsFull())
        return false;
    for (int slot = 0; slot < Rack::RackLettersBuilder::MaxLetters; ++slot) {
        // The views are used without a null check, which relies on the full rack tested above.
        const Rack::LetterObject* letter = rack.GetLetter(slot);
        if (letter->IsOnRack())
            continue;
        // A letter being dragged is neither on the rack nor laid down, so it doesn't count as
        // pending.
        if (rack.CurrentDraggedLetter() && rack.CurrentDraggedLetter()->IndexInRack() == slot)
            continue;
        const auto [x, y] = letter->PositionInBoard();
        pendingLetters.emplace_back(x, y, slot);
    }
    if (sortByBoard)
        std::ranges::sort(pendingLetters, {}, [](PendingLetter letter) { return letter.Y() * 256 + letter.X(); });
    return true;
}

Task<> PendingMoveFeedback::ValidatePendingLetters()
{
    ResetHighlightedCells();
    std::vector<PendingLetter> pendingLetters;
    if (!GetPendingLetters(pendingLetters, true) || !c_.currentGame_ || !c_.service_) {
        c_.helps_->ResetWordGauge();
        co_return;
    }
    TurnWidgets& widgets = *c_.widgets_;
    // With nothing laid, the button offers a pass, and is usable only on the player's turn.
    if (pendingLetters.empty()) {
        widgets.SetPlayInteractable(c_.IsPlayerTurn());
        widgets.SetPlayText(Localize(BoardTexts::Pass));
        widgets.SetBringBack(false);
        ResetHelpText();
        ResetGridInfoTooltip();
        c_.helps_->ResetWordGauge();
        co_return;
    }

    ValidateResponse response;
    std::uint8_t quintile = 0;
    // The quintile is asked for when the gauge is active and a score distribution is present.
    // Otherwise plain validation runs and the gauge is updated with 0.
    if (UserDataHelper::WordGaugeActivated() && c_.helps_->ScoresDistribution()) {
        QuintileResponse answer = co_await c_.service_->ValidateWithQuintile(*c_.currentGame_, pendingLetters,
                                                                             *c_.helps_->ScoresDistribution());
        response = std::move(answer.Validation);
        quintile = answer.Quintile;
    } else {
        response = co_await c_.service_->Validate(*c_.currentGame_, pendingLetters);
    }
    c_.helps_->UpdateWordGauge(quintile);

    // Only `Ok` sets this. The ordinary refusals explain themselves in the help text and still
    // reach `SetValidatedPendingResult`, so the letters can be brought back.
    bool valid = false;
    switch (response.Result) {
    case Status::Ok:
        widgets.SetHelpText(LocalizeCount(BoardTexts::WordScore, response.Points.Gained));
        valid = true;
        break;
    case Status::WordTooSmall: widgets.SetHelpText(Localize(BoardTexts::PlaceAtLeastTwoLetters)); break;
    case Status::NoStartCell: widgets.SetHelpText(Localize(BoardTexts::PlaceALetterAtTheCenter)); break;
    case Status::NotAdjoining:
    case Status::EmptySpace: widgets.SetHelpText(Localize(BoardTexts::InvalidPlacement)); break;
    case Status::DifferentDirection: widgets.SetHelpText(Localize(BoardTexts::InvalidAlignment)); break;
    case Status::WordNotFound:
        widgets.SetHelpText(
            Localize(BoardTexts::InvalidWord, QString::fromStdString(response.UnknownWord.value_or(""))));
        break;
    // These results are logged as errors and end the method here, so the button and the bring-back
    // control keep their previous state.
    case Status::NoLetter:
    case Status::InvalidLetters:
    case Status::CellNotFree:
        Log::Exception(InvalidOperationException(
            Format("GameboardController.ValidatePendingLetters was called and landed in case {0} which is undefined "
                   "behaviour",
                   response.Result == Status::NoLetter         ? "NoLetter"
                   : response.Result == Status::InvalidLetters ? "InvalidLetters"
                                                               : "CellNotFree")));
        co_return;
    default: throw ArgumentOutOfRangeException("Result");
    }
    SetValidatedPendingResult(valid, pendingLetters, response);
}

void PendingMoveFeedback::SetValidatedPendingResult(bool valid, std::span<const PendingLetter> pendingLetters,
                                                    const ValidateResponse& response)
{
    TurnWidgets& widgets = *c_.widgets_;
    // A valid move is outlined and scored even outside the player's turn, but the button stays
    // disabled then.
    widgets.SetPlayInteractable(valid && c_.IsPlayerTurn());
    widgets.SetPlayText(Localize(BoardTexts::Play));
    widgets.SetBringBack(true);
    if (valid)
        HighlightCells(pendingLetters, {response.Points.Gained, response.Points.Stolen});
    else
        ResetGridInfoTooltip();
}

// Outlines the placed letters and the runs of letters touching them. The list must not be empty
// and must be in board order, since its two ends give the direction and the last letter. A single
// letter counts as horizontal and as last, so it is searched in all four directions.
void PendingMoveFeedback::HighlightCells(std::span<const PendingLetter> pendingLetters, std::pair<int, int> points)
{
    const PendingLetter first = pendingLetters.front();
    const PendingLetter last = pendingLetters.back();
    const bool horizontal = first.Y() == last.Y();
    const int width = Rack::BoardLettersBuilder::Width;
    const int height = Rack::BoardLettersBuilder::Height;
    for (const PendingLetter letter : pendingLetters) {
        const int x = letter.X();
        const int y = letter.Y();
        const bool isLast = letter == last;
        highlightedLetters_.push_back({x, y});
        if (Rack::LetterObject* view = c_.boardBuilder_->GetCell(x, y)->Letter())
            view->EnableOutline(true);
        for (int i = x - 1; i >= 0 && CheckCellForHighlight(i, y); --i) {
        }
        // In a horizontal word the cells to the right of a letter are reached by the next letter's
        // search to the left, so only the last one looks right. With letters laid at columns 3 and
        // 6, the search from 6 takes 5 and 4 and stops at 3, which is already listed. The downward
        // search below follows the same rule for vertical words.
        if (!horizontal || isLast)
            for (int i = x + 1; i < width && CheckCellForHighlight(i, y); ++i) {
            }
        for (int j = y - 1; j >= 0 && CheckCellForHighlight(x, j); --j) {
        }
        if (horizontal || isLast)
            for (int j = y + 1; j < height && CheckCellForHighlight(x, j); ++j) {
            }
    }
    SetGridInfoTooltip({last.X(), last.Y()}, points);
}

bool PendingMoveFeedback::CheckCellForHighlight(int x, int y)
{
    Rack::LetterObject* view = c_.boardBuilder_->GetCell(x, y)->Letter();
    // False ends the caller's search, either at a gap or at a cell that is already outlined.
    // Otherwise the cell is recorded and outlined as part of the test itself.
    if (!view || std::ranges::count(highlightedLetters_, CellPosition{x, y}) > 0)
        return false;
    highlightedLetters_.push_back({x, y});
    view->EnableOutline(true);
    return true;
}

void PendingMoveFeedback::ResetHighlightedCells()
{
    for (const CellPosition cell : highlightedLetters_)
        if (Rack::LetterObject* view = c_.boardBuilder_->GetCell(cell.X, cell.Y)->Letter())
            view->EnableOutline(false);
    highlightedLetters_.clear();
}

void PendingMoveFeedback::SetGridInfoTooltip(CellPosition lastLetter, std::pair<int, int> points)
{
    const auto [gained, taken] = points;
    // True for a last letter in either of the two rightmost columns.
    const bool mirrored = lastLetter.X >= Rack::BoardLettersBuilder::Width - 2;
    // Adds the gain to player One's current points, whoever's turn it is. Without a game there is
    // no victory to announce.
    const bool victory =
        c_.currentGame_ && static_cast<int>(c_.currentGame_->Score(PlayerIndex::One).Points) + gained >= WinningPoints;
    // The badges keep clear of the face of every letter on the board, and above all of those being laid.
    GridLetterInfosExposer& tooltip = c_.widgets_->GridLetterInfos();
    std::vector<BoardTile> tiles;
    for (int y = 0; y < Rack::BoardLettersBuilder::Height; ++y)
        for (int x = 0; x < Rack::BoardLettersBuilder::Width; ++x)
            if (const Rack::CellContainer* cell = c_.boardBuilder_->GetCell(x, y); const auto* view = cell->Letter())
                if (const QRectF face = DrawnBoard::PaintedFaceAtRest(*view, *cell, tooltip.parentItem());
                    !face.isEmpty())
                    tiles.push_back({face, view->IsPendingLetter()});
    tooltip.Show(*c_.boardBuilder_->GetCell(lastLetter.X, lastLetter.Y), mirrored, victory, gained, taken, tiles);
}

void PendingMoveFeedback::ResetGridInfoTooltip()
{
    c_.widgets_->GridLetterInfos().Hide();
}

// Merges placed letters, marked true, with letters that changed owner, marked false, into one list
// sorted by row and column. Placed letters are found by rack slot, so this has to run before the
// rack releases them. The changed views must not be null, because the sort reads their positions.
void PendingMoveFeedback::GetUpdatedLetters(std::span<const PendingLetter> pendingLetters,
                                            const std::vector<Rack::LetterObject*>& changedLetters,
                                            std::vector<UpdatedLetter>& updatedLetters) const
{
    for (const PendingLetter letter : pendingLetters)
        if (Rack::LetterObject* view = c_.rackBuilder_->GetLetter(letter.RackIndex()))
            updatedLetters.emplace_back(true, view);
    for (Rack::LetterObject* view : changedLetters)
        updatedLetters.emplace_back(false, view);
    std::ranges::stable_sort(updatedLetters, {}, [](const UpdatedLetter& entry) {
        const auto [x, y] = entry.second->PositionInBoard();
        return y * 256 + x;
    });
}

// Counts by position alone. Cell (6, 2) qualifies, being 2 columns and 2 rows from the centre,
// while the centre (4, 4) doesn't.
int PendingMoveFeedback::GetPendingLettersStarsCount(std::span<const PendingLetter> pendingLetters)
{
    return static_cast<int>(std::ranges::count_if(
        pendingLetters, [](PendingLetter letter) { return GameboardHelper::IsStarCell(letter.X(), letter.Y()); }));
}

PendingMoveFeedback::CellPosition PendingMoveFeedback::GetVortexOrigin(std::span<const PendingLetter> playedLetters)
{
    // The same limit serves both axes, so the corner test relies on a square board. The first
    // played letter in a corner wins, and without one the default cell is used.
    constexpr int last = Rack::BoardLettersBuilder::Width - 1;
    for (const PendingLetter letter : playedLetters) {
        const bool left = letter.X() == 0;
        const bool right = letter.X() == last;
        const bool top = letter.Y() == 0;
        const bool bottom = letter.Y() == last;
        if ((left || right) && (top || bottom))
            return {letter.X(), letter.Y()};
    }
    return GameboardController::DefaultVortexCell;
}

void PendingMoveFeedback::SwitchPlayer()
{
    // The index changes first, because the button and help texts set next depend on whose turn it
    // is.
    c_.SetPlayerIndex(c_.playerIndex_ == PlayerIndex::One ? PlayerIndex::Two : PlayerIndex::One);
    UpdateStartOfTurnFeedback();
}

void PendingMoveFeedback::UpdateStartOfTurnFeedback()
{
    const bool isPlayer = c_.IsPlayerTurn();
    c_.widgets_->SetPlayInteractable(isPlayer);
    c_.widgets_->SetPlayText(Localize(isPlayer ? BoardTexts::Pass : BoardTexts::Wait));
    ResetHelpText();
}

void PendingMoveFeedback::ResetHelpText()
{
    c_.widgets_->SetHelpText(Localize(c_.IsPlayerTurn() ? BoardTexts::YourTurn : BoardTexts::AiTurn));
}

// Enables the button without asking whose turn it is; `ShuffleOrBringBackLetters` corrects that
// afterwards with `UpdateStartOfTurnFeedback`.
void PendingMoveFeedback::ResetTurnControls()
{
    c_.widgets_->SetPlayInteractable(true);
    c_.widgets_->SetPlayText(Localize(BoardTexts::Pass));
    c_.widgets_->SetBringBack(false);
    ResetHelpText();
}

} // namespace Game::Runtime
