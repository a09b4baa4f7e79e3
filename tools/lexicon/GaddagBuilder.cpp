#include "tools/lexicon/GaddagBuilder.h"

#include "platform/core/Exceptions.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace Pelko::LexiconBuilder {
namespace {

using Impl::Engine::CodedWord;
using Impl::Engine::Letter;

/// Five bits a letter from the top down, then zeros, so that paths sort alphabetically.
using PackedPath = std::uint64_t;

constexpr int IndexBits = 24;
constexpr std::uint32_t IndexMask = (1U << IndexBits) - 1;

constexpr int ShiftAt(int depth)
{
    return 64 - Letter::BitCount * (depth + 1);
}

constexpr std::uint32_t LetterAt(PackedPath path, int depth)
{
    return path >> ShiftAt(depth) & Letter::IndexMask;
}

std::vector<PackedPath> SortedPaths(std::span<const CodedWord> words)
{
    std::vector<PackedPath> paths;
    for (const CodedWord word : words) {
        const int length = word.Length();
        for (int turn = 1; turn <= length; ++turn) {
            PackedPath path = 0;
            int depth = 0;
            const auto append = [&](Letter letter) { path |= PackedPath{letter.Index()} << ShiftAt(depth++); };
            for (int i = turn - 1; i >= 0; --i)
                append(word[i]);
            if (turn < length)
                append(Letter::Anchor);
            for (int i = turn; i < length; ++i)
                append(word[i]);
            paths.push_back(path);
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

/// Makes the nodes from the leaves up, each distinct node once, which is what makes the graph minimal.
class NodeRegister {
public:
    /// The number of the node at which `paths`, alike in their first `depth` letters, part.
    std::uint32_t Add(std::span<const PackedPath> paths, int depth)
    {
        Node node(1, 0);
        for (std::size_t next = 0; next < paths.size();) {
            const std::uint32_t letter = LetterAt(paths[next], depth);
            if (LetterAt(paths[next], depth + 1) == 0) {
                node.front() |= 1U << letter;
                ++next;
                continue;
            }
            const std::size_t first = next;
            while (next < paths.size() && LetterAt(paths[next], depth) == letter)
                ++next;
            node.push_back(letter << IndexBits | Add(paths.subspan(first, next - first), depth + 1));
        }
        const auto [known, isNew] = numbers_.try_emplace(std::move(node), nodes_.size());
        if (isNew)
            nodes_.push_back(&known->first);
        return known->second;
    }

    /// Numbers the nodes backwards, as the root was made last.
    GaddagTables Tables() const
    {
        GaddagTables tables;
        const auto last = static_cast<std::uint32_t>(nodes_.size() - 1);
        for (auto at = nodes_.rbegin(); at != nodes_.rend(); ++at) {
            const Node& node = **at;
            const std::uint64_t arcRange = tables.Arcs.size() << 8 | (node.size() - 1);
            tables.Nodes.push_back(arcRange << 32 | node.front());
            for (const std::uint32_t arc : std::u32string_view(node).substr(1))
                tables.Arcs.push_back((arc & ~IndexMask) | (last - (arc & IndexMask)));
        }
        if (tables.Arcs.size() > IndexMask)
            throw Platform::ArgumentException("There are too many words for one lexicon file.");
        return tables;
    }

private:
    /// The completing letters, then the arcs. A string, because strings hash.
    using Node = std::u32string;

    std::unordered_map<Node, std::uint32_t> numbers_;
    std::vector<const Node*> nodes_;
};

} // namespace

GaddagTables BuildGaddag(std::span<const CodedWord> words)
{
    NodeRegister nodes;
    nodes.Add(SortedPaths(words), 0);
    return nodes.Tables();
}

} // namespace Pelko::LexiconBuilder
