#pragma once

#include "engine/Impl/Lexicon/CodedWord.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Pelko::LexiconBuilder {

/// The two tables of the move-generation graph, laid out as in the lexicon file. Node 0 is the root.
struct GaddagTables {
    /// Bits 0-31: the letters that complete a path here; 32-39: the number of arcs; 40-63: the first of them.
    std::vector<std::uint64_t> Nodes;
    /// Bits 0-23: the node it leads to; 24-31: the letter, ascending within a node.
    std::vector<std::uint32_t> Arcs;
};

/// The smallest graph that holds each word once for every letter that it can be started from: the letters up to
/// there backwards, then the separator and the rest. A letter that only ends paths gets no arc.
GaddagTables BuildGaddag(std::span<const Impl::Engine::CodedWord> words);

} // namespace Pelko::LexiconBuilder
