/*
 * Unpacks and decodes a bag's tiles, and checks each entry against the language's charset as it is
 * read. The reads must keep the file's order, because one reader consumes the bytes in sequence.
 */
#include "engine/Impl/Letters/LetterSet.h"

#include "platform/core/BinaryStream.h"
#include "platform/core/Gzip.h"

namespace Pelko::Impl::Engine {

LetterSet LetterSet::FromFile(Platform::IFileSystem& files, const Platform::Path& path, Language language)
{
    return FromStream(files.Read(path), language);
}

LetterSet LetterSet::FromStream(Platform::ByteView stream, Language language)
{
    constexpr std::size_t MaxFileSize = 4096;
    const Charset& charset = Charsets::FromLanguage(language);
    const Platform::Bytes bytes = Platform::Gunzip(stream, MaxFileSize);
    Platform::BinaryReader reader(bytes);

    LetterSet set;
    // An entry takes two bytes, so the unpacked size is a generous limit that stops a false count
    // before `resize` allocates for it: 26 entries fill 52 bytes.
    set.Letters.resize(reader.ReadCount(bytes.size()));
    std::size_t tiles = 0;
    for (Entry& entry : set.Letters) {
        const auto index = reader.Read<std::uint8_t>();
        if (!charset.IsLetterIndex(index))
            throw Platform::FormatException("The letter set holds a letter that its language lacks.");
        entry = {charset.ToRichLetter(Letter(index)), reader.Read<std::uint8_t>()};
        tiles += entry.Count;
    }
    if (tiles > MaxTiles)
        throw Platform::FormatException("The letter set holds more tiles than a bag.");
    set.RareLetters = reader.Read<std::uint32_t>();
    return set;
}

} // namespace Pelko::Impl::Engine
