#include "tools/lexicon/DataFiles.h"

#include "engine/Impl/Lexicon/LexiconData.h"
#include "platform/core/Gzip.h"
#include "tools/lexicon/GaddagBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <concepts>
#include <utility>

namespace Pelko::LexiconBuilder {
namespace {

using Impl::Engine::Charset;
using Impl::Engine::CodedWord;
using Impl::Engine::Letter;
using Impl::Engine::LexiconData;
namespace Charsets = Impl::Engine::Charsets;

CodedWord Encode(const std::string& word, Language language)
{
    const std::optional<CodedWord> code = CodedWord::Parse(word, Charsets::FromLanguage(language));
    if (!code || std::cmp_less(code->Length(), ShortestWord) || std::cmp_greater(code->Length(), LongestWord))
        throw Platform::FormatException(fmt::format("'{}' is not {} to {} capitals of the {} alphabet.", word,
                                                    ShortestWord, LongestWord, ToString(language)));
    return *code;
}

Letter Encode(char16_t letter, Language language)
{
    const Charset& charset = Charsets::FromLanguage(language);
    if (!charset.Contains(letter))
        throw Platform::FormatException(
            fmt::format("'{}' is not a capital of the {} alphabet.", Engine::ToUtf8(letter), ToString(language)));
    return charset.ToLetter(letter);
}

template <std::unsigned_integral T>
void AppendLittleEndian(Platform::Bytes& bytes, T value)
{
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

std::optional<LeveledWord> ParseWordLine(std::string_view line)
{
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
        return std::nullopt;
    LeveledWord word{std::string(line.substr(0, tab))};
    const char* end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(line.data() + tab + 1, end, word.Level);
    return error == std::errc() && stop == end ? std::optional(word) : std::nullopt;
}

} // namespace

Platform::Bytes MakeLexiconFile(Language language, const std::vector<LeveledWord>& words)
{
    std::vector<LeveledWord> sorted = words;
    std::ranges::sort(sorted);
    sorted.erase(std::ranges::unique(sorted, {}, &LeveledWord::Word).begin(), sorted.end());

    std::vector<CodedWord> codes;
    codes.reserve(sorted.size());
    for (const LeveledWord& word : sorted)
        codes.push_back(Encode(word.Word, language));
    const GaddagTables graph = BuildGaddag(codes);

    Platform::Bytes bytes;
    for (const std::size_t count : {codes.size(), graph.Nodes.size(), graph.Arcs.size()})
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < codes.size(); ++i) {
        AppendLittleEndian(bytes, codes[i].Bits());
        AppendLittleEndian(bytes, sorted[i].Level);
    }
    for (const std::uint64_t node : graph.Nodes)
        AppendLittleEndian(bytes, node);
    for (const std::uint32_t arc : graph.Arcs)
        AppendLittleEndian(bytes, arc);
    return Platform::Gzip(bytes);
}

Platform::Bytes MakeLetterSetFile(Language language, const Bag& bag)
{
    Platform::Bytes bytes;
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(bag.Tiles.size()));
    for (const auto& [letter, count] : bag.Tiles) {
        AppendLittleEndian(bytes, static_cast<std::uint8_t>(Encode(letter, language).Index()));
        AppendLittleEndian(bytes, count);
    }
    std::uint32_t rareLetters = 0;
    for (const char16_t letter : bag.RareLetters)
        rareLetters |= Encode(letter, language).Bit();
    AppendLittleEndian(bytes, rareLetters);
    return Platform::Gzip(bytes);
}

std::vector<LeveledWord> ReadLexiconFile(Language language, const Platform::Path& path)
{
    Platform::DiskFileSystem files;
    const LexiconData data = LexiconData::FromFile(files, path, language);
    std::vector<LeveledWord> words;
    for (const CodedWord word : data.Lexicon)
        words.push_back({word.Decode(Charsets::FromLanguage(language)), *data.Lexicon.LevelOf(word)});
    std::ranges::sort(words);
    return words;
}

std::vector<LeveledWord> ParseWordLines(std::string_view text)
{
    std::vector<LeveledWord> words;
    for (int number = 1; !text.empty(); ++number) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty())
            continue;
        std::optional<LeveledWord> word = ParseWordLine(line);
        if (!word)
            throw Platform::FormatException(fmt::format("Line {} is not a word, a tab and a level up to 255.", number));
        words.push_back(std::move(*word));
    }
    return words;
}

} // namespace Pelko::LexiconBuilder
