#pragma once

#include "engine/Impl/Board/PendingLetter.h"

namespace Pelko::Impl::Engine::Ai {

/// How many of each letter a walk through the graph has left. The walk carries the set of those letters itself, so
/// that one AND finds the arcs worth trying; only a step that goes deeper touches the counts.
class RackCounts {
public:
    explicit RackCounts(const Rack& rack)
    {
        for (const RichLetter slot : rack) {
            if (slot == RichLetter::Null)
                continue;
            ++counts_[slot.Letter().Index()];
            letters_ |= slot.Letter().Bit();
        }
    }

    /// The letters of the whole rack.
    LetterMask Letters() const { return letters_; }

    /// What would remain of the letters `left` after laying one of them.
    LetterMask Without(LetterMask left, Letter letter) const
    {
        return counts_[letter.Index()] == 1 ? left ^ letter.Bit() : left;
    }

    void Take(Letter letter) { --counts_[letter.Index()]; }
    void PutBack(Letter letter) { ++counts_[letter.Index()]; }

private:
    std::array<int, Letter::IndexMask + 1> counts_{};
    LetterMask letters_ = 0;
};

} // namespace Pelko::Impl::Engine::Ai
