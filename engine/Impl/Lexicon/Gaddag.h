#pragma once

#include "engine/Impl/Lexicon/CodedWord.h"
#include "platform/core/BinaryStream.h"

#include <vector>

namespace Pelko::Impl::Engine {

/// A node as the file stores it.
struct EdgeInfo {
    LetterMask ValidLetters = 0;

    /// Bits 0-7: the number of its arcs; bits 8-31: the position of the first.
    std::uint32_t OffsetLength = 0;

    constexpr std::uint32_t Offset() const { return OffsetLength >> 8; }
    constexpr std::uint32_t Length() const { return OffsetLength & 0xFF; }
};

/// An arc as the file stores it. Bits 0-23: the node that it leads to; bits 24-31: its letter index.
struct EdgeIndex {
    std::uint32_t Bits = 0;

    constexpr std::uint32_t Index() const { return Bits & 0xFFFFFF; }
    constexpr std::uint32_t LetterIndex() const { return Bits >> 24; }
};

/// A node of the graph in memory.
struct Edge {
    /// The letters that have an arc.
    LetterMask Children = 0;

    /// The letters that complete a path from here. They need not have an arc.
    LetterMask ValidLetters = 0;
    std::uint32_t FirstChild = 0;

    constexpr bool IsValidLetter(Letter letter) const { return letter.IsIn(ValidLetters); }

    /// Whether one of `letters` leads on from here or completes a path.
    constexpr bool Takes(LetterMask letters) const { return ((Children | ValidLetters) & letters) != 0; }
};

/// The move-generation graph. For each word and each way to split it, it holds the path of the first part backwards,
/// the separator, and the rest forwards; with no rest there is no separator.
///
/// Each arc holds a copy of the node that it leads to, and its place among its siblings is the number of lower bits in
/// their parent's mask: a step is one population count and one read.
class Gaddag {
public:
    /// Node 0 is the root. Throws `FormatException` unless every range, target and letter is possible and each
    /// node's arcs ascend.
    Gaddag(Platform::RecordTable<EdgeInfo> nodes, Platform::RecordTable<EdgeIndex> arcs, const Charset& charset);

    const Edge& RootEdge() const { return root_; }

    /// The child by a letter, given as its bit, that is among the children of `edge`.
    const Edge& Child(const Edge& edge, LetterMask letterBit) const
    {
        assert(std::has_single_bit(letterBit) && (edge.Children & letterBit) != 0);
        return children_[edge.FirstChild + std::popcount(edge.Children & (letterBit - 1))];
    }

    /// The child by a letter, or null.
    const Edge* GetEdge(const Edge& edge, Letter letter) const
    {
        return letter.IsIn(edge.Children) ? &Child(edge, letter.Bit()) : nullptr;
    }

    /// The letters among `candidates` that make a word between `prefix` and `suffix`.
    LetterMask CrossSet(CodedWord prefix, CodedWord suffix, LetterMask candidates = ~LetterMask{0}) const;

    /// Where a word's letters lead from the root, last letter first; null if they lead nowhere.
    const Edge* FollowBackwards(CodedWord word) const
    {
        const Edge* edge = &root_;
        for (int i = word.Length() - 1; i >= 0 && edge; --i)
            edge = GetEdge(*edge, word[i]);
        return edge;
    }

private:
    Edge root_;
    std::vector<Edge> children_;
};

} // namespace Pelko::Impl::Engine
