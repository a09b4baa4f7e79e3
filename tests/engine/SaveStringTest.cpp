/*
 * Pins the save string down to its bytes: a state reads back as it was written, the layout stays
 * fixed, and spoiled data is refused. Each test starts from FullState, whose bag holds six tiles,
 * and Write and Decode turn a state into text and the text into raw bytes. Fields behind the bag
 * move with its count, so their offsets are written as a constant plus n. The played letters,
 * three bytes each, move whatever follows them once more.
 */
#include "engine/Impl/Game/SaveString.h"

#include "EngineTesting.h"
#include "platform/core/Encoding.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Pelko::Engine::PendingLetter;

/// A state with every field set: a bag, a rack with a hole, both owners on the board, a last move and stars.
GameState FullState()
{
    GameState state =
        MakeState(MakeBoard({".........", ".........", ".........", ".........", "..CaTs..."}), "AB_DEFG", "QWERTY");
    state.GameConfig.GameId.Bytes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // The last move has to agree with itself or the reader refuses it: T and S come from the
    // filled slots 0 and 1 and go to different cells.
    state.LastPlayedMove = PlayedMove{MakeBoard({".........", ".........", ".........", ".........", "..Ca....."}),
                                      MakeRack("TSXYZ__"),
                                      Pelko::Engine::PendingLetters(std::vector<PendingLetter>{{4, 4, 0}, {5, 4, 1}}),
                                      {{3, 1}, {2, 0}}};
    state.Scores = {{5, 1}, {7, 2}};
    state.CurrentPlayerIndex = PlayerIndex::Two;
    state.Turn = 200;
    state.PassCount = 1;
    state.GameEvents = GameEventFlags::WordPlayed | GameEventFlags::TutorialGame;
    return state;
}

std::string Write(const GameState& state)
{
    return GameStateWriter::WriteAsBase64(state);
}

Platform::Bytes Decode(const std::string& text)
{
    return Platform::FromBase64(text);
}

TEST(SaveStringTest, ReadsBackWhatItWrote)
{
    const GameState state = FullState();
    const std::string text = Write(state);
    const GameState read = GameStateReader::ReadFromBase64(text);

    EXPECT_EQ(read.GameConfig.GameId.Bytes, state.GameConfig.GameId.Bytes);
    EXPECT_EQ(read.GameConfig.Language, Language::English);
    EXPECT_TRUE(std::ranges::equal(read.LetterBag, state.LetterBag));
    // The save holds one byte per tile, its letter index, so the type has to be looked up again on
    // reading.
    for (std::size_t i = 0; i < read.LetterBag.Count(); ++i)
        EXPECT_EQ(read.LetterBag.begin()[i].Type(), state.LetterBag.begin()[i].Type())
            << "classes come from the charset";
    EXPECT_EQ(read.Rack, state.Rack);
    EXPECT_EQ(read.Board.Cells, state.Board.Cells);
    ASSERT_TRUE(read.LastPlayedMove);
    EXPECT_EQ(read.LastPlayedMove->Board.Cells, state.LastPlayedMove->Board.Cells);
    EXPECT_EQ(read.LastPlayedMove->Rack, state.LastPlayedMove->Rack);
    EXPECT_EQ(read.LastPlayedMove->Letters, state.LastPlayedMove->Letters);
    EXPECT_EQ(read.LastPlayedMove->Scores.One, state.LastPlayedMove->Scores.One);
    EXPECT_EQ(read.LastPlayedMove->Scores.Two, state.LastPlayedMove->Scores.Two);
    EXPECT_EQ(read.Scores.One, state.Scores.One);
    EXPECT_EQ(read.Scores.Two, state.Scores.Two);
    EXPECT_EQ(read.CurrentPlayerIndex, PlayerIndex::Two);
    EXPECT_EQ(read.Turn, 200);
    EXPECT_EQ(read.PassCount, 1);
    EXPECT_EQ(read.GameEvents, state.GameEvents) << "a tutorial stays one";
    // Writing the result again would also reveal a change in a field that is not compared above.
    EXPECT_EQ(Write(read), text);
}

TEST(SaveStringTest, HasTheDocumentedLayout)
{
    GameState state = FullState();
    state.LastPlayedMove.reset();
    const Platform::Bytes bytes = Decode(Write(state));
    const std::size_t n = state.LetterBag.Count();
    // The fixed part is 21 bytes before the bag, 8 of rack, 81 cells, a flag, 89 for the last
    // move's board and rack, 4 for its letter count, 8 of scores and 4 single bytes: 216. A
    // missing last move keeps its room, so the letter count stays at 200 + n.
    ASSERT_EQ(bytes.size(), 216 + n);

    // The first three groups of the id are little-endian.
    EXPECT_EQ(bytes[0], 4);
    EXPECT_EQ(bytes[3], 1);
    EXPECT_EQ(bytes[4], 6);
    EXPECT_EQ(bytes[6], 8);
    EXPECT_EQ(bytes[8], 9);
    EXPECT_EQ(bytes[17], n);
    EXPECT_EQ(bytes[21], Charsets::CharsetEN.ToLetter(u'Q').Index());

    // The rack: slot i in bits 5i to 5i + 4, the empty one 0, and the length 7 on top.
    std::uint64_t rack = 0;
    // The rack begins at 21 + n, which need not be aligned for a 64-bit read, so it is copied out.
    std::memcpy(&rack, &bytes[21 + n], sizeof rack);
    EXPECT_EQ(rack >> 60, 7U);
    EXPECT_EQ(rack & 0x1F, 2U);
    EXPECT_EQ(rack >> 10 & 0x1F, 0U);

    // Column 3 of row 4 is cell 4 * 9 + 3 = 39. The low five bits hold the letter, and the bits
    // above them the owner: 0x20 for player one, 0x40 for player two.
    EXPECT_EQ(bytes[29 + n + 4 * 9 + 3], 0x40 | 2) << "player two's A";
    EXPECT_EQ(bytes[110 + n], 0) << "no last move";
    EXPECT_EQ(bytes[200 + n], 0) << "and no letters";
    EXPECT_EQ(bytes[212 + n], 1);
    EXPECT_EQ(bytes[213 + n], 200);
}

TEST(SaveStringTest, AFullBufferIsExactlyFiveHundredAndTwelveCharacters)
{
    GameState state = FullState();
    state.LetterBag = {};
    for (int i = 0; i < 147; ++i)
        state.LetterBag.Add(Charsets::CharsetEN.ToRichLetter(u'E'));
    // Seven played letters need seven filled slots, which the rack from FullState does not have.
    state.LastPlayedMove->Rack = MakeRack("TSXYZAB");
    std::vector<PendingLetter> seven;
    for (int slot = 0; slot < 7; ++slot)
        seven.emplace_back(slot, 1, slot);
    state.LastPlayedMove->Letters = Pelko::Engine::PendingLetters(seven);
    // 216 fixed bytes, 147 tiles and 7 letters of 3 bytes make 384, and base64 turns every 3 bytes
    // into 4 characters: 512.
    EXPECT_EQ(Write(state).size(), 512U);

    // A bag of all 256 tiles is more than that, and still reads back.
    for (int i = 147; i < 256; ++i)
        state.LetterBag.Add(Charsets::CharsetEN.ToRichLetter(u'S'));
    // This save has 216 + 256 + 21 = 493 bytes, or 660 characters. 256 is also the largest count
    // the reader takes.
    EXPECT_EQ(GameStateReader::ReadFromBase64(Write(state)).LetterBag.Count(), 256U);
}

TEST(SaveStringTest, ReadsEveryLanguage)
{
    for (const Language language : Pelko::Engine::AllLanguages) {
        GameState state = FullState();
        state.GameConfig.Language = language;
        // The letter codes do not follow the language, and a code past the alphabet is refused, so
        // the bag and the last rack are cut down to a few letters that each language has to
        // accept. Slots 0 and 1 stay filled for the two played letters.
        state.LetterBag = MakeState({}, "", "ABC").LetterBag;
        state.LastPlayedMove->Rack = MakeRack("TSA____");
        EXPECT_EQ(GameStateReader::ReadFromBase64(Write(state)).GameConfig.Language, language);
    }
}

/// A change of the bytes of the full state's save; `n` is its bag count.
struct Damage {
    const char* Name;
    std::function<void(Platform::Bytes&, std::size_t n)> Apply;
};

void Set32(Platform::Bytes& bytes, std::size_t offset, std::int32_t value)
{
    std::memcpy(&bytes[offset], &value, sizeof value);
}

TEST(SaveStringTest, RefusesWhatNoGameCouldHaveWritten)
{
    // A bag count of n + 200 = 206 is within the limit of 256 but leaves only 1 of the 207 bytes
    // behind it for all other fields. The played letters start at 204 + n as x, y and slot, so 207
    // + n is the second letter's x, here set to the first one's 4, and 209 + n is its slot. Slot 5
    // is empty in the last move's rack.
    const std::vector<Damage> damages{
        {"a seventh language", [](auto& b, auto) { b[16] = 6; }},
        {"a negative bag", [](auto& b, auto) { Set32(b, 17, -1); }},
        {"a bag above 256", [](auto& b, auto) { Set32(b, 17, 257); }},
        {"a bag longer than the data", [](auto& b, auto n) { Set32(b, 17, static_cast<std::int32_t>(n + 200)); }},
        {"a bag tile that is no letter", [](auto& b, auto) { b[21] = 1; }},
        {"a bag tile past the alphabet", [](auto& b, auto) { b[21] = 28; }},
        {"a rack letter past the alphabet", [](auto& b, auto n) { b[21 + n] = 31; }},
        {"a board cell without an owner", [](auto& b, auto n) { b[29 + n] = 2; }},
        {"a board cell of a third owner", [](auto& b, auto n) { b[29 + n] = 0x60 | 2; }},
        {"a board cell of a letter past the alphabet", [](auto& b, auto n) { b[29 + n] = 0x20 | 30; }},
        {"an owner without a letter", [](auto& b, auto n) { b[29 + n] = 0x20; }},
        {"a last-move cell with the top bit", [](auto& b, auto n) { b[111 + n] = 0x80 | 0x20 | 2; }},
        {"a negative letter count", [](auto& b, auto n) { Set32(b, 200 + n, -3); }},
        {"more letters than a rack", [](auto& b, auto n) { Set32(b, 200 + n, 8); }},
        {"a played letter off the board", [](auto& b, auto n) { b[204 + n] = 9; }},
        {"a played letter of slot 7", [](auto& b, auto n) { b[206 + n] = 7; }},
        // A rewind would put back letters that the move never took.
        {"a slot played twice", [](auto& b, auto n) { b[209 + n] = 0; }},
        {"two played letters on one cell", [](auto& b, auto n) { b[207 + n] = 4; }},
        {"a played letter of an empty slot", [](auto& b, auto n) { b[206 + n] = 5; }},
        {"a third player", [](auto& b, auto n) { b[218 + n] = 2; }},
        {"a missing last byte", [](auto& b, auto) { b.pop_back(); }},
    };
    const GameState state = FullState();
    const std::size_t n = state.LetterBag.Count();
    const Platform::Bytes sound = Decode(Write(state));
    // The two played letters add 6 bytes to the fixed 216, which moves the current player from 212
    // + n to 218 + n.
    ASSERT_EQ(sound.size(), 222 + n);
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        // A fresh copy for each damage ensures that an earlier one cannot be what makes the reader
        // throw.
        Platform::Bytes bytes = sound;
        damage.Apply(bytes, n);
        EXPECT_ANY_THROW(GameStateReader::ReadFromBase64(Platform::ToBase64(bytes)));
    }

    // Every shorter prefix.
    for (std::size_t size = 0; size < sound.size(); ++size)
        EXPECT_ANY_THROW(GameStateReader::ReadFromBase64(Platform::ToBase64(Platform::ByteView(sound).first(size))))
            << size;
}

TEST(SaveStringTest, RefusesTextThatIsNotASaveString)
{
    const std::string text = Write(FullState());
    // The text has 304 characters for 228 bytes and no padding, so one character less or more
    // breaks the groups of four. Adding 2000 keeps the groups whole and decodes to 1500 extra
    // bytes, which must be refused as data past the end.
    for (const std::string& bad : {std::string(), std::string("not base64!"), text.substr(0, text.size() - 1),
                                   text + "A", text + std::string(2000, 'A'), "@" + text.substr(1)}) {
        // The message is cut to 20 characters because one of the texts is over 2000 long.
        EXPECT_ANY_THROW(GameStateReader::ReadFromBase64(bad)) << bad.substr(0, 20);
    }
}

TEST(SaveStringTest, RefusesToWriteAnUnknownLanguage)
{
    GameState state = FullState();
    // Languages run from 0 to 5, so 6 is the first value without one. The writer must refuse it,
    // because the reader would not take such a save back.
    state.GameConfig.Language = static_cast<Language>(6);
    EXPECT_THROW(Write(state), Platform::ArgumentOutOfRangeException);
}

} // namespace
} // namespace Testing
