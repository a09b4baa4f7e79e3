/*
 * Checks the stored graph once, while it builds the edges in memory, and then finds the letters
 * that fit a gap by walking them. The header's lookups index `children_` with no range test of
 * their own, so they rely on the checks made here.
 */
#include "engine/Impl/Lexicon/Gaddag.h"

#include "platform/core/Exceptions.h"

namespace Pelko::Impl::Engine {
namespace {

/// Apart from `Require`, so that its millions of calls are inlined.
[[noreturn, gnu::noinline]] void ThrowDamaged(const char* fault)
{
    throw Platform::FormatException(std::string("The lexicon's graph is damaged: ") + fault);
}

void Require(bool condition, const char* fault)
{
    if (!condition)
        ThrowDamaged(fault);
}

Edge ToEdge(EdgeInfo node, Platform::RecordTable<EdgeIndex> arcs, const Charset& charset)
{
    Require((node.ValidLetters & ~charset.LettersMask()) == 0, "a word ends in an unknown letter.");
    Require(node.Offset() + node.Length() <= arcs.Count(), "a node's arcs lie outside the table.");

    Edge edge{.ValidLetters = node.ValidLetters, .FirstChild = node.Offset()};
    // Strict ascent from the null index rules out the null letter and repeats, so the mask gets
    // one bit for each arc. `Child` depends on it: with arcs for 2, 5 and 9, letter 9 has two
    // lower bits and is found at `FirstChild` + 2.
    std::uint32_t previous = Letter::Null.Index();
    for (std::uint32_t i = 0; i < node.Length(); ++i) {
        const EdgeIndex arc = arcs[node.Offset() + i];
        Require(arc.LetterIndex() > previous && arc.LetterIndex() < charset.Length(),
                "a node's letters are unknown or out of order.");
        previous = arc.LetterIndex();
        edge.Children |= Letter(previous).Bit();
    }
    return edge;
}

} // namespace

Gaddag::Gaddag(Platform::RecordTable<EdgeInfo> nodes, Platform::RecordTable<EdgeIndex> arcs, const Charset& charset)
{
    Require(nodes.Count() > 0, "it has no root.");
    std::vector<Edge> edges;
    edges.reserve(nodes.Count());
    for (std::size_t i = 0; i < nodes.Count(); ++i)
        edges.push_back(ToEdge(nodes[i], arcs, charset));

    // An arc may lead to any node, so all are converted before the first is copied.
    root_ = edges.front();
    children_.reserve(arcs.Count());
    for (std::size_t i = 0; i < arcs.Count(); ++i) {
        const std::uint32_t target = arcs[i].Index();
        Require(target < edges.size(), "an arc leads to no node.");
        children_.push_back(edges[target]);
    }
}

LetterMask Gaddag::CrossSet(CodedWord prefix, CodedWord suffix, LetterMask candidates) const
{
    // Without a prefix, the gap is the word's first letter and ends a path that has no separator:
    // for _AT, that is T, A, gap.
    if (prefix == CodedWord::Empty) {
        const Edge* edge = FollowBackwards(suffix);
        return edge ? edge->ValidLetters & candidates : 0;
    }

    const Edge* gap = FollowBackwards(prefix);
    gap = gap ? GetEdge(*gap, Letter::Anchor) : nullptr;
    if (!gap)
        return 0;
    if (suffix == CodedWord::Empty)
        return gap->ValidLetters & candidates;

    LetterMask fitting = 0;
    const int last = suffix.Length() - 1;
    for (LetterMask rest = gap->Children & candidates; rest != 0; rest &= rest - 1) {
        const LetterMask bit = rest & -rest;
        // The last suffix letter needs no arc, so it is tested, not followed: for C_TS the path is
        // C, separator, gap, T, and S must complete it.
        const Edge* edge = &Child(*gap, bit);
        for (int i = 0; i < last && edge; ++i)
            edge = GetEdge(*edge, suffix[i]);
        if (edge && edge->IsValidLetter(suffix[last]))
            fitting |= bit;
    }
    return fitting;
}

} // namespace Pelko::Impl::Engine
