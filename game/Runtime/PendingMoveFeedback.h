#pragma once

#include "game/Runtime/GameboardController.h"

namespace Game::Runtime {

/// What the board shows of the pending move while the player builds it: the play button and the help line, the
/// outlines of the words formed, the score tooltip and the word gauge's band. Also the small board reckonings that the
/// move and rewind choreographies share.
class PendingMoveFeedback {
public:
    using PendingLetter = Pelko::Engine::PendingLetter;
    using CellPosition = GameboardController::CellPosition;
    using UpdatedLetter = std::pair<bool, Rack::LetterObject*>;

    explicit PendingMoveFeedback(GameboardController& controller) : c_(controller) {}

    /// The rack's letters that lie on the board; false, and nothing, while the rack does not hold its seven views.
    bool GetPendingLetters(std::vector<PendingLetter>& pendingLetters, bool sortByBoard) const;
    Platform::Task<> ValidatePendingLetters();

    void HighlightCells(std::span<const PendingLetter> pendingLetters, std::pair<int, int> points);
    void ResetHighlightedCells();
    void SetGridInfoTooltip(CellPosition lastLetter, std::pair<int, int> points);
    void ResetGridInfoTooltip();

    /// The placed letters, then the stolen ones, in board order.
    void GetUpdatedLetters(std::span<const PendingLetter> pendingLetters,
                           const std::vector<Rack::LetterObject*>& changedLetters,
                           std::vector<UpdatedLetter>& updatedLetters) const;
    static int GetPendingLettersStarsCount(std::span<const PendingLetter> pendingLetters);
    /// The corner of the first played letter on one, else the centre.
    static CellPosition GetVortexOrigin(std::span<const PendingLetter> playedLetters);

    void SwitchPlayer();
    void UpdateStartOfTurnFeedback();
    void ResetHelpText();
    /// The controls of a turn that has nothing pending.
    void ResetTurnControls();

private:
    void SetValidatedPendingResult(bool valid, std::span<const PendingLetter> pendingLetters,
                                   const Pelko::Engine::ValidateResponse& response);
    bool CheckCellForHighlight(int x, int y);

    GameboardController& c_;
    std::vector<CellPosition> highlightedLetters_;
};

} // namespace Game::Runtime
