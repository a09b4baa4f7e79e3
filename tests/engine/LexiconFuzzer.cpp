/*
 * Feeds fuzzer bytes to the lexicon and letter set loaders, and searches for moves on a lexicon
 * that loads from repacked content. The bytes serve as file content, then as input to mutations of
 * two well-formed files, and at last as the compressed stream itself. A FormatException is the
 * accepted answer to bad data; other exceptions are not caught here and so end the run.
 */
#include "FuzzMutation.h"
#include "engine/Impl/Ai/SolutionFinder.h"
#include "engine/Impl/Letters/LetterSet.h"
#include "platform/core/Gzip.h"
#include "tools/lexicon/DataFiles.h"

namespace {

using namespace Pelko::Impl::Engine;
using Pelko::Engine::Language;

Platform::Bytes SoundLexicon()
{
    using Pelko::LexiconBuilder::LeveledWord;
    const std::vector<LeveledWord> words{{"AT", 1}, {"CAT", 2}, {"CATS", 1}, {"TA", 3}, {"SAT", 255}, {"ACT", 1}};
    // Unpacked, so that mutations strike the content itself; Use packs the result again before
    // loading.
    return Platform::Gunzip(Pelko::LexiconBuilder::MakeLexiconFile(Language::English, words), 1 << 20);
}

Platform::Bytes SoundLetterSet()
{
    return Platform::Gunzip(
        Pelko::LexiconBuilder::MakeLetterSetFile(Language::English, {{{u'A', 3}, {u'C', 1}, {u'T', 2}}, u"C"}), 4096);
}

/// A lexicon that loads is safe to play on.
void Use(Platform::ByteView content)
{
    // Packed here so that the bytes get past decompression and reach the parsers.
    const Platform::Bytes file = Platform::Gzip(content);
    try {
        const LexiconData data = LexiconData::FromStream(file, Language::English);
        Board board;
        board[Position::At(4, 4)] = Cell(CellOwner::PlayerOne, Charsets::CharsetEN.ToLetter(u'A'));
        board[Position::At(4, 5)] = Cell(CellOwner::PlayerTwo, Charsets::CharsetEN.ToLetter(u'T'));
        Rack rack{};
        for (int i = 0; i < 4; ++i)
            rack[i] = Charsets::CharsetEN.ToRichLetter(u"CATS"[i]);
        Platform::Random random(1);
        const Ai::SolutionFinder finder(data);
        for (const std::uint8_t label : {std::uint8_t{1}, Lexicon::EveryLevel}) {
            (void)finder.FindValidSolutions(board, rack, label, random);
            (void)finder.FindValidSolutions({}, rack, label, random);
        }
    } catch (const Platform::FormatException&) {
    }
    // A try block of its own, so that a lexicon refused above does not keep the same bytes from
    // the letter set parser.
    try {
        (void)LetterSet::FromStream(file, Language::English);
    } catch (const Platform::FormatException&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built on the first call and kept for the later ones.
    static const Platform::Bytes lexicon = SoundLexicon();
    static const Platform::Bytes letterSet = SoundLetterSet();
    const Platform::ByteView input(data, size);
    Use(input);
    Use(Testing::Mutate(lexicon, input));
    Use(Testing::Mutate(letterSet, input));

    // The stream itself may be damaged too.
    try {
        (void)LexiconData::FromStream(input, Language::English);
    } catch (const Platform::FormatException&) {
    }
    return 0;
}
