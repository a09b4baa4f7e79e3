/*
 * Makes and reads the gzipped data files of a language: the lexicon with its word graph, and the
 * letter set of a bag. Words are sorted, rid of repeats and encoded before `BuildGaddag` makes the
 * graph from them. The values are written one after another without names, so the order and the
 * widths of the writes are the format, and a reader must follow both.
 */
#include "tools/lexicon/DataFiles.h"

#include "engine/Impl/Lexicon/LexiconData.h"
#include "platform/core/BinaryStream.h"
#include "platform/core/Gzip.h"
#include "tools/lexicon/GaddagBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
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
    // `cmp_less` and `cmp_greater` compare by value even if one side is signed and the other is
    // not.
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

std::optional<LeveledWord> ParseWordLine(std::string_view line)
{
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
        return std::nullopt;
    LeveledWord word{std::string(line.substr(0, tab))};
    const char* end = line.data() + line.size();
    // The level must reach to the end of the line: "CAT", a tab and "3" is read, while "3x" stops
    // early and gives nothing, as does a number too large for `Level`. The word itself is not
    // checked here; `Encode` does that when a file is made.
    const auto [stop, error] = std::from_chars(line.data() + tab + 1, end, word.Level);
    return error == std::errc() && stop == end ? std::optional(word) : std::nullopt;
}

} // namespace

Platform::Bytes MakeLexiconFile(Language language, const std::vector<LeveledWord>& words)
{
    std::vector<LeveledWord> sorted = words;
    std::ranges::sort(sorted);
    // `unique` keeps the first of equal words, and the sort has put the lowest level there: CAT
    // with 5 and CAT with 2 leave CAT with 2.
    sorted.erase(std::ranges::unique(sorted, {}, &LeveledWord::Word).begin(), sorted.end());

    std::vector<CodedWord> codes;
    codes.reserve(sorted.size());
    for (const LeveledWord& word : sorted)
        codes.push_back(Encode(word.Word, language));
    const GaddagTables graph = BuildGaddag(codes);

    Platform::BinaryWriter file;
    // The three counts come first, as they tell where each of the tables behind them ends.
    for (const std::size_t count : {codes.size(), graph.Nodes.size(), graph.Arcs.size()})
        file.Write<std::uint32_t>(count);
    // `codes` was filled in the order of `sorted`, so one index gives a word's code and its level.
    // Neither may be reordered alone.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        file.Write<std::uint64_t>(codes[i].Bits());
        file.Write<std::uint8_t>(sorted[i].Level);
    }
    for (const std::uint64_t node : graph.Nodes)
        file.Write<std::uint64_t>(node);
    for (const std::uint32_t arc : graph.Arcs)
        file.Write<std::uint32_t>(arc);
    return Platform::Gzip(file.Written());
}

Platform::Bytes MakeLetterSetFile(Language language, const Bag& bag)
{
    Platform::BinaryWriter file;
    file.Write<std::uint32_t>(bag.Tiles.size());
    for (const auto& [letter, count] : bag.Tiles) {
        file.Write<std::uint8_t>(Encode(letter, language).Index());
        file.Write<std::uint8_t>(count);
    }
    std::uint32_t rareLetters = 0;
    // Each rare letter sets its own bit, so neither their order nor a repeat changes the mask.
    for (const char16_t letter : bag.RareLetters)
        rareLetters |= Encode(letter, language).Bit();
    file.Write<std::uint32_t>(rareLetters);
    return Platform::Gzip(file.Written());
}

std::vector<LeveledWord> ReadLexiconFile(Language language, const Platform::Path& path)
{
    Platform::DiskFileSystem files;
    const LexiconData data = LexiconData::FromFile(files, path, language);
    std::vector<LeveledWord> words;
    // The level can be taken without a check, since each word comes from the very lexicon that is
    // asked.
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
        // The last line may have no newline: 5 characters would then ask for 6 to be removed, and
        // removing more than the view holds is undefined.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        // Accepts lines that end with a carriage return and a newline.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // Empty lines are skipped but counted, so the number in an error is the line's place in
        // the text.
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
