#pragma once

#include "engine/Impl/Ai/Solution.h"
#include "engine/Impl/Lexicon/LexiconData.h"
#include "platform/core/Random.h"

namespace Pelko::Impl::Engine::Ai {

/// Finds every move that a rack allows. Any number of threads may share it, and once warm it allocates nothing.
class SolutionFinder {
public:
    /// The data outlives the finder, and the finder its lists.
    explicit SolutionFinder(const LexiconData& data) : data_(data) {}

    /// The moves all of whose words have a level of at most `label`. One letter that makes a word both ways is listed
    /// for each direction. On an empty board all moves have one direction, drawn at random.
    SolutionList FindValidSolutions(const Board& board, const Rack& rack, std::uint8_t label,
                                    Platform::Random& random) const;

private:
    const LexiconData& data_;
    Utils::ArrayPool<Solution> lists_;
};

} // namespace Pelko::Impl::Engine::Ai
