#pragma once

#include "engine/Impl/Letters/Charset.h"
#include "platform/core/FileSystem.h"

#include <vector>

namespace Pelko::Impl::Engine {

/// The tiles of a full bag.
///
/// Its file is a gzip stream of: the number of entries (int32); a letter index and a tile count for each (one byte
/// apiece); the mask of the rare letters (uint32).
struct LetterSet {
    /// The most that a bag holds.
    static constexpr std::size_t MaxTiles = 256;

    struct Entry {
        RichLetter Letter;
        std::uint8_t Count = 0;
    };

    std::vector<Entry> Letters;
    LetterMask RareLetters = 0;

    /// A damaged file is a `FormatException`.
    static LetterSet FromFile(Platform::IFileSystem& files, const Platform::Path& path, Language language);
    static LetterSet FromStream(Platform::ByteView stream, Language language);
};

} // namespace Pelko::Impl::Engine
