/*
 * Walks the word graph from each anchor and records every word that the rack and the board's
 * letters form there. `WalkFrom` sets the members that stay fixed for one anchor, and the
 * recursive steps read them. What changes per step is passed by value in `Progress`, so returning
 * undoes it; the rack counts are shared and must be restored by hand. Words are held as bit fields
 * in reverse order, which `Record` cuts out of the line.
 */
#include "engine/Impl/Ai/SolutionsGenerator.h"

namespace Pelko::Impl::Engine::Ai {

SolutionsGenerator::SolutionsGenerator(const LexiconData& data, const Rack& rack, std::uint8_t label,
                                       std::vector<Solution>& solutions)
    : data_(data), rack_(rack), label_(label), solutions_(solutions)
{}

void SolutionsGenerator::Generate(const Board& board)
{
    const BoardLines lines(data_, board, rack_.Letters(), label_);

    // Turns the columns' anchors round so that they can be visited row by row. Anchors at rows 0
    // and 5 of column 3 set bit 3 in entries 0 and 5.
    std::array<unsigned, BoardSize> columnAnchorsByRow{};
    for (int x = 0; x < BoardSize; ++x)
        for (unsigned rest = lines.Get(Direction::Vertical, x).Anchors(); rest != 0; rest &= rest - 1)
            columnAnchorsByRow[std::countr_zero(rest)] |= 1U << x;

    for (int y = 0; y < BoardSize; ++y) {
        const Line& row = lines.Get(Direction::Horizontal, y);
        const unsigned rowAnchors = row.Anchors();
        for (unsigned rest = rowAnchors | columnAnchorsByRow[y]; rest != 0; rest &= rest - 1) {
            const int x = std::countr_zero(rest);
            if (rowAnchors >> x & 1)
                WalkFrom(row, Direction::Horizontal, Position::At(x, y));
            if (columnAnchorsByRow[y] >> x & 1)
                WalkFrom(lines.Get(Direction::Vertical, x), Direction::Vertical, Position::At(x, y));
        }
    }
}

void SolutionsGenerator::WalkFrom(const Line& line, Direction direction, Position anchor)
{
    line_ = &line;
    direction_ = direction;
    lineIndex_ = anchor.Along(Across(direction));
    anchor_ = anchor.Along(direction);
    // For an anchor on the last cell this reads one entry past the board, so the cross sets must
    // reach that far.
    afterAnchor_ = line.CrossSets[anchor_ + 1];
    const int start = line.RunStartBefore(anchor_);
    leftLimit_ = line.LeftLimit(start);

    const Progress progress{line.ReversedLetters, rack_.Letters()};
    // An empty anchor gets the walk's first letter itself, so the walk starts at the root with
    // nothing spelled.
    if (!line.IsOccupied(anchor_))
        return LayBackwards(data_.Gaddag.RootEdge(), anchor_, progress);

    // An occupied anchor brings in its run from `start` on, which every word here must contain. If
    // the graph can't follow those letters, the anchor yields nothing.
    const Edge* edge = data_.Gaddag.FollowBackwards(line.WordAt(start, anchor_ + 1));
    if (!edge)
        return;
    // Words with letters before the run are found first, then those that begin with it. Swapping
    // the two would change the order on which ties depend.
    if (start > leftLimit_)
        LayBackwards(*edge, start - 1, progress);
    if (const Edge* turned = Turn(*edge, progress.Left)) {
        wordStart_ = start;
        LayForwards(*turned, anchor_ + 1, progress);
    }
}

void SolutionsGenerator::LayBackwards(const Edge& edge, int cell, Progress progress)
{
    const LetterMask playable = progress.Left & line_->CrossSets[cell];
    // Zero at the left limit, so no letter is offered to a cell beyond it.
    const LetterMask before = cell > leftLimit_ ? line_->CrossSets[cell - 1] : 0;
    for (LetterMask rest = playable & edge.Children; rest != 0; rest &= rest - 1) {
        const Letter letter = Letter::FirstOf(rest);
        // The letter is merged with OR, so the cell's field must still be zero. With one copy of
        // the letter on the rack it is gone from `Left`; with two it stays.
        const Progress next{progress.Letters | Line::ReversedField(letter, cell), rack_.Without(progress.Left, letter)};
        if (edge.IsValidLetter(letter))
            Record(next.Letters, cell, anchor_);

        const Edge& child = data_.Gaddag.Child(edge, letter.Bit());
        // The counts must match `next.Left` during both walks below. `PutBack` restores them
        // before the loop tries another letter.
        rack_.Take(letter);
        if (child.Takes(next.Left & before))
            LayBackwards(child, cell - 1, next);
        // Makes `cell` the word's first and goes on after the anchor. `wordStart_` is set right
        // before each forward walk, because the backward walk above may have overwritten it.
        if (const Edge* turned = Turn(child, next.Left)) {
            wordStart_ = cell;
            LayForwards(*turned, anchor_ + 1, next);
        }
        rack_.PutBack(letter);
    }
    // These letters end a word but lead no further. Letters with an arc are masked out because the
    // loop has already recorded their words.
    RecordEach(playable & edge.ValidLetters & ~edge.Children, cell, progress.Letters, cell, anchor_);
}

void SolutionsGenerator::LayForwards(const Edge& edge, int cell, Progress progress)
{
    // A word can't stop right before letters on the board, so a run in the next cell has to be
    // spelled as part of it.
    if (line_->IsOccupied(cell + 1))
        return LayBeforeRun(edge, cell, progress);

    const LetterMask playable = progress.Left & line_->CrossSets[cell];
    const LetterMask after = line_->CrossSets[cell + 1];
    for (LetterMask rest = playable & edge.Children; rest != 0; rest &= rest - 1) {
        const Letter letter = Letter::FirstOf(rest);
        const Progress next{progress.Letters | Line::ReversedField(letter, cell), rack_.Without(progress.Left, letter)};
        if (edge.IsValidLetter(letter))
            Record(next.Letters, wordStart_, cell);

        if (const Edge& child = data_.Gaddag.Child(edge, letter.Bit()); child.Takes(next.Left & after)) {
            rack_.Take(letter);
            LayForwards(child, cell + 1, next);
            rack_.PutBack(letter);
        }
    }
    RecordEach(playable & edge.ValidLetters & ~edge.Children, cell, progress.Letters, wordStart_, cell);
}

void SolutionsGenerator::LayBeforeRun(const Edge& edge, int cell, Progress progress)
{
    // With `cell` 3 and a run on cells 4 to 6, the limit is 7 and `last` is 6. The inner loop
    // follows cells 4 and 5; the letter on 6 is treated apart, as a word may end there without an
    // arc going on.
    const int last = line_->RunLimitAfter(cell) - 1;
    const Letter lastLetter = line_->LetterAt(last);
    for (LetterMask rest = progress.Left & line_->CrossSets[cell] & edge.Children; rest != 0; rest &= rest - 1) {
        const Letter letter = Letter::FirstOf(rest);
        const Edge* inRun = &data_.Gaddag.Child(edge, letter.Bit());
        for (int i = cell + 1; i < last && inRun; ++i)
            inRun = data_.Gaddag.GetEdge(*inRun, line_->LetterAt(i));
        if (!inRun || !inRun->Takes(lastLetter.Bit()))
            continue;

        const Progress next{progress.Letters | Line::ReversedField(letter, cell), rack_.Without(progress.Left, letter)};
        if (inRun->IsValidLetter(lastLetter))
            Record(next.Letters, wordStart_, last);

        const Edge* pastRun = data_.Gaddag.GetEdge(*inRun, lastLetter);
        // The cell after the run is empty or off the board, so the walk goes on only if some
        // remaining letter fits there.
        if (pastRun && pastRun->Takes(next.Left & line_->CrossSets[last + 1])) {
            rack_.Take(letter);
            LayForwards(*pastRun, last + 1, next);
            rack_.PutBack(letter);
        }
    }
}

inline const Edge* SolutionsGenerator::Turn(const Edge& edge, LetterMask left) const
{
    const Edge* turned = data_.Gaddag.GetEdge(edge, Letter::Anchor);
    // Also null when no letter fits after the anchor. That loses no word, since words ending on
    // the anchor are recorded without turning.
    return turned && turned->Takes(left & afterAnchor_) ? turned : nullptr;
}

inline void SolutionsGenerator::RecordEach(LetterMask letters, int cell, std::uint64_t line, int first, int last)
{
    for (; letters != 0; letters &= letters - 1)
        Record(line | Line::ReversedField(Letter::FirstOf(letters), cell), first, last);
}

void SolutionsGenerator::Record(std::uint64_t line, int first, int last)
{
    // Shifts out the fields after `last`: on nine cells, a word on cells 3 to 6 drops two fields
    // and has length 4.
    const auto letters = CodedWord::FromFields(line >> Letter::BitCount * (BoardSize - 1 - last), last - first + 1);
    // The walk has already shown that the word exists, so the lexicon is asked only when a level
    // limits the choice. It wants the letters in reading order, hence `Reverse`.
    if (label_ == Lexicon::EveryLevel || data_.Lexicon.Contains(letters.Reverse(), label_))
        solutions_.push_back({Position::OnLine(direction_, lineIndex_, last), direction_, letters});
}

} // namespace Pelko::Impl::Engine::Ai
