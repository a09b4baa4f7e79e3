/*
 * Compares the moves of SolutionFinder with two slower generators written for these tests.
 * NaiveGenerator tries words on every stretch of the board and settles which moves belong in the
 * list, while LiteralGenerator walks the word graph and settles their order. Check runs all three
 * on one position, and can also put the found moves through the rules of play. A solution is the
 * cell of its last letter, a direction and the letters from last to first, so code that looks up
 * or prints the word has to reverse them.
 */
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

// A set forgets order and repeats, so Check compares sizes to notice repeats and tests the order
// separately. CAT laid horizontally in columns 2 to 4 of row 4 has x 4, y 4 and the bits of TAC in
// its key.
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
    // The coordinates are those of the last letter, but the word is turned back to reading order.
    for (const auto& [x, y, direction, bits] : moves)
        text += std::to_string(x) + ',' + std::to_string(y) + (direction == 0 ? "h " : "v ") +
                CodedWord(bits).Reverse().Decode(Charsets::CharsetEN) + '\n';
    return text;
}

/// Finds the moves the plain way: every word of the lexicon, on every stretch of every line, is checked against the
/// rules one by one.
class NaiveGenerator {
public:
    // Groups the words known at the label by length, so that a stretch is tried against words of
    // its own length alone. The lexicon is held by reference and must outlive the generator.
    NaiveGenerator(const Lexicon& lexicon, std::uint8_t label) : lexicon_(lexicon), label_(label)
    {
        for (const CodedWord word : lexicon)
            if (lexicon.Contains(word, label)) {
                // Repeated letters share a bit, so the mask can rule a word out but cannot prove
                // that the rack has enough of a letter.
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
        // Empty slots are left out, so the counts cover real letters alone.
        for (const RichLetter slot : rack)
            if (slot != RichLetter::Null) {
                ++counts[slot.Letter().Index()];
                held |= slot.Letter().Bit();
            }

        MoveSet moves;
        const bool isEmpty = board.IsEmpty();
        for (const Direction direction : {Direction::Horizontal, Direction::Vertical}) {
            // The finder lists moves in a single direction on an empty board, so the caller says
            // which one to generate.
            if (isEmpty && direction != emptyBoardDirection)
                continue;
            // The last cell starts after the first, since a move's word has two letters or more. A
            // line of 9 cells has 36 such stretches, which makes 648 over both directions.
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

    // Adds the words that fill the cells from first to last exactly. Rules that depend on the
    // stretch alone are checked first and can dismiss it as a whole; after that each word is
    // checked letter by letter.
    void AddStretch(const Board& board, bool isEmpty, const std::array<int, 32>& counts, LetterMask held,
                    Direction direction, int line, int first, int last, MoveSet& moves) const
    {
        const auto at = [&](int along) { return Position::OnLine(direction, line, along); };
        // A letter just outside would become part of the word, so the real word is longer and
        // belongs to another stretch.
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
                // Neighbours across the line are enough here: those along it either lie in the
                // stretch or were ruled out above.
                touches |=
                    board.HasLetter(cell.Next(Across(direction), -1)) || board.HasLetter(cell.Next(Across(direction)));
            }
        }
        // At least one letter must be laid. The first word has to cover the centre, and later ones
        // have to use or touch a letter on the board.
        if (empty == 0 || (isEmpty ? !coversStart : !touches))
            return;

        const int length = last - first + 1;
        for (const Word& word : words_[length]) {
            // Drops a word with a letter that is neither on the rack nor in the stretch, before
            // the slower check of its cells.
            if ((word.Mask & ~(held | fixed)) != 0)
                continue;
            // A fresh copy for each word, because the loop below uses the counts up.
            std::array<int, 32> left = counts;
            bool fits = true;
            // A letter on the board must agree with the word and takes nothing from the rack. On
            // an empty cell the count is lowered as it is tested: with one E left, the first E
            // passes and leaves 0, and a second one fails. The loop ends at the first misfit.
            for (int i = 0; i < length && fits; ++i) {
                const Position cell = at(first + i);
                if (board.HasLetter(cell))
                    fits = board[cell].Letter() == word.Letters[i];
                else
                    fits = left[word.Letters[i].Index()]-- > 0 &&
                           CrossWordIsKnown(board, cell, direction, word.Letters[i]);
            }
            // Put into the finder's form, last cell and reversed letters, so that the keys can be
            // compared.
            if (fits)
                moves.emplace(at(last).X, at(last).Y, static_cast<int>(direction), word.Letters.Reverse().Bits());
        }
    }

    bool CrossWordIsKnown(const Board& board, Position cell, Direction direction, Letter letter) const
    {
        // The letter is laid on a copy, so the caller's board stays unchanged. A word of length 1
        // means that the cell has no neighbours across, so no second word arises and nothing is
        // looked up.
        Board laid = board;
        laid[cell] = Cell(CellOwner::PlayerOne, letter);
        const CodedWord cross = BoardHelper::ReadFullWord(laid, cell, Across(direction)).Word;
        return cross.Length() == 1 || lexicon_.Contains(cross, label_);
    }

    const Lexicon& lexicon_;
    std::uint8_t label_;
    // Indexed by word length, up to the 9 cells of a line.
    std::array<std::vector<Word>, 10> words_;
};

/// The walk of the graph, step by step as the rules of move generation put it, without any of the finder's shortcuts.
/// It fixes the order of the list.
class LiteralGenerator {
public:
    LiteralGenerator(const LexiconData& data, std::uint8_t label) : data_(data), label_(label) {}

    std::vector<Solution> Moves(const Board& board, const Rack& rack, Direction emptyBoardDirection)
    {
        // The board, the counts and the found moves are set anew, so that nothing is left over
        // from an earlier call.
        board_ = board;
        counts_ = {};
        for (const RichLetter slot : rack)
            ++counts_[slot.Letter().Index()];
        found_.clear();
        std::vector<Solution> moves;
        if (board.IsEmpty()) {
            direction_ = emptyBoardDirection;
            // The walk spells words backwards, which is already the order of a solution, so they
            // are reversed for the lookup. The lookup is needed because the graph is walked
            // without regard to the label.
            WalkAnagrams(data_.Gaddag.RootEdge(), CodedWord::Empty);
            for (const Solution& move : found_)
                if (data_.Lexicon.Contains(move.Letters.Reverse(), label_))
                    moves.push_back(move);
            return moves;
        }

        const auto horizontal = CrossSets(Direction::Horizontal);
        const auto vertical = CrossSets(Direction::Vertical);
        // The nesting of these loops decides the order of the list: rows from the top, cells from
        // the left, horizontal before vertical.
        for (int y = 0; y < BoardSize; ++y)
            for (int x = 0; x < BoardSize; ++x)
                for (const auto& [direction, crossSets] :
                     {std::pair{Direction::Horizontal, &horizontal}, std::pair{Direction::Vertical, &vertical}}) {
                    direction_ = direction;
                    crossSets_ = crossSets;
                    anchor_ = Position::At(x, y);
                    if (IsAnchor()) {
                        leftLimit_ = LeftLimit();
                        Generate(data_.Gaddag.RootEdge(), CodedWord::Empty, 0, 0);
                    }
                }
        // The cross sets and the walk take no account of the label, so words above the level are
        // dropped here.
        for (const Solution& move : found_)
            if (IsValid(move))
                moves.push_back(move);
        return moves;
    }

private:
    // Stands for a cell without neighbours across, where any letter may go. IsAnchor and LeftLimit
    // recognise such cells by this value.
    static constexpr LetterMask All = ~LetterMask{0};

    std::optional<Position> At(int offset) const { return anchor_.Next(direction_, offset); }
    bool HasLetter(std::optional<Position> cell) const { return board_.HasLetter(cell); }

    /// The runs just before and after a cell across the direction of play give its letters.
    std::array<LetterMask, CellCount> CrossSets(Direction direction) const
    {
        const Direction across = Across(direction);
        std::array<LetterMask, CellCount> sets{};
        for (int i = 0; i < CellCount; ++i) {
            const Position cell = Position::At(i % BoardSize, i / BoardSize);
            // An occupied cell keeps the set 0, as nothing can be laid there.
            if (board_.HasLetter(cell))
                continue;
            CodedWord prefix, suffix;
            // The loop moves away from the cell, so letters go in front to keep reading order:
            // with C and A before the cell, the prefix grows from A to CA. It ends at an empty
            // cell or at the edge.
            for (auto at = cell.Next(across, -1); board_.HasLetter(at); at = at->Next(across, -1))
                prefix = prefix.Prepend(board_[*at].Letter());
            for (auto at = cell.Next(across); board_.HasLetter(at); at = at->Next(across))
                suffix = suffix.Append(board_[*at].Letter());
            sets[i] =
                prefix == CodedWord::Empty && suffix == CodedWord::Empty ? All : data_.Gaddag.CrossSet(prefix, suffix);
        }
        return sets;
    }

    LetterMask CrossSetOf(Position cell) const { return (*crossSets_)[cell.Index()]; }

    bool IsAnchor() const
    {
        const bool beforeFree = !HasLetter(At(-1));
        const bool afterFree = !HasLetter(At(1));
        // A run of letters has a single anchor, its last cell, so its words are not generated
        // again from each of its letters.
        if (HasLetter(anchor_))
            return afterFree;
        // An empty cell is an anchor if it has a neighbour across. If it also has one along the
        // line, the anchor of that run covers its words.
        return CrossSetOf(anchor_) != All && beforeFree && afterFree;
    }

    // Tells how many cells before the anchor a word may start. At first k counts the letters that
    // end at the anchor, so k steps back is the empty cell before that run, or the anchor itself
    // if it is empty.
    int LeftLimit() const
    {
        const int x = anchor_.Along(direction_);
        int k = 0;
        for (int offset = 0; HasLetter(At(offset)); --offset)
            ++k;
        if (k >= x)
            return k;
        int limit = k;
        // Goes on to free cells further back, up to a letter or a cell with a neighbour across,
        // whose words come from other anchors. A cell right after a letter does not count, since a
        // word starting there would join it. With an empty anchor at 4, a letter at 0 and nothing
        // across the cells between, cells 3 and 2 count and cell 1 does not: the limit is 2.
        for (int n = x - k - 1; n >= 0; --n) {
            const Position cell = *At(n - x);
            if (board_.HasLetter(cell) || CrossSetOf(cell) != All)
                break;
            if (n == 0 || !board_.HasLetter(*At(n - 1 - x)))
                ++limit;
        }
        return limit;
    }

    // Tries the letters that can go on one cell. The offset is counted from the anchor: zero or
    // less on the way back, more than zero after the separator. laid counts the letters taken from
    // the rack. The cell must be on the board, which GoOn makes sure of before it recurses.
    void Generate(const Edge& edge, CodedWord word, int offset, int laid)
    {
        const Position cell = *At(offset);
        if (board_.HasLetter(cell)) {
            const Letter letter = board_[cell].Letter();
            // The edge may be null and is passed on all the same, since the letter can still end a
            // word.
            return GoOn(data_.Gaddag.GetEdge(edge, letter), edge, word, letter, offset, laid);
        }
        LetterMask tried = 0;
        // Clearing the lowest bit each time gives the letters in rising order: 0b1100 yields bit 2
        // and then bit 3.
        for (LetterMask rest = edge.Children; rest != 0; rest &= rest - 1) {
            const Letter letter = Letter::FirstOf(rest);
            if (counts_[letter.Index()] == 0 || !letter.IsIn(CrossSetOf(cell)))
                continue;
            // Taken from the rack for the recursion and put back after it, so that the next letter
            // starts from the same counts.
            --counts_[letter.Index()];
            tried |= letter.Bit();
            GoOn(&data_.Gaddag.Child(edge, letter.Bit()), edge, word, letter, offset, laid + 1);
            ++counts_[letter.Index()];
        }
        // A letter that ends a word but leads no further has no arc, so the loop above missed it.
        // The second loop is needed only if such letters remain.
        if ((edge.ValidLetters & ~tried) == 0)
            return;
        for (unsigned index = 0; index < 32; ++index) {
            const Letter letter(index);
            if (counts_[index] == 0 || letter.IsIn(tried) || !letter.IsIn(CrossSetOf(cell)))
                continue;
            --counts_[index];
            // Without a next edge the walk ends after this letter, and GoOn adds the word only if
            // the letter is valid.
            GoOn(nullptr, edge, word, letter, offset, laid + 1);
            ++counts_[index];
        }
    }

    // Records the word if it may end with this letter, then carries the walk on. Up to the anchor
    // it can go further back or turn round at the separator; past the anchor it can only go
    // forwards. previous is the edge whose valid letters are consulted, and next is null if no
    // longer word exists.
    void GoOn(const Edge* next, const Edge& previous, CodedWord word, Letter letter, int offset, int laid)
    {
        const CodedWord extended = word.Append(letter);
        if (offset <= 0) {
            const auto before = At(offset - 1);
            const bool wasEmpty = !HasLetter(At(offset));
            // Whether a word may start at this cell. The edge of the board allows it; elsewhere a
            // newly laid letter must not join a letter before it, and the left limit must hold.
            const bool mayEnd = !before || (!(wasEmpty && HasLetter(before)) && offset >= -leftLimit_);
            const bool beforeFree = !before || !HasLetter(before);
            // IsAnchor made sure that the cell after the anchor is free, so a word that ends at
            // the anchor is whole. A word made of board letters alone is no move, hence the test
            // of laid.
            if (laid > 0 && mayEnd && previous.IsValidLetter(letter))
                Add(anchor_, extended);
            if (!next)
                return;
            if (mayEnd && before && offset != -leftLimit_)
                Generate(*next, extended, offset - 1, laid);
            // After the separator the graph spells the rest of the word forwards, from the cell
            // after the anchor. The cell before must be free, or the word would start in the
            // middle of a run.
            const Edge* separator = data_.Gaddag.GetEdge(*next, Letter::Anchor);
            if (At(1) && beforeFree && separator)
                Generate(*separator, extended.Append(Letter::Anchor), 1, laid);
        } else {
            const auto after = At(offset + 1);
            // If a letter follows on the board the word is not whole yet, and the walk has to take
            // that letter in first.
            if (laid > 0 && (!after || !HasLetter(after)) && previous.IsValidLetter(letter))
                Add(anchor_, extended);
            if (next && after)
                Generate(*next, extended, offset + 1, laid);
        }
    }

    void WalkAnagrams(const Edge& edge, CodedWord word)
    {
        for (LetterMask rest = edge.Children; rest != 0; rest &= rest - 1) {
            const Letter letter = Letter::FirstOf(rest);
            // The separator is not a letter of the rack, so the walk keeps to the arcs before it
            // and spells whole words.
            if (counts_[letter.Index()] == 0)
                continue;
            --counts_[letter.Index()];
            WalkAnagrams(data_.Gaddag.Child(edge, letter.Bit()), word.Append(letter));
            ++counts_[letter.Index()];
        }
        if (edge.ValidLetters == 0)
            return;
        for (unsigned index = 0; index < 32; ++index) {
            if (counts_[index] == 0 || !Letter(index).IsIn(edge.ValidLetters))
                continue;
            const CodedWord whole = word.Append(Letter(index));
            // k is how far the last letter lies past the centre, so each placement covers the
            // centre. The tests below keep both ends on the board: for a seven-letter word k runs
            // from 0 to 6, and 2, 3 and 4 remain.
            for (int k = 0; k < whole.Length(); ++k) {
                const auto last = Position::At(4, 4).Next(direction_, k);
                if (last && last->Next(direction_, 1 - whole.Length()))
                    Add(*last, whole);
            }
        }
    }

    /// Puts a string of graph order into normal form, and keeps the first of equal solutions.
    void Add(Position position, CodedWord letters)
    {
        // Graph order runs from the anchor back to the first letter, then the separator, then
        // forwards. CATS anchored at its A comes as A, C, separator, T, S and becomes S, T, A, C.
        // The position moves by 5 - 1 - 2 = 2 cells, from the A to the S.
        const int separator = letters.IndexOf(Letter::Anchor);
        if (separator >= 0) {
            std::vector<Letter> normal;
            for (int i = letters.Length() - 1; i > separator; --i)
                normal.push_back(letters[i]);
            for (int i = 0; i < separator; ++i)
                normal.push_back(letters[i]);
            const auto moved = position.Next(direction_, letters.Length() - 1 - separator);
            if (!moved)
                return;
            position = *moved;
            letters = CodedWord::Encode(normal);
        }
        const Solution solution{position, direction_, letters};
        // Different anchors can lead to the same move. A linear search keeps the list in the order
        // of discovery, which is what the test compares.
        if (std::ranges::find(found_, solution) == found_.end())
            found_.push_back(solution);
    }

    // Lays the move on a copy of the board and checks the words that it forms at the label.
    bool IsValid(const Solution& move) const
    {
        Board laid = board_;
        std::vector<Position> cells;
        for (int i = 0; i < move.Letters.Length(); ++i) {
            // Letters are stored from last to first, so letter i lies i cells before the position.
            const auto cell = move.Position.Next(move.Direction, -i);
            if (!cell)
                return false;
            if (!laid.HasLetter(cell)) {
                laid[*cell] = Pelko::Impl::Engine::Cell(CellOwner::None, move.Letters[i]);
                // Remembers the newly laid cells, as words made of old letters alone need no
                // check.
                cells.push_back(*cell);
            } else if (laid[*cell].Letter() != move.Letters[i]) {
                return false;
            }
        }
        // Reading both directions from the laid cells covers the main word and the cross words; a
        // length of 1 means that there is no word that way.
        for (const Position cell : cells)
            for (const Direction direction : {Direction::Horizontal, Direction::Vertical}) {
                const CodedWord word = BoardHelper::ReadFullWord(laid, cell, direction).Word;
                if (word.Length() != 1 && !data_.Lexicon.Contains(word, label_))
                    return false;
            }
        return true;
    }

    const LexiconData& data_;
    std::uint8_t label_;
    Board board_;
    std::array<int, 32> counts_{};
    std::vector<Solution> found_;
    Direction direction_ = Direction::Horizontal;
    // Points to a local array of Moves, so it may be used only while the loop over the anchors
    // runs.
    const std::array<LetterMask, CellCount>* crossSets_ = nullptr;
    Position anchor_;
    // Set for each anchor before Generate starts from it.
    int leftLimit_ = 0;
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
        // The set drops repeats, so a smaller size means that the finder gave some move twice.
        EXPECT_EQ(keys.size(), found->size()) << "no move twice";
        // The finder chooses the direction on an empty board, so the other generators follow its
        // first move. Without moves, or with letters on the board, the value makes no difference
        // to a correct result.
        const Direction direction = found->empty() ? Direction::Horizontal : found->front().Direction;
        const MoveSet expected = naive.Moves(board, rack, direction);
        if (keys != expected) {
            MoveSet missing, extra;
            // set_difference needs both ranges in the same order, which the sets provide.
            std::ranges::set_difference(expected, keys, std::inserter(missing, missing.end()));
            std::ranges::set_difference(keys, expected, std::inserter(extra, extra.end()));
            ADD_FAILURE() << "missing:\n" << Describe(missing) << "extra:\n" << Describe(extra);
        }
        if (board.IsEmpty())
            EXPECT_TRUE(
                std::ranges::all_of(*found, [direction](const Solution& s) { return s.Direction == direction; }));

        // The same list in the same order as the literal walk.
        const std::vector<Solution> literal = LiteralGenerator(data, label).Moves(board, rack, direction);
        // Stops at the first difference or at the end of the shorter list, so the lists are equal
        // only if both ends are reached.
        const auto mismatch = std::ranges::mismatch(*found, literal);
        if (mismatch.in1 != found->end() || mismatch.in2 != literal.end())
            ADD_FAILURE() << "the order differs at move " << mismatch.in1 - found->begin() << " of " << found->size()
                          << " and " << literal.size();

        if (playsMoves)
            for (const Solution& move : *found) {
                // Turns the move into the rack slots that a player would lay, then checks it as a
                // player's move would be checked, at the same label.
                const auto letters = PendingLettersValidation::ValidatePending(
                    rack, Ai::SolutionHelper::GetPendingRackLetters(move, board, rack));
                ASSERT_TRUE(letters);
                EXPECT_EQ(PendingLettersValidation::Validate(board, *letters, data.Lexicon, label).Status,
                          PendingLettersValidation::Status::Ok);
            }
    }

    // Declared before the finder, which is initialised from it: members are set up in the order of
    // declaration.
    const LexiconData& data = PackagedLexicon(Language::English);
    Ai::SolutionFinder finder{data};
    // A fixed seed keeps the runs repeatable.
    Platform::Random random{11};
};

TEST_F(MovesTest, FindsTheSameMovesAsThePlainWayOnTheBenchmarkPositions)
{
    // Built once for all positions, since each constructor goes through the whole lexicon.
    const NaiveGenerator everyWord(data.Lexicon, Lexicon::EveryLevel);
    const NaiveGenerator everyday(data.Lexicon, 1);
    const auto positions = BenchPositions();
    ASSERT_EQ(positions.size(), 1000U);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        SCOPED_TRACE(i + 1);
        Check(positions[i].Board, positions[i].Rack, Lexicon::EveryLevel, everyWord);
        // Every fifth position is also checked with everyday words, which makes 200 of the 1000.
        if (i % 5 == 0)
            Check(positions[i].Board, positions[i].Rack, 1, everyday);
        // Stops at the first bad position, whose lists of moves are enough to study.
        if (HasFailure())
            return;
    }
}

TEST_F(MovesTest, FindsTheSameMovesAsThePlainWayOnAwkwardBoards)
{
    // Rows may be fewer than nine, and the rest of the board stays empty; each row given needs
    // nine characters, with a dot for an empty cell. An underscore in the rack is an empty slot.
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
    // Reversed, because solutions hold their letters from last to first.
    const CodedWord retails = Encode(Language::English, "RETAILS").Reverse();
    for (const Solution& move : *found) {
        if (move.Letters == retails)
            EXPECT_GE(move.Position.Along(move.Direction), 6);
        // The last letter must lie at the centre or after it, and the first at the centre or
        // before it. Seven letters also have to fit on the line, so RETAILS can end at 6, 7 or 8.
        const int along = move.Position.Along(move.Direction);
        EXPECT_TRUE(along >= 4 && along - move.Letters.Length() + 1 <= 4);
    }
    EXPECT_EQ(std::ranges::count(*found, retails, &Solution::Letters), 3) << "a seven-letter word has three places";
    const CodedWord at = Encode(Language::English, "AT").Reverse();
    // A two-letter word can end on the centre or one cell past it.
    EXPECT_EQ(std::ranges::count(*found, at, &Solution::Letters), 2);
}

TEST_F(MovesTest, TakesEqualLettersFromTheLowestSlotsFirst)
{
    const Board board = MakeBoard({".........", ".........", ".........", ".........", "....t...."});
    const Rack rack = MakeRack("XEEST__");
    // SEET down column 4, ending on the board's T: laid from its last letter backwards.
    const Solution seet{Position::At(4, 4), Direction::Vertical, Encode(Language::English, "SEET").Reverse()};
    // The T comes from the board, so slot 4 stays unused. The first E laid, at row 3, takes slot 1
    // and the next, at row 2, takes slot 2; the S at row 1 takes slot 3.
    const auto letters = Ai::SolutionHelper::GetPendingRackLetters(seet, board, rack);
    const std::vector<Pelko::Engine::PendingLetter> expected{{4, 3, 1}, {4, 2, 2}, {4, 1, 3}};
    EXPECT_TRUE(std::ranges::equal(letters, expected));
}

} // namespace
} // namespace Testing
