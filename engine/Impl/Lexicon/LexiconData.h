#pragma once

#include "engine/Impl/Lexicon/Gaddag.h"
#include "engine/Impl/Lexicon/Lexicon.h"
#include "platform/core/FileSystem.h"

namespace Pelko::Impl::Engine {

/// The words of a language and their graph. Read-only, so any number of threads may share it.
///
/// Its file is a gzip stream of: the numbers of words, nodes and arcs (int32 each); the words (a `CodedWord` and a
/// level byte each); the nodes (`EdgeInfo`); the arcs (`EdgeIndex`).
struct LexiconData {
    Engine::Lexicon Lexicon;
    Engine::Gaddag Gaddag;

    /// A damaged file, or one with letters that the language lacks, is a `FormatException`.
    static LexiconData FromFile(Platform::IFileSystem& files, const Platform::Path& path, Language language);
    static LexiconData FromStream(Platform::ByteView stream, Language language);
};

} // namespace Pelko::Impl::Engine
