/*
 * Unpacks a lexicon file and builds the word list and the graph from it, both for the same
 * charset. One reader passes through the counts and then the three tables, so they must be read in
 * the file's order. Spelling is checked here, repeated words and the graph's structure in the
 * constructors that take the tables.
 */
#include "engine/Impl/Lexicon/LexiconData.h"

#include "platform/core/BinaryStream.h"
#include "platform/core/Gzip.h"

namespace Pelko::Impl::Engine {
namespace {

/// About eight times the largest language.
constexpr std::size_t MaxFileSize = 64 << 20;

bool IsWord(CodedWord word, const Charset& charset)
{
    // Four bits can hold a length up to 15, so the range is tested before `FromFields`, which
    // asserts it. The comparison then rejects stray bits past the last letter: a word of two
    // letters may use only bits 0-9 and 60-63. Such bits would make one spelling compare as two
    // words.
    const int length = word.Length();
    if (length == 0 || length > CodedWord::MaxLength || word != CodedWord::FromFields(word.Bits(), length))
        return false;
    LetterMask letters = 0;
    for (int i = 0; i < length; ++i)
        letters |= word[i].Bit();
    return (letters & ~charset.LettersMask()) == 0;
}

Lexicon ReadWords(Platform::BinaryReader& file, std::size_t count, const Charset& charset)
{
    // A record is nine bytes without padding, so 1000 words take 9000 bytes and leave `file` at
    // the first node.
    Platform::BinaryReader reader(file.Take(count * (sizeof(CodedWord) + 1)));
    std::vector<CodedWord> words(count);
    std::vector<std::uint8_t> levels(count);
    for (std::size_t i = 0; i < count; ++i) {
        words[i] = CodedWord(reader.Read<std::uint64_t>());
        levels[i] = reader.Read<std::uint8_t>();
        if (!IsWord(words[i], charset))
            throw Platform::FormatException("The lexicon holds a word that its language cannot spell.");
    }
    return {std::move(words), std::move(levels)};
}

} // namespace

LexiconData LexiconData::FromFile(Platform::IFileSystem& files, const Platform::Path& path, Language language)
{
    return FromStream(files.Read(path), language);
}

LexiconData LexiconData::FromStream(Platform::ByteView stream, Language language)
{
    const Charset& charset = Charsets::FromLanguage(language);
    const Platform::Bytes bytes = Platform::Gunzip(stream, MaxFileSize);
    Platform::BinaryReader file(bytes);
    const std::size_t wordCount = file.ReadCount(MaxFileSize);
    const std::size_t nodeCount = file.ReadCount(MaxFileSize);
    const std::size_t arcCount = file.ReadCount(MaxFileSize);

    // Each table takes its bytes before it allocates, so a false count costs no memory.
    Engine::Lexicon lexicon = ReadWords(file, wordCount, charset);
    const auto nodes = file.ReadTable<EdgeInfo>(nodeCount);
    const auto arcs = file.ReadTable<EdgeIndex>(arcCount);
    return {std::move(lexicon), Engine::Gaddag(nodes, arcs, charset)};
}

} // namespace Pelko::Impl::Engine
