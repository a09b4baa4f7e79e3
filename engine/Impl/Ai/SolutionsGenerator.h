#pragma once

#include "engine/Impl/Ai/BoardLines.h"
#include "engine/Impl/Ai/RackCounts.h"
#include "engine/Impl/Ai/Solution.h"

namespace Pelko::Impl::Engine::Ai {

/// Finds the moves on a board with letters.
///
/// From each anchor it walks the graph: backwards to the word's first letter, through the separator, then forwards
/// from the cell after the anchor. The anchors go in row order, a cell's row before its column. At each cell the
/// letters with an arc go first, in ascending order, then those that only end a word. Selectors break ties by this
/// order.
class SolutionsGenerator {
public:
    SolutionsGenerator(const LexiconData& data, const Rack& rack, std::uint8_t label, std::vector<Solution>& solutions);

    void Generate(const Board& board);

private:
    /// What a walk has done so far.
    struct Progress {
        /// The line's `ReversedLetters`, with the letters laid.
        std::uint64_t Letters;

        /// The letters still on the rack.
        LetterMask Left;
    };

    void WalkFrom(const Line& line, Direction direction, Position anchor);

    // Each lays every possible letter on an empty cell, and goes on from there.
    void LayBackwards(const Edge& edge, int cell, Progress progress);
    void LayForwards(const Edge& edge, int cell, Progress progress);
    void LayBeforeRun(const Edge& edge, int cell, Progress progress);

    /// Where the walk goes on after the anchor; null if no letter of `left` can be laid there.
    const Edge* Turn(const Edge& edge, LetterMask left) const;

    void RecordEach(LetterMask letters, int cell, std::uint64_t line, int first, int last);
    void Record(std::uint64_t line, int first, int last);

    const LexiconData& data_;
    RackCounts rack_;
    std::uint8_t label_;
    std::vector<Solution>& solutions_;

    // The walk under way.
    const Line* line_ = nullptr;
    Direction direction_ = Direction::Horizontal;
    int lineIndex_ = 0;
    int anchor_ = 0;
    int leftLimit_ = 0;
    LetterMask afterAnchor_ = 0; ///< The cross set of the cell after the anchor.
    int wordStart_ = 0;          ///< Known once the walk has turned.
};

} // namespace Pelko::Impl::Engine::Ai
