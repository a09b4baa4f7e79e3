/*
 * Turns a game state into a Base64 save string and back. StateWriter and StateReader walk the same
 * fields in the same order, with no tags between them, so a change to one side needs the same
 * change to the other, and to MaxBinarySize. Letters are stored as bare indexes and get their
 * types back from the charset, which is why the configuration with its language comes first.
 */
#include "engine/Impl/Game/SaveString.h"

#include "engine/Impl/Board/PendingLettersValidation.h"
#include "engine/Impl/Lexicon/CodedWord.h"
#include "platform/core/BinaryStream.h"
#include "platform/core/Encoding.h"

namespace Pelko::Impl::Engine {
namespace {

// The fixed fields take 216 bytes: 17 for id and language, 8 for the two counts, 16 for the two
// racks, 162 for the two boards, 1 for the flag, 8 for the scores and 4 for the closing bytes. A
// full bag and a last move of RackSize letters add the rest.
constexpr std::size_t MaxBinarySize = 216 + LetterSet::MaxTiles + 3 * RackSize;
// Base64 turns each started group of three bytes into four characters: 216 bytes would give 218 /
// 3 * 4 = 288.
constexpr std::size_t MaxTextLength = (MaxBinarySize + 2) / 3 * 4;

/// The bytes of a GUID's text form in their stored order: the first three groups are little-endian.
constexpr std::array<std::uint8_t, 16> GuidOrder{3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

class StateWriter {
public:
    std::string WriteState(const GameState& state)
    {
        const auto language = static_cast<std::size_t>(state.GameConfig.Language);
        if (language >= Pelko::Engine::AllLanguages.size())
            throw Platform::ArgumentOutOfRangeException("language");
        for (const std::uint8_t index : GuidOrder)
            WriteBytes(state.GameConfig.GameId.Bytes[index]);
        WriteBytes(language);

        writer_.Write<std::int32_t>(state.LetterBag.Count());
        for (const RichLetter tile : state.LetterBag)
            WriteBytes(tile.Letter().Index());
        WriteRack(state.Rack);
        WriteBoard(state.Board);
        WriteBytes(state.LastPlayedMove.has_value());
        // A state without a last move still writes an empty one, so the fields after it keep their
        // place in the layout.
        WriteMove(state.LastPlayedMove.value_or(PlayedMove()));
        WriteScores(state.Scores);
        WriteBytes(state.CurrentPlayerIndex, state.Turn, state.PassCount, state.GameEvents);
        return Platform::ToBase64(writer_.Written());
    }

private:
    // The fold over the comma operator writes the values from left to right, each cut to its low
    // eight bits.
    void WriteBytes(auto... values) { (writer_.Write<std::uint8_t>(static_cast<std::uint8_t>(values)), ...); }

    void WriteRack(const Rack& rack)
    {
        // Empty slots are appended too, as the null letter, so that a letter's place in the word
        // is its slot.
        CodedWord word;
        for (const RichLetter slot : rack)
            word = word.Append(slot.Letter());
        writer_.Write<std::uint64_t>(word.Bits());
    }

    void WriteBoard(const Board& board)
    {
        for (const Cell cell : board.Cells)
            WriteBytes(cell.Bits());
    }

    void WriteMove(const PlayedMove& move)
    {
        WriteBoard(move.Board);
        WriteRack(move.Rack);
        writer_.Write<std::int32_t>(move.Letters.Count());
        for (const PendingRackLetter letter : move.Letters)
            WriteBytes(letter.X(), letter.Y(), letter.RackIndex());
        WriteScores(move.Scores);
    }

    void WriteScores(Scores scores)
    {
        WriteBytes(scores.One.Points, scores.One.Bonus, scores.Two.Points, scores.Two.Bonus);
    }

    Platform::BinaryWriter writer_;
};

void Require(bool isPossible, const char* what)
{
    if (!isPossible)
        throw Platform::FormatException(std::string("The saved game has an impossible ") + what + '.');
}

class StateReader {
public:
    // reader_ is declared before config_, so it exists when ReadConfig takes the first 17 bytes
    // from it.
    explicit StateReader(Platform::ByteView bytes) : reader_(bytes), config_(ReadConfig()) {}

    GameState ReadState()
    {
        GameState state{.GameConfig = config_};
        for (const std::uint8_t index : reader_.Take(reader_.ReadCount(LetterSet::MaxTiles)))
            state.LetterBag.Add(ToTile(index));
        state.Rack = ReadRack();
        state.Board = ReadBoard();

        const bool hasLastMove = ReadByte() != 0;
        // Read even when the flag is 0, since the writer fills these bytes either way and the
        // scores come after them.
        const PlayedMove lastMove = ReadMove();
        if (hasLastMove)
            state.LastPlayedMove = lastMove;

        state.Scores = ReadScores();
        state.CurrentPlayerIndex = PlayerIndex{ReadByte()};
        Require(state.CurrentPlayerIndex <= PlayerIndex::Two, "player");
        state.Turn = ReadByte();
        state.PassCount = ReadByte();
        state.GameEvents = GameEventFlags{ReadByte()};
        return state;
    }

private:
    std::uint8_t ReadByte() { return reader_.Read<std::uint8_t>(); }

    GameConfig ReadConfig()
    {
        GameConfig config;
        for (const std::uint8_t index : GuidOrder)
            config.GameId.Bytes[index] = ReadByte();
        const std::uint8_t languageByte = ReadByte();
        if (languageByte >= Pelko::Engine::AllLanguages.size())
            throw Platform::ArgumentOutOfRangeException("languageByte (" + std::to_string(languageByte) + ')');
        config.Language = Language{languageByte};
        return config;
    }

    RichLetter ToTile(unsigned index) const
    {
        // Tested on the raw number, because Letter keeps five bits: 34 would become 2, the index
        // of A. In Italian, with 21 letters, indexes 2 to 22 pass.
        Require(config_.Charset().IsLetterIndex(index), "letter");
        return config_.Charset().ToRichLetter(Letter(index));
    }

    Rack ReadRack()
    {
        const CodedWord word(reader_.Read<std::uint64_t>());
        Rack rack{};
        for (int slot = 0; slot < RackSize; ++slot)
            if (word[slot] != Letter::Null)
                rack[slot] = ToTile(word[slot].Index());
        return rack;
    }

    Board ReadBoard()
    {
        Board board;
        for (Cell& cell : board.Cells) {
            cell = Cell(ReadByte());
            if (cell == Cell())
                continue;
            const Letter letter = ToTile(cell.Letter().Index()).Letter();
            // Rebuilding the cell from its letter and each owner refuses a byte that has a letter
            // but no owner, or bits that no such cell has.
            Require(cell == Cell(CellOwner::PlayerOne, letter) || cell == Cell(CellOwner::PlayerTwo, letter), "cell");
        }
        return board;
    }

    PlayedMove ReadMove()
    {
        PlayedMove move{.Board = ReadBoard(), .Rack = ReadRack()};
        Utils::InlineList<PendingRackLetter, RackSize> letters;
        for (std::size_t count = reader_.ReadCount(RackSize); count > 0; --count) {
            const int x = ReadByte();
            const int y = ReadByte();
            const int slot = ReadByte();
            Require(Position::IsOnBoard(x, y) && slot < RackSize, "last move");
            letters.Add({x, y, slot});
        }
        // As the rules take a move: from a slot that was empty or given twice, or onto a cell given twice, a rewind
        // would put back letters that the move never took.
        Require(PendingLettersValidation::ValidatePending(move.Rack, letters).has_value(), "last move");
        move.Letters = PendingRackLetters(letters);
        move.Scores = ReadScores();
        return move;
    }

    // Braced initialisers run in the order written, so the bytes land as points and bonus of One,
    // then of Two.
    Scores ReadScores() { return {{ReadByte(), ReadByte()}, {ReadByte(), ReadByte()}}; }

    Platform::BinaryReader reader_;
    GameConfig config_;
};

} // namespace

std::string GameStateWriter::WriteAsBase64(const GameState& state)
{
    return StateWriter().WriteState(state);
}

GameState GameStateReader::ReadFromBase64(std::string_view text)
{
    // Refuses an overlong text before any of it is decoded.
    Require(text.size() <= MaxTextLength, "length");
    const Platform::Bytes bytes = Platform::FromBase64(text);
    return StateReader(bytes).ReadState();
}

} // namespace Pelko::Impl::Engine
