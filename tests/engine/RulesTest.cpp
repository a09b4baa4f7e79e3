/*
 * Plays the rules out on small prepared boards, from judging a move to scoring it, passing and
 * resetting. Most tests build a GameState, ask Validate for a status and points, then give the
 * same letters to PlaySync and examine the state that comes back. The state passed in stays as it
 * was, so a test can compare before and after or branch off from an earlier position. In the board
 * strings a dot is a free cell, a capital belongs to player one and a small letter to player two.
 * A pending letter is written as x, y and rack slot.
 */
#include "EngineTesting.h"
#include "engine/Impl/Board/BoardHelper.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Status = PendingLettersValidation::Status;
using Pelko::Engine::PendingLetter;

// The cases below rely on CAX, XCAT, CATX and SX being unknown, so these must stay out of the
// list.
const std::vector<std::string> Words{"AT", "AS", "TA", "CAT", "CATS", "SCATS", "SAT", "ACT", "TAX", "AX"};

class RulesTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts from the same seed
    // whatever ran before it.
    std::unique_ptr<GameService> service = MakeService(Words);
    Platform::Random random{7};
};

// Player two's CAT across the centre.
const Board Cat = MakeBoard({".........", ".........", ".........", ".........", "....cat.."});

// One move with the verdict expected for it. The defaults from UnknownWord on describe a refusal
// that names no word: no position and no points.
struct ValidationCase {
    const char* Name;
    Board Board;
    std::vector<PendingLetter> Letters;
    Status Expected;
    std::optional<std::string> UnknownWord = {};
    std::optional<Position> At = {};
    int Gained = 0;
    int Stolen = 0;
};

// Some cases break two rules at once and so fix which is reported: letters at (0, 0) and (1, 1)
// are both out of line and apart from CAT, and NotAdjoining wins. Points are one for each letter
// laid and one for each letter taken from the opponent, so an S on both sides of player two's CAT
// gives 2 + 3 = 5 gained, 3 of them stolen.
TEST_F(RulesTest, JudgesEachRuleInOrder)
{
    // The rack: C A T S X A S.
    const std::vector<ValidationCase> cases{
        {"nothing laid", {}, {}, Status::NoLetter},
        {"one first letter", {}, {{4, 4, 0}}, Status::WordTooSmall},
        {"first word off the centre", {}, {{0, 0, 0}, {1, 0, 1}}, Status::NoStartCell},
        {"first word with a hole", {}, {{4, 4, 1}, {6, 4, 2}}, Status::EmptySpace},
        {"first word", {}, {{4, 4, 0}, {5, 4, 1}, {6, 4, 2}}, Status::Ok, {}, {}, 3, 0},
        {"unknown first word, at its last letter",
         {},
         {{4, 4, 0}, {5, 4, 1}, {6, 4, 4}},
         Status::WordNotFound,
         "CAX",
         Position{6, 4}},
        {"slot past the rack", {}, {{4, 4, 0}, {5, 4, 7}}, Status::InvalidLetters},
        {"cell off the board", {}, {{4, 4, 0}, {15, 4, 1}}, Status::InvalidLetters},
        {"far from the board", Cat, {{0, 0, 3}}, Status::NotAdjoining},
        {"touching only its own letter", Cat, {{0, 0, 1}, {0, 1, 3}}, Status::NotAdjoining},
        {"out of line and touching nothing", Cat, {{0, 0, 1}, {1, 1, 3}}, Status::NotAdjoining},
        {"out of line", Cat, {{7, 4, 3}, {8, 5, 1}}, Status::DifferentDirection},
        {"on a letter", Cat, {{4, 4, 1}, {4, 5, 3}}, Status::CellNotFree},
        {"a hole", Cat, {{7, 4, 3}, {7, 6, 1}}, Status::EmptySpace},
        {"a gap filled by the board", Cat, {{3, 4, 3}, {7, 4, 6}}, Status::Ok, {}, {}, 5, 3},
        {"one letter makes a row word", Cat, {{7, 4, 3}}, Status::Ok, {}, {}, 4, 3},
        {"an unknown row word is shown at its right end",
         Cat,
         {{3, 4, 4}},
         Status::WordNotFound,
         "XCAT",
         Position{6, 4}},
        {"a column move checks its first letter's row first",
         Cat,
         {{7, 4, 4}, {7, 5, 3}},
         Status::WordNotFound,
         "CATX",
         Position{7, 4}},
        {"then the column word", Cat, {{7, 4, 3}, {7, 5, 4}}, Status::WordNotFound, "SX", Position{7, 5}},
    };
    for (const ValidationCase& test : cases) {
        SCOPED_TRACE(test.Name);
        const GameState state = MakeState(test.Board, "CATSXAS");
        const auto result = service->Validate(state, test.Letters);
        EXPECT_EQ(result.Status, test.Expected);
        // Presence is compared first, so that the words themselves are read only where both sides
        // have one.
        EXPECT_EQ(result.UnknownWord.has_value(), test.UnknownWord.has_value());
        if (result.UnknownWord && test.UnknownWord)
            EXPECT_EQ(*result.UnknownWord, Encode(Language::English, *test.UnknownWord));
        // Compared in every case, so a verdict other than WordNotFound must leave the position
        // empty.
        EXPECT_EQ(result.Position, test.At);
        EXPECT_EQ(result.Points.Gained, test.Gained);
        EXPECT_EQ(result.Points.Stolen, test.Stolen);
    }
}

TEST_F(RulesTest, RefusesLettersThatTheRackCannotGive)
{
    // TOOT is a known word and crosses the centre, so slots 0, 1, 1, 0 satisfy the word rules and
    // only the repeated slots can refuse the move.
    const auto toot = MakeService({"TOOT", "TO"});
    const GameState state = MakeState({}, "TO_____");
    const std::vector<std::pair<const char*, std::vector<PendingLetter>>> cases{
        {"an empty slot", {{4, 4, 0}, {5, 4, 2}}},
        {"a slot laid twice", {{3, 4, 0}, {4, 4, 1}, {5, 4, 1}, {6, 4, 0}}},
        {"two letters on one cell", {{4, 4, 0}, {4, 4, 1}}},
        {"eight letters", std::vector<PendingLetter>(8, PendingLetter(4, 4, 0))},
    };
    for (const auto& [name, letters] : cases) {
        SCOPED_TRACE(name);
        const auto judged = toot->Validate(state, letters);
        EXPECT_EQ(judged.Status, Status::InvalidLetters);
        EXPECT_EQ(judged.Points.Gained, 0);
        // PlaySync has to refuse by itself, without relying on an earlier Validate. It returns the
        // same status and no state, so a refused move cannot advance the game.
        const auto refused = toot->PlaySync(state, letters, random);
        EXPECT_FALSE(refused.State);
        EXPECT_EQ(refused.Status, Status::InvalidLetters);
    }
}

TEST_F(RulesTest, RefusesAStateOfAnotherLanguage)
{
    GameState state = MakeState({}, "CAT____");
    state.GameConfig.Language = Language::French;
    // With no letters laid the usual answer would be NoLetter. A wrong language must throw instead
    // of giving any verdict on the move.
    EXPECT_THROW(service->Validate(state, {}), Platform::InvalidOperationException);
    EXPECT_THROW(service->PassSync(state, random), Platform::InvalidOperationException);
}

TEST_F(RulesTest, PlayingScoresStealsAndRefills)
{
    const auto scats = MakeService({"SCATS", "AS"});
    // An S at (0, 4) completes SCATS along the row and AS down the column. The mover already owns
    // C and T, which therefore add no points.
    GameState state =
        MakeState(MakeBoard({".........", ".........", ".........", "a........", ".CaTs...."}), "S_XY___", "EEEEEEEE");
    state.Scores = {{5, 0}, {6, 2}};
    state.Turn = 255;

    const std::vector<PendingLetter> letters{{0, 4, 0}};
    const auto validation = scats->Validate(state, letters);
    ASSERT_EQ(validation.Status, Status::Ok);
    EXPECT_EQ(validation.Points.Gained, 4) << "one laid, and a, s and the a above stolen";
    EXPECT_EQ(validation.Points.Stolen, 3);

    const auto played = scats->PlaySync(state, letters, random);
    ASSERT_TRUE(played.State);
    const GameState& next = *played.State;
    EXPECT_EQ(next.Scores.One, (Score{9, 1})) << "(0, 4) is a star";
    EXPECT_EQ(next.Scores.Two, (Score{3, 2})) << "the opponent keeps its stars";
    EXPECT_EQ(next.GameEvents, GameEventFlags::WordPlayed);
    EXPECT_EQ(next.CurrentPlayerIndex, PlayerIndex::Two);
    EXPECT_EQ(next.Turn, 0) << "the turn wraps";
    EXPECT_EQ(next.PassCount, 0);
    // The whole row now belongs to the mover, and so does the a above it, which was taken through
    // the crossing word.
    for (const int x : {0, 1, 2, 3, 4})
        EXPECT_EQ(next.Board[Position::At(x, 4)].Owner(), CellOwner::PlayerOne);
    EXPECT_EQ(next.Board[Position::At(0, 3)].Owner(), CellOwner::PlayerOne);
    EXPECT_EQ(next.Rack[2], state.Rack[2]) << "the other slots keep their letters";
    // Slots 1, 4, 5 and 6 were already empty and slot 0 was just used, so 8 - 5 = 3 tiles remain.
    EXPECT_EQ(next.LetterBag.Count(), 3U) << "five empty slots drew from the bag";

    ASSERT_TRUE(next.LastPlayedMove);
    // The last move records the board, rack and scores from before the word was laid, not those it
    // led to.
    EXPECT_EQ(next.LastPlayedMove->Board.Cells, state.Board.Cells);
    EXPECT_EQ(next.LastPlayedMove->Rack, state.Rack);
    EXPECT_EQ(next.LastPlayedMove->Scores.One, state.Scores.One);
    EXPECT_EQ(next.LastPlayedMove->Letters, Pelko::Engine::PendingLetters(letters));
}

TEST_F(RulesTest, AVortexCashesTheMoversStarsAndResetsTheBoard)
{
    // SCATS over the vortex at (0, 0) and the star at (4, 0), through the opponent's C.
    GameState state = MakeState(MakeBoard({".c......."}), "SATS___", "QQQ");
    state.Scores = {{10, 3}, {8, 2}};
    const std::vector<PendingLetter> letters{{0, 0, 0}, {2, 0, 1}, {3, 0, 2}, {4, 0, 3}};

    const auto validation = service->Validate(state, letters);
    ASSERT_EQ(validation.Status, Status::Ok);
    EXPECT_EQ(validation.Points.Gained, 4 + 1 + 3 + 1) << "laid, stolen, held and covered stars";

    const GameState next = service->PlaySync(state, letters, random).State.value();
    // The mover gets 10 + 9 = 19 and has spent its stars. The opponent loses one point for the
    // stolen letter, 8 - 1 = 7, and its two stars vanish without being cashed.
    EXPECT_EQ(next.Scores.One, (Score{19, 0}));
    EXPECT_EQ(next.Scores.Two, (Score{7, 0}));
    EXPECT_EQ(next.GameEvents, GameEventFlags::WordPlayed | GameEventFlags::RackReset | GameEventFlags::BoardReset);
    EXPECT_TRUE(next.Board.IsEmpty());
    // The new rack is drawn from a complete bag of 100 tiles, not from the three Qs that the state
    // still had.
    EXPECT_EQ(next.LetterBag.Count() + RackSize, 100U) << "a full bag, less a full rack";
}

TEST_F(RulesTest, StarsWithoutAVortexAreHeld)
{
    GameState state = MakeState(MakeBoard({".c......."}), "SATS___");
    state.Scores = {{10, 3}, {8, 2}};
    // Without the S at (0, 0) the word is CATS and misses the vortex. Three laid and one stolen
    // make 4 points, and the star at (4, 0) joins the three already held.
    const std::vector<PendingLetter> letters{{2, 0, 1}, {3, 0, 2}, {4, 0, 3}};
    const auto validation = service->Validate(state, letters);
    ASSERT_EQ(validation.Status, Status::Ok);
    EXPECT_EQ(validation.Points.Gained, 4);
    const GameState next = service->PlaySync(state, letters, random).State.value();
    EXPECT_EQ(next.Scores.One, (Score{14, 4}));
}

// A prepared board may give the opponent letters but no points; taking them must not wrap its score round.
TEST_F(RulesTest, AStealNeverTakesTheOpponentBelowNoPoints)
{
    // Opponent is the score that player two should have after the move.
    struct Case {
        std::vector<PendingLetter> Letters;
        Score Opponent;
    };
    const std::vector<Case> cases{{{{0, 0, 0}, {2, 0, 1}, {3, 0, 2}, {4, 0, 3}}, {0, 0}}, // SCATS over the vortex
                                  {{{2, 0, 1}, {3, 0, 2}, {4, 0, 3}}, {0, 2}}};           // CATS
    for (const Case& c : cases) {
        GameState state = MakeState(MakeBoard({".c......."}), "SATS___", "QQQ");
        // Points are kept in a byte, so 0 - 1 would turn into 255. The two stars tell the cases
        // apart: the vortex clears them, while a plain steal leaves them alone.
        state.Scores = {{10, 3}, {0, 2}};
        const GameState next = service->PlaySync(state, c.Letters, random).State.value();
        EXPECT_EQ(next.Scores.Two, c.Opponent) << c.Letters.size() << " letters";
    }
}

TEST_F(RulesTest, WinsAtTwentyFivePoints)
{
    // An S after player two's cat earns 1 + 3 = 4 points, so 20 ends at 24, one short, and 21
    // lands exactly on 25.
    for (const auto [before, won] : {std::pair{20, false}, std::pair{21, true}}) {
        GameState state = MakeState(Cat, "S______");
        state.Scores.One.Points = static_cast<std::uint8_t>(before);
        const GameState next = service->PlaySync(state, std::vector<PendingLetter>{{7, 4, 0}}, random).State.value();
        EXPECT_EQ(next.Scores.One.Points, before + 4);
        EXPECT_EQ(HasFlag(next.GameEvents, GameEventFlags::Won), won) << before;
    }
}

// The expected effects follow the remainder of PassCount divided by three: 1 only passes, 2 also
// changes the rack, and 0 clears the board as well. Each state is kept under its own name, because
// later steps start again from the second pass and from the beginning.
TEST_F(RulesTest, PassesResetTheRackThenTheBoardInCyclesOfThree)
{
    GameState state = service->StartNewGame(PlayerIndex::Two, random);
    EXPECT_EQ(state.GameEvents, GameEventFlags::RackReset | GameEventFlags::BoardReset);
    EXPECT_EQ(state.Turn, 0);
    EXPECT_FALSE(state.LastPlayedMove);
    EXPECT_EQ(std::ranges::count(state.Rack, RichLetter::Null), 0);

    // Letters and stars are put in so that the third pass has something to clear.
    state.Board = Cat;
    state.Scores = {{3, 2}, {4, 1}};

    const GameState first = service->PassSync(state, random);
    EXPECT_EQ(first.GameEvents, GameEventFlags::Passed);
    EXPECT_EQ(first.Rack, state.Rack);
    EXPECT_EQ(first.CurrentPlayerIndex, PlayerIndex::One);
    EXPECT_EQ(first.PassCount, 1);
    ASSERT_TRUE(first.LastPlayedMove);
    // A pass is recorded as a last move without letters, whereas a new game has no last move at
    // all.
    EXPECT_EQ(first.LastPlayedMove->Letters.Count(), 0);

    const GameState second = service->PassSync(first, random);
    EXPECT_EQ(second.GameEvents, GameEventFlags::Passed | GameEventFlags::RackReset);
    EXPECT_EQ(second.LetterBag.Count(), first.LetterBag.Count() - RackSize) << "the old letters are gone";
    EXPECT_EQ(second.Board.Cells, Cat.Cells);

    const GameState third = service->PassSync(second, random);
    EXPECT_EQ(third.GameEvents, GameEventFlags::Passed | GameEventFlags::RackReset | GameEventFlags::BoardReset);
    EXPECT_TRUE(third.Board.IsEmpty());
    EXPECT_EQ(third.LetterBag.Count() + RackSize, 100U);
    // Points outlast the reset, but both players' stars are dropped without being cashed, unlike
    // the mover's stars on a vortex.
    EXPECT_EQ(third.Scores.One, (Score{3, 0}));
    EXPECT_EQ(third.Scores.Two, (Score{4, 0}));

    EXPECT_EQ(service->PassSync(third, random).GameEvents, GameEventFlags::Passed);

    // A word starts the count again.
    GameState afterTwo = second;
    // One more pass from here would reset the board. Laying CATS in between must make the next
    // pass the first of a new cycle.
    afterTwo.Rack = MakeRack("S______");
    const GameState word = service->PlaySync(afterTwo, std::vector<PendingLetter>{{7, 4, 0}}, random).State.value();
    EXPECT_EQ(word.PassCount, 0);
    EXPECT_EQ(service->PassSync(word, random).GameEvents, GameEventFlags::Passed);

    // The count is a byte: after 255 comes 0, which resets the board.
    GameState wrapped = state;
    wrapped.PassCount = 255;
    // The wrapped 0 is divisible by three and so clears the board; a wider count of 256 would
    // leave 1 and only pass.
    EXPECT_TRUE(HasFlag(service->PassSync(wrapped, random).GameEvents, GameEventFlags::BoardReset));
}

TEST_F(RulesTest, ReadsTheFullWordThroughACell)
{
    // The top row fills all nine columns, so a read that starts in its middle must go back to x =
    // 0 for the first letter and forward to x = 8 for the last.
    const Board board = MakeBoard({"CATSCATSA", ".........", "..t......"});
    // A free cell gives the empty word, even with a letter directly above it.
    EXPECT_EQ(BoardHelper::ReadFullWord(board, Position::At(1, 1), Direction::Horizontal).Word, CodedWord::Empty);
    const auto lone = BoardHelper::ReadFullWord(board, Position::At(2, 2), Direction::Vertical);
    // A letter without neighbours still comes back as a word of one, ending on its own cell.
    EXPECT_EQ(lone.Word, Encode(Language::English, "T"));
    EXPECT_EQ(lone.End, Position::At(2, 2));
    const auto full = BoardHelper::ReadFullWord(board, Position::At(4, 0), Direction::Horizontal);
    EXPECT_EQ(full.Word, Encode(Language::English, "CATSCATSA"));
    EXPECT_EQ(full.End, Position::At(8, 0));
}

} // namespace
} // namespace Testing
