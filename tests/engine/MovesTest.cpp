#include "EngineTesting.h"
#include "engine/Impl/Ai/SolutionFinder.h"
#include "engine/Impl/Board/BoardHelper.h"
#include "tools/bench/Positions.h"

#include <gtest/gtest.h>

#include <set>

namespace Testing {
namespace {

using Ai::Solution;
using MoveSet = std::set<std::tuple<int, int, int, std::uint64_t>>;

MoveSet Keys(std::span<const Solution> moves)
{
    MoveSet keys;
    for (const Solution& move : moves)
        keys.emplace(move.Position.X, move.Position.Y, static_cast<int>(move.Direction), move.Letters.Bits());
    return keys;
}

std::string Describe(const MoveSet& moves)
{
    std::string text;
    for (const auto& [x, y, direction, bits] : moves)
        text += std::to_string(x) + ',' + std::to_string(y) + (direction == 0 ? "h " : "v ") +
                CodedWord(bits).Reverse().Decode(Charsets::CharsetEN) + '\n';
    return text;
}

/// Finds the moves the plain way: every word of the lexicon, on every stretch of every line, is checked against the
/// rules one by one.
class NaiveGenerator {
public:
    NaiveGenerator(const Lexicon& lexicon, std::uint8_t label) : lexicon_(lexicon), label_(label)
    {
        for (const CodedWord word : lexicon)
            if (lexicon.Contains(word, label)) {
                LetterMask letters = 0;
                for (int i = 0; i < word.Length(); ++i)
                    letters |= word[i].Bit();
                words_[word.Length()].push_back({word, letters});
            }
    }

    MoveSet Moves(const Board& board, const Rack& rack, Direction emptyBoardDirection) const
    {
        std::array<int, 32> counts{};
        LetterMask held = 0;
        for (const RichLetter slot : rack)
            if (slot != RichLetter::Null) {
                ++counts[slot.Letter().Index()];
                held |= slot.Letter().Bit();
            }

        MoveSet moves;
        const bool isEmpty = board.IsEmpty();
        for (const Direction direction : {Direction::Horizontal, Direction::Vertical}) {
            if (isEmpty && direction != emptyBoardDirection)
                continue;
            for (int line = 0; line < BoardSize; ++line)
                for (int first = 0; first < BoardSize; ++first)
                    for (int last = first + 1; last < BoardSize; ++last)
                        AddStretch(board, isEmpty, counts, held, direction, line, first, last, moves);
        }
        return moves;
    }

private:
    struct Word {
        CodedWord Letters;
        LetterMask Mask;
    };

    void AddStretch(const Board& board, bool isEmpty, const std::array<int, 32>& counts, LetterMask held,
                    Direction direction, int line, int first, int last, MoveSet& moves) const
    {
        const auto at = [&](int along) { return Position::OnLine(direction, line, along); };
        if ((first > 0 && board.HasLetter(at(first - 1))) || (last < BoardSize - 1 && board.HasLetter(at(last + 1))))
            return;

        LetterMask fixed = 0;
        int empty = 0;
        bool touches = false;
        bool coversStart = false;
        for (int along = first; along <= last; ++along) {
            const Position cell = at(along);
            coversStart |= cell == Position::At(4, 4);
            if (board.HasLetter(cell)) {
                fixed |= board[cell].Letter().Bit();
                touches = true;
            } else {
                ++empty;
                touches |=
                    board.HasLetter(cell.Next(Across(direction), -1)) || board.HasLetter(cell.Next(Across(direction)));
            }
        }
        if (empty == 0 || (isEmpty ? !coversStart : !touches))
            return;

        const int length = last - first + 1;
        for (const Word& word : words_[length]) {
            if ((word.Mask & ~(held | fixed)) != 0)
                continue;
            std::array<int, 32> left = counts;
            bool fits = true;
            for (int i = 0; i < length && fits; ++i) {
                const Position cell = at(first + i);
                if (board.HasLetter(cell))
                    fits = board[cell].Letter() == word.Letters[i];
                else
                    fits = left[word.Letters[i].Index()]-- > 0 &&
                           CrossWordIsKnown(board, cell, direction, word.Letters[i]);
            }
            if (fits)
                moves.emplace(at(last).X, at(last).Y, static_cast<int>(direction), word.Letters.Reverse().Bits());
        }
    }

    bool CrossWordIsKnown(const Board& board, Position cell, Direction direction, Letter letter) const
    {
        Board laid = board;
        laid[cell] = Cell(CellOwner::PlayerOne, letter);
        const CodedWord cross = BoardHelper::ReadFullWord(laid, cell, Across(direction)).Word;
        return cross.Length() == 1 || lexicon_.Contains(cross, label_);
    }

    const Lexicon& lexicon_;
    std::uint8_t label_;
    std::array<std::vector<Word>, 10> words_;
};

class MovesTest : public testing::Test {
protected:
    static std::vector<Pelko::Tools::Bench::BenchPosition> BenchPositions()
    {
        return Pelko::Tools::Bench::ParsePositions(Platform::DiskFileSystem().ReadText(PELKO_BENCH_POSITIONS));
    }

    /// Compares the finder with the plain generator, and plays every move that it finds through the rules.
    void Check(const Board& board, const Rack& rack, std::uint8_t label, const NaiveGenerator& naive,
               bool playsMoves = false)
    {
        const Ai::SolutionList found = finder.FindValidSolutions(board, rack, label, random);
        const MoveSet keys = Keys(*found);
        EXPECT_EQ(keys.size(), found->size()) << "no move twice";
        const Direction direction = found->empty() ? Direction::Horizontal : found->front().Direction;
        const MoveSet expected = naive.Moves(board, rack, direction);
        if (keys != expected) {
            MoveSet missing, extra;
            std::ranges::set_difference(expected, keys, std::inserter(missing, missing.end()));
            std::ranges::set_difference(keys, expected, std::inserter(extra, extra.end()));
            ADD_FAILURE() << "missing:\n" << Describe(missing) << "extra:\n" << Describe(extra);
        }
        if (board.IsEmpty())
            EXPECT_TRUE(
                std::ranges::all_of(*found, [direction](const Solution& s) { return s.Direction == direction; }));

        if (playsMoves)
            for (const Solution& move : *found) {
                const auto letters = PendingLettersValidation::ValidatePending(
                    rack, Ai::SolutionHelper::GetPendingRackLetters(move, board, rack));
                ASSERT_TRUE(letters);
                EXPECT_EQ(PendingLettersValidation::Validate(board, *letters, data.Lexicon, label).Status,
                          PendingLettersValidation::Status::Ok);
            }
    }

    const LexiconData& data = PackagedLexicon(Language::English);
    Ai::SolutionFinder finder{data};
    Platform::Random random{11};
};

TEST_F(MovesTest, FindsTheSameMovesAsThePlainWayOnTheBenchmarkPositions)
{
    const NaiveGenerator everyWord(data.Lexicon, Lexicon::EveryLevel);
    const NaiveGenerator everyday(data.Lexicon, 1);
    const auto positions = BenchPositions();
    ASSERT_EQ(positions.size(), 1000U);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        SCOPED_TRACE(i + 1);
        Check(positions[i].Board, positions[i].Rack, Lexicon::EveryLevel, everyWord);
        if (i % 5 == 0)
            Check(positions[i].Board, positions[i].Rack, 1, everyday);
        if (HasFailure())
            return;
    }
}

TEST_F(MovesTest, FindsTheSameMovesAsThePlainWayOnAwkwardBoards)
{
    struct Case {
        const char* Name;
        std::vector<std::string_view> Rows;
        const char* Rack;
    };
    const std::vector<Case> cases{
        {"the empty board", {}, "RETAINS"},
        {"the empty board, a short rack", {}, "AT_____"},
        {"an empty rack", {"....CAT.."}, "_______"},
        {"a rack of one letter", {"....CAT.."}, "___S___"},
        {"a corner", {"A........"}, "TSERNIO"},
        {"the far corner",
         {".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
          "........X"},
         "AEIOBST"},
        {"a full row", {".........", ".........", ".........", ".........", "SANDSTONE"}, "AEIRSTL"},
        {"two runs with a gap", {".........", ".........", ".........", ".........", "..BAT.ER."}, "STLIMNO"},
        {"runs at both edges", {".........", ".........", ".........", ".........", "HE.....AT"}, "ARTSEIN"},
        {"crossing words", {"....S....", "....T....", "..CROWD..", "....N....", "....G...."}, "EEASTRL"},
        {"a diagonal",
         {"A........", ".B.......", "..C......", "...D.....", "....E....", ".....F...", "......G..", ".......H.",
          "........I"},
         "EEAORST"},
        {"a crowded board",
         {"CAT.DOG..", "A.HE..OX.", "RED.S..EN", "..OAT.SAT", "BE.NOW..O", ".YES.ARE.", "ICE..N.ON", "T..TOE...",
          "SO.AN.MEN"},
         "AEIRSTN"},
        {"doubled letters", {".........", ".........", ".........", "...L.....", "...E.....", "...T....."}, "EESSTTA"},
    };
    const NaiveGenerator everyWord(data.Lexicon, Lexicon::EveryLevel);
    const NaiveGenerator everyday(data.Lexicon, 1);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Board board;
        for (int y = 0; y < std::ssize(test.Rows); ++y)
            for (int x = 0; x < BoardSize; ++x)
                if (test.Rows[y][x] != '.')
                    board[Position::At(x, y)] = Cell(
                        CellOwner::PlayerTwo, Charsets::CharsetEN.ToLetter(static_cast<char16_t>(test.Rows[y][x])));
        const Rack rack = MakeRack(test.Rack);
        Check(board, rack, Lexicon::EveryLevel, everyWord, true);
        Check(board, rack, 1, everyday, true);
    }
}

TEST_F(MovesTest, LaysTheFirstWordThroughTheCentre)
{
    const Rack rack = MakeRack("ETAILSR");
    const Ai::SolutionList found = finder.FindValidSolutions({}, rack, Lexicon::EveryLevel, random);
    std::map<int, int> placementsByLength;
    const CodedWord retails = Encode(Language::English, "RETAILS").Reverse();
    for (const Solution& move : *found) {
        if (move.Letters == retails)
            EXPECT_GE(move.Position.Along(move.Direction), 6);
        const int along = move.Position.Along(move.Direction);
        EXPECT_TRUE(along >= 4 && along - move.Letters.Length() + 1 <= 4);
    }
    EXPECT_EQ(std::ranges::count(*found, retails, &Solution::Letters), 3) << "a seven-letter word has three places";
    const CodedWord at = Encode(Language::English, "AT").Reverse();
    EXPECT_EQ(std::ranges::count(*found, at, &Solution::Letters), 2);
}

TEST_F(MovesTest, TakesEqualLettersFromTheLowestSlotsFirst)
{
    const Board board = MakeBoard({".........", ".........", ".........", ".........", "....t...."});
    const Rack rack = MakeRack("XEEST__");
    // SEET down column 4, ending on the board's T: laid from its last letter backwards.
    const Solution seet{Position::At(4, 4), Direction::Vertical, Encode(Language::English, "SEET").Reverse()};
    const auto letters = Ai::SolutionHelper::GetPendingRackLetters(seet, board, rack);
    const std::vector<Pelko::Engine::PendingLetter> expected{{4, 3, 1}, {4, 2, 2}, {4, 1, 3}};
    EXPECT_TRUE(std::ranges::equal(letters, expected));
}

} // namespace
} // namespace Testing
