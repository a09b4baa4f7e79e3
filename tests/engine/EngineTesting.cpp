/*
 * Builds the objects that the engine tests work on: packaged data, small lexicons, boards, racks,
 * states and whole services. The packaged data is loaded on first use and then shared by
 * reference, while the other builders return fresh values. Words pass from UTF-8 to UTF-16 to
 * letters of a charset, and MakeState and MakeService are put together from the smaller builders.
 */
#include "EngineTesting.h"

#include "tools/lexicon/DataFiles.h"

#include <map>
#include <mutex>

namespace Testing {
namespace {

using Pelko::Engine::AllLanguages;

struct Packaged {
    Pelko::Engine::EngineConfiguration Configuration;
    std::map<Language, LetterSet> LetterSets;
    std::map<Language, LexiconData> Lexicons;
};

Packaged& ThePackaged()
{
    static Packaged packaged;
    static std::once_flag loaded;
    // Tests in several threads may ask at once; one loads while the others wait. If loading
    // throws, the flag stays unset, so the next call tries again and the caller sees the error.
    std::call_once(loaded, [] {
        Platform::DiskFileSystem files;
        const Platform::Path folder = Platform::FindPackagedDataFolder();
        packaged.Configuration = Pelko::Engine::EngineConfiguration::Load(files, folder);
        // Both maps get an entry for each language in AllLanguages; asking for another one makes
        // at() throw in the accessors below.
        for (const Language language : AllLanguages) {
            const auto& paths = packaged.Configuration.DataOf(language);
            packaged.LetterSets.emplace(language, LetterSet::FromFile(files, folder / paths.LetterSetPath, language));
            packaged.Lexicons.emplace(language, LexiconData::FromFile(files, folder / paths.LexiconPath, language));
        }
    });
    return packaged;
}

/// The UTF-16 code units of a UTF-8 text of the two-byte kind at most.
std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A lead byte gives its low five bits and the next byte its low six: C3 84 becomes 3 << 6
        // | 4 = 0xC4, which is Ä. Smaller bytes pass through unchanged.
        if (byte >= 0xC0 && i + 1 < text.size())
            units.push_back(static_cast<char16_t>((byte & 0x1F) << 6 | (static_cast<unsigned char>(text[++i]) & 0x3F)));
        else
            units.push_back(byte);
    }
    return units;
}

} // namespace

const Pelko::Engine::EngineConfiguration& PackagedConfiguration()
{
    return ThePackaged().Configuration;
}

const LetterSet& PackagedLetterSet(Language language)
{
    return ThePackaged().LetterSets.at(language);
}

const LexiconData& PackagedLexicon(Language language)
{
    return ThePackaged().Lexicons.at(language);
}

LexiconData MakeLexicon(Language language, const std::vector<std::string>& words)
{
    std::vector<Pelko::LexiconBuilder::LeveledWord> leveled;
    for (const std::string& word : words) {
        // "CAT/3" splits at 3 into "CAT" and level 3. Without a slash, find returns npos, so
        // substr takes the whole word and the level is 1. A slash with no number after it makes
        // stoi throw.
        const auto slash = word.find('/');
        leveled.push_back({word.substr(0, slash),
                           static_cast<std::uint8_t>(slash == word.npos ? 1 : std::stoi(word.substr(slash + 1)))});
    }
    // The words go through the lexicon file format and are read back, so tests use the same reader
    // as a stream of real data would.
    return LexiconData::FromStream(Pelko::LexiconBuilder::MakeLexiconFile(language, leveled), language);
}

std::optional<std::vector<Letter>> ToLetters(Language language, std::string_view word)
{
    const Charset& charset = Charsets::FromLanguage(language);
    std::vector<Letter> letters;
    for (const char16_t unit : ToUtf16(word)) {
        // Asked first, because ToLetter throws for some foreign characters and returns index 0 for
        // others. A single foreign character rejects the whole word.
        if (!charset.Contains(unit))
            return std::nullopt;
        letters.push_back(charset.ToLetter(unit));
    }
    return letters;
}

CodedWord Encode(Language language, std::string_view word)
{
    // A word that the language cannot spell throws std::bad_optional_access here, so a typing
    // mistake in a test does not pass unnoticed.
    return CodedWord::Encode(ToLetters(language, word).value());
}

Board MakeBoard(std::initializer_list<std::string_view> rows)
{
    Board board;
    int y = 0;
    for (const std::string_view row : rows) {
        for (int x = 0; x < std::ssize(row); ++x) {
            const char cell = row[x];
            if (cell == '.')
                continue;
            const bool isOne = std::isupper(static_cast<unsigned char>(cell)) != 0;
            // The case of the character tells the owner and is then dropped: 'c' and 'C' both
            // become the letter C, since the charset holds capitals. The first text is row y = 0,
            // and a dot leaves its cell as the new board had it.
            board[Position::At(x, y)] = Cell(
                isOne ? CellOwner::PlayerOne : CellOwner::PlayerTwo,
                Charsets::CharsetEN.ToLetter(static_cast<char16_t>(std::toupper(static_cast<unsigned char>(cell)))));
        }
        ++y;
    }
    return board;
}

Rack MakeRack(std::string_view letters)
{
    Rack rack{};
    // The index in the text is the slot, so "A_B" fills slots 0 and 2. Slots past the end of the
    // text stay empty.
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (letters[i] != '_')
            rack.at(i) = Charsets::CharsetEN.ToRichLetter(static_cast<char16_t>(letters[i]));
    return rack;
}

GameState MakeState(const Board& board, std::string_view rack, std::string_view bag)
{
    GameState state{.GameConfig = {{}, Language::English}, .Rack = MakeRack(rack), .Board = board};
    for (const char tile : bag)
        state.LetterBag.Add(Charsets::CharsetEN.ToRichLetter(static_cast<char16_t>(tile)));
    return state;
}

std::unique_ptr<GameService> MakeService(const std::vector<std::string>& words, std::string_view tiles)
{
    // A copy, so that replacing its letters below leaves the shared packaged set as it was for
    // other tests.
    LetterSet letterSet = PackagedLetterSet(Language::English);
    if (!tiles.empty()) {
        // "AAB" becomes A twice and B once. The order of the tiles is lost here, unlike in
        // MakeState, and a count must fit in eight bits.
        std::map<char, std::uint8_t> counts;
        for (const char tile : tiles)
            ++counts[tile];
        // The tiles change but the rest of the set, such as its rare letters, stays that of
        // packaged English.
        letterSet.Letters.clear();
        for (const auto [tile, count] : counts)
            letterSet.Letters.push_back({Charsets::CharsetEN.ToRichLetter(static_cast<char16_t>(tile)), count});
    }
    const auto& configuration = PackagedConfiguration();
    return std::make_unique<GameService>(Language::English, std::move(letterSet), MakeLexicon(Language::English, words),
                                         configuration.Rack, configuration.Ai, Pelko::Engine::EloConfiguration{});
}

std::unique_ptr<GameService> MakePackagedService(Language language)
{
    const auto& configuration = PackagedConfiguration();
    return std::make_unique<GameService>(language, PackagedLetterSet(language), PackagedLexicon(language),
                                         configuration.Rack, configuration.Ai, Pelko::Engine::EloConfiguration{});
}

} // namespace Testing
