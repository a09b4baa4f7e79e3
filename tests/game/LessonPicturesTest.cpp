/*
 * Checks the pictures of the lessons against the real rules, lexicons and alphabets, in each
 * language. Place turns the text rows of a picture into a board with its outlined letters, and
 * Play applies the rules to them. Checker then compares the boards of a picture with one another,
 * in the way its sequence calls for: a move, passes, a rewind or a move already played. Further
 * tests cover pictures that the loader must refuse and the word of the tutorial.
 */
#include "game/Language/LessonPictures.h"

#include "engine/EngineConfiguration.h"
#include "engine/Impl/Board/BoardConfig.h"
#include "engine/Impl/Board/BoardHelper.h"
#include "engine/Impl/Board/PendingLettersValidation.h"
#include "engine/Impl/Game/GameRules.h"
#include "engine/Impl/Lexicon/LexiconData.h"
#include "platform/core/Random.h"
#include "tests/support/core/TemporaryFolder.h"

#include <QTranslator>

#include <gtest/gtest.h>

namespace Game {
namespace {

using namespace Pelko::Impl::Engine;
using Picture = LessonPictures::Picture;
using Sequence = LessonPictures::Sequence;

/// The words that a lesson may spell: those of the two easiest levels.
constexpr int LessonLevel = 2;

/// What the build packages for a language.
struct Packaged {
    // Members are initialised in the order of their declaration, and each one uses those before
    // it: the files find the configuration, which names the letter set and the lexicon, which the
    // rules take. Moving a declaration would read a member before it is built.
    explicit Packaged(Language language)
        : Language(language),
          Folder(Platform::FindPackagedDataFolder()),
          Configuration(Pelko::Engine::EngineConfiguration::Load(files, Folder)),
          Letters(LetterSet::FromFile(files, Folder / Configuration.DataOf(language).LetterSetPath, language)),
          Words(LexiconData::FromFile(files, Folder / Configuration.DataOf(language).LexiconPath, language)),
          Rules(language, Letters, Words.Lexicon, Configuration.Rack)
    {}

    std::string Spell(CodedWord word) const { return word.Decode(Charsets::FromLanguage(Language)); }

    Platform::DiskFileSystem files;
    Pelko::Engine::Language Language;
    Platform::Path Folder;
    Pelko::Engine::EngineConfiguration Configuration;
    LetterSet Letters;
    LexiconData Words;
    GameRules Rules;
};

/// A pictured board laid on an empty real board, and the letters that it outlines.
struct Pictured {
    Board Cells;
    PendingLetterList Outlined;
    // Empty while nothing is outlined. Play and ExpectLabels dereference it, so they need a board
    // with at least one outlined letter.
    std::optional<CellOwner> OutlinedOwner;
    // Turns false for good once two outlined letters belong to different sides; with none or one
    // outlined it stays true.
    bool IsOwnedAlike = true;

    /// Without the outlined letters.
    Board Base() const
    {
        Board base = Cells;
        for (const PendingLetter letter : Outlined)
            base[letter.Position] = Cell();
        return base;
    }
};

// An upper-case letter belongs to player one, a lower-case one to player two, and a dot is an
// empty cell. A plus outlines the letter before it and takes no cell. For example, "Ta+." at
// column 5 puts T in column 5 for player one and an outlined A in column 6 for player two, and
// leaves column 7 empty. It relies on rows that fit the board and on a letter before each plus, as
// the loader demands.
Pictured Place(const Picture& picture, const QStringList& rows, Language language)
{
    const Charset& charset = Charsets::FromLanguage(language);
    Pictured board;
    for (int y = 0; y < rows.size(); ++y) {
        Position cell = Position::At(picture.Column, picture.Row + y);
        for (const QChar character : rows[y]) {
            if (character == u'+') {
                // Outlines the letter before it.
                const Position letter = Position::At(cell.X - 1, cell.Y);
                const CellOwner owner = board.Cells[letter].Owner();
                board.Outlined.Add({letter, board.Cells[letter].Letter()});
                // The first outlined letter is compared with itself through value_or, and each
                // later one with the letter outlined before it.
                board.IsOwnedAlike = board.IsOwnedAlike && board.OutlinedOwner.value_or(owner) == owner;
                board.OutlinedOwner = owner;
                // Skips the step to the next column, because the plus is not a cell.
                continue;
            }
            if (character != u'.') {
                const QChar upper = character.toUpper();
                board.Cells[cell] = Cell(upper == character ? CellOwner::PlayerOne : CellOwner::PlayerTwo,
                                         charset.ToLetter(upper.unicode()));
            }
            ++cell.X;
        }
    }
    return board;
}

/// Each run of two letters or more, across and down, that the lexicon lacks at the lessons' levels.
std::vector<std::string> UnknownRuns(const Board& board, const Packaged& packaged)
{
    std::vector<std::string> unknown;
    for (int y = 0; y < Pelko::Engine::BoardSize; ++y)
        for (int x = 0; x < Pelko::Engine::BoardSize; ++x)
            for (const Direction direction : {Direction::Horizontal, Direction::Vertical}) {
                const Position cell = Position::At(x, y);
                // A run is read from its first cell alone. Without this test, a word such as CAT
                // would be read again as AT from its second letter.
                const auto before = cell.Next(direction, -1);
                if (!board[cell].HasLetter() || board.HasLetter(before))
                    continue;
                const CodedWord word = BoardHelper::ReadFullWord(board, cell, direction).Word;
                // A letter with no neighbour in this direction is a run of one, which is no word
                // to check.
                if (word.Length() >= 2 && !packaged.Words.Lexicon.Contains(word, LessonLevel))
                    unknown.push_back(packaged.Spell(word));
            }
    return unknown;
}

// One character for each cell and a slash after each row, with player two in lower case. Comparing
// these texts compares letters and owners together, and a failed expectation prints two boards
// that can be read.
std::string Describe(const Board& board, const Packaged& packaged)
{
    std::string text;
    for (int y = 0; y < Pelko::Engine::BoardSize; ++y) {
        for (int x = 0; x < Pelko::Engine::BoardSize; ++x) {
            const Cell cell = board[Position::At(x, y)];
            std::string letter =
                cell.HasLetter()
                    ? Pelko::Engine::ToUtf8(Charsets::FromLanguage(packaged.Language).ToChar(cell.Letter()))
                    : ".";
            // Lower-cased through QString, since a letter such as Ñ takes more than one byte in
            // UTF-8.
            if (cell.Owner() == CellOwner::PlayerTwo)
                letter = QString::fromStdString(letter).toLower().toStdString();
            text += letter;
        }
        text += '/';
    }
    return text;
}

/// What the rules make of the outlined letters: their owner takes what they reach, and a vortex clears the board.
Board Play(const Pictured& board)
{
    // Starts without the outlined letters, so that the rules lay them themselves. The returned
    // list of stolen letters is not needed: the change of owner is already made on the board.
    Board after = board.Base();
    BoardHelper::AddLettersAndGetStolenLetters(after, board.Outlined, *board.OutlinedOwner);
    return BoardHelper::AreLettersOnReset(board.Outlined) ? Board() : after;
}

// Holds references, so the package, the name and the picture must outlive it. Words is the whole
// package of a language, which is why the lexicon is reached through Words.Words.
struct Checker {
    const Packaged& Words;
    const std::string& Name;
    const Picture& Shown;

    // Boards are counted from 0 here.
    std::string Where(std::size_t board) const
    {
        return Name + " in " + std::string(LanguageCode(Words.Language)) + ", board " + std::to_string(board);
    }

    /// The outlined letters are a move that the rules take, on the board without them.
    void ExpectLegalMove(const Pictured& board, std::size_t index) const
    {
        // ASSERT leaves this method alone; the caller goes on with its other checks.
        ASSERT_TRUE(board.IsOwnedAlike) << Where(index) << ": the outlined letters are one side's";
        const auto result =
            PendingLettersValidation::Validate(board.Base(), board.Outlined, Words.Words.Lexicon, LessonLevel);
        EXPECT_EQ(result.Status, PendingLettersValidation::Status::Ok)
            << Where(index) << ": the rules refuse the outlined move"
            << (result.UnknownWord ? ", for " + Words.Spell(*result.UnknownWord) : "");
    }

    // Looks at one board by itself, before the sequences compare them. A rewind is left out of the
    // check without the outlined letters: its first board also holds the computer's answer, laid
    // after the word, so taking the word away gives a board that play never had. ExpectRewind
    // checks the board in between instead.
    void ExpectWords(const Pictured& board, std::size_t index) const
    {
        for (const std::string& run : UnknownRuns(board.Cells, Words))
            ADD_FAILURE() << Where(index) << ": '" << run << "' is no word of the lessons";
        // The board that a move is laid on is one that play has left, so its runs are words too.
        if (Shown.Shows != Sequence::Rewind && !board.Outlined.IsEmpty())
            ExpectWordsBefore(board.Base(), index);
        // Letters stay on the board until it is cleared, so the first word still covers the centre.
        const Board base = board.Base();
        // Skipped for an empty base, where the first word is yet to be laid, and for a picture
        // that does not show the centre and so cannot tell.
        if (!base.IsEmpty() && Shows(BoardConfig::Start, index))
            EXPECT_TRUE(base[BoardConfig::Start].HasLetter()) << Where(index) << ": the centre is covered";
    }

    void ExpectWordsBefore(const Board& before, std::size_t index) const
    {
        for (const std::string& run : UnknownRuns(before, Words))
            ADD_FAILURE() << Where(index) << ": before the move, '" << run << "' is no word of the lessons";
    }

    bool Shows(Position cell, std::size_t index) const
    {
        const QStringList& rows = Shown.Boards.at(Words.Language)[index];
        // The pluses are not cells: ".a+." has four characters but is three cells wide, so at
        // column 5 it covers columns 5 to 7. The first row stands for the others, as the loader
        // refuses rows of unequal width.
        const int width = static_cast<int>(QString(rows.front()).remove(u'+').size());
        return cell.X >= Shown.Column && cell.X < Shown.Column + width && cell.Y >= Shown.Row &&
               cell.Y < Shown.Row + rows.size();
    }

    /// The labels say what the rules score for the move.
    void ExpectLabels(const Pictured& board) const
    {
        // Labels are optional, and those that a picture lacks are not compared.
        const auto points =
            PendingLettersValidation::ComputePoints(board.Base(), board.Outlined, *board.OutlinedOwner, Shown.Held);
        if (Shown.Gained)
            EXPECT_EQ(*Shown.Gained, points.Gained) << Name << " in " << LanguageCode(Words.Language);
        if (Shown.Stolen)
            EXPECT_EQ(*Shown.Stolen, points.Stolen) << Name << " in " << LanguageCode(Words.Language);
        if (Shown.Stars)
            EXPECT_EQ(*Shown.Stars, BoardHelper::GetBonusCount(board.Outlined))
                << Name << " in " << LanguageCode(Words.Language);
    }

    // Takes the boards in pairs. Either the second is the first with a move newly outlined on it,
    // or it is what the rules make of the move outlined on the first. A typical picture shows a
    // board, then the same board with a word outlined, then the board after that word is played.
    void ExpectMove(const std::vector<Pictured>& boards) const
    {
        const Pictured* move = nullptr;
        for (std::size_t i = 0; i < boards.size(); ++i) {
            if (!boards[i].Outlined.IsEmpty()) {
                ExpectLegalMove(boards[i], i);
                // Keeps the first outlined move, to which the labels and the racks refer.
                move = move ? move : &boards[i];
            }
            if (i == 0)
                continue;
            const Pictured& before = boards[i - 1];
            const Pictured& after = boards[i];
            // Compares the cells without the outlined letters, so laying a move may change nothing
            // else on the board.
            if (!after.Outlined.IsEmpty() && after.Base().Cells == before.Cells.Cells)
                continue; // the move laid
            // Has to come before Play, which needs the owner of an outlined move.
            if (before.Outlined.IsEmpty()) {
                ADD_FAILURE() << Where(i) << " follows from no move of the board before";
                continue;
            }
            EXPECT_EQ(Describe(after.Cells, Words), Describe(Play(before), Words))
                << Where(i) << " is not what the rules make of the move before";
        }
        if (Shown.Gained || Shown.Stolen || Shown.Stars) {
            ASSERT_TRUE(move) << Name << " labels the points of no move";
            ExpectLabels(*move);
        }
        // Dots in a rack are free slots: a move of three letters needs three dots in every rack
        // shown.
        if (!Shown.Racks.empty() && move)
            for (const QString& rack : Shown.Racks.at(Words.Language))
                EXPECT_EQ(rack.count(u'.'), static_cast<qsizetype>(move->Outlined.Count()))
                    << Name << ": the rack has a free slot for each letter laid from it";
    }

    /// The board and the rack change after each pass as the rules change them.
    void ExpectPasses(const std::vector<Pictured>& boards) const
    {
        // Board and rack number i show the game after pass i + 1. The first board is also the one
        // that the game starts from, so the first pass must leave it as it is.
        const QStringList& racks = Shown.Racks.at(Words.Language);
        // The loop below indexes both lists by the same number, so their sizes are settled first.
        ASSERT_EQ(boards.size(), 3U) << Name;
        ASSERT_EQ(racks.size(), 3) << Name;
        // A fixed seed makes the run the same each time.
        Platform::Random random(11);
        GameState state = Words.Rules.StartNewGame(PlayerIndex::One, random);
        state.Board = boards[0].Cells;
        for (std::size_t i = 0; i < boards.size(); ++i) {
            state = Words.Rules.Pass(state, random);
            // The first pass is compared with itself, which comes out as unchanged; the rules must
            // then report no reset for it.
            const std::size_t before = i == 0 ? 0 : i - 1;
            const bool newBoard = HasFlag(state.GameEvents, GameEventFlags::BoardReset);
            const bool newRack = HasFlag(state.GameEvents, GameEventFlags::RackReset);
            EXPECT_EQ(boards[i].Cells.Cells != boards[before].Cells.Cells, newBoard)
                << Where(i) << ": pass " << i + 1 << (newBoard ? " clears" : " keeps") << " the board";
            EXPECT_EQ(Describe(boards[i].Cells, Words), Describe(state.Board, Words)) << Where(i);
            // Only whether the rack changes is compared, not its letters, because the new ones are
            // drawn at random.
            EXPECT_EQ(racks[static_cast<int>(i)] != racks[static_cast<int>(before)], newRack)
                << Where(i) << ": pass " << i + 1 << (newRack ? " draws a new" : " keeps the") << " rack";
        }
    }

    /// The board after the player's word and the computer's answer comes of the board before, by the rules.
    void ExpectRewind(const std::vector<Pictured>& boards) const
    {
        // Board 0 is the later one and board 1 the earlier. The method works out both moves from
        // the difference, plays the word and then the answer on the earlier board, and expects to
        // arrive at the later one.
        ASSERT_EQ(boards.size(), 2U) << Name;
        const Pictured& after = boards[0];
        const Board& before = boards[1].Cells;
        Pictured word{.Cells = before};
        Pictured answer;
        // Collects the computer's letters: cells that were empty before, are filled after, and are
        // not outlined. The index runs row by row, so BoardSize + 2 is column 2 of row 1.
        for (int i = 0; i < CellCount; ++i) {
            const Position cell = Position::At(i % Pelko::Engine::BoardSize, i / Pelko::Engine::BoardSize);
            if (before[cell].HasLetter() || !after.Cells[cell].HasLetter())
                continue;
            const bool isOutlined =
                std::ranges::any_of(after.Outlined, [cell](PendingLetter l) { return l.Position == cell; });
            if (!isOutlined)
                answer.Outlined.Add({cell, after.Cells[cell].Letter()});
        }
        for (const PendingLetter letter : after.Outlined) {
            // Laid as player one's whatever owner the later board shows, because the answer may
            // have stolen some of them.
            word.Cells[letter.Position] = Cell(CellOwner::PlayerOne, letter.Letter);
            word.Outlined.Add(letter);
        }
        word.OutlinedOwner = CellOwner::PlayerOne;
        ExpectLegalMove(word, 1);
        // The board between the two moves, with what the word has stolen or cleared.
        answer.Cells = Play(word);
        ExpectWordsBefore(answer.Cells, 0);
        answer.OutlinedOwner = CellOwner::PlayerTwo;
        // The answer has to be on the board as well as in the outlined list, because Base takes
        // the outlined letters off the cells again.
        for (const PendingLetter letter : answer.Outlined)
            answer.Cells[letter.Position] = Cell(CellOwner::PlayerTwo, letter.Letter);
        // An answer without letters would make the comparison below pass or fail for the wrong
        // reason, so the method stops here.
        ASSERT_FALSE(answer.Outlined.IsEmpty()) << Name << ": the computer answers";
        ExpectLegalMove(answer, 0);
        EXPECT_EQ(Describe(after.Cells, Words), Describe(Play(answer), Words))
            << Where(0) << " is not what the rules make of the word and the answer";
    }

    /// The rules gave the mover every letter that the outlined ones reach.
    void ExpectPlayed(const std::vector<Pictured>& boards) const
    {
        // These boards show the position after the move. Taking the outlined letters off and
        // playing them again must therefore change nothing; a letter within reach that still has
        // the other owner would be taken by Play and make the texts differ.
        for (std::size_t i = 0; i < boards.size(); ++i) {
            ASSERT_FALSE(boards[i].Outlined.IsEmpty()) << Where(i) << ": a move is outlined";
            ExpectLegalMove(boards[i], i);
            EXPECT_EQ(Describe(boards[i].Cells, Words), Describe(Play(boards[i]), Words))
                << Where(i) << " is not what the rules make of the outlined move";
        }
    }

    void Check() const
    {
        std::vector<Pictured> boards;
        // Converts the boards first, since the sequences compare neighbours and need the complete
        // list.
        for (const QStringList& rows : Shown.Boards.at(Words.Language))
            boards.push_back(Place(Shown, rows, Words.Language));
        for (std::size_t i = 0; i < boards.size(); ++i)
            ExpectWords(boards[i], i);
        switch (Shown.Shows) {
        case Sequence::Move: return ExpectMove(boards);
        case Sequence::Passes: return ExpectPasses(boards);
        case Sequence::Rewind: return ExpectRewind(boards);
        case Sequence::Played: return ExpectPlayed(boards);
        }
    }
};

TEST(LessonPictures, SpellWordsOfEachLanguageAndPlayAsTheRules)
{
    Platform::DiskFileSystem files;
    const LessonPictures pictures = LessonPictures::Load(files, Platform::FindPackagedDataFolder());
    for (const Language language : Pelko::Engine::AllLanguages) {
        // Loaded once per language and shared by its pictures, as it reads the letter set and the
        // lexicon from disk.
        const Packaged packaged(language);
        for (const auto& [name, picture] : pictures.Pictures)
            Checker{packaged, name, picture}.Check();
    }
}

TEST(LessonPictures, RefuseWhatCannotBeDrawnOnTheBoard)
{
    // One board of `rows` in every language; the Italian alphabet lacks W, and has no Ñ.
    const auto picture = [](const std::string& at, const std::string& rows, const std::string& more = "") {
        // The parameter holds quoted rows, so "a" in English becomes "en": [["a"]], a list of one
        // board with one row.
        std::string boards;
        for (const Language language : Pelko::Engine::AllLanguages)
            boards += (boards.empty() ? "\"" : ", \"") + std::string(LanguageCode(language)) + "\": [[" + rows + "]]";
        return R"({"Picture": {"at": )" + at + R"(, "boards": {)" + boards + "}" + more + "}}";
    };
    Testing::TemporaryFolder folder;
    Platform::DiskFileSystem files;
    files.CreateFolders(folder.Path() / "config");
    // Overwrites the same file at each call, so a picture must be loaded before the next one is
    // written.
    const auto load = [&](const std::string& json) {
        files.Replace(folder.Path() / "config/LessonPictures.json", Platform::AsBytes(json));
        return LessonPictures::Load(files, folder.Path());
    };
    // The accepted case, at the far edge: it covers columns 5 to 7 and rows 7 and 8. Drawn puts a
    // star in the empty cell at [5, 7] and leaves the other dots alone.
    const auto drawn = load(picture("[5, 7]", R"(".a+.", "T..")")).Get("Picture");
    EXPECT_EQ(drawn.Drawn(drawn.Boards.at(Language::German).front()), (QStringList{"*a+.", "T.."}));
    // From [5, 7], five cells would reach column 9 and three rows would reach row 9, both off the
    // board, as is a start in column 9. The others break the notation: rows of unequal width, a
    // plus with no letter before it, a star written by hand, a letter that some alphabet lacks, an
    // unknown sequence or a rack that is refused.
    for (const std::string& json :
         {picture("[5, 7]", R"("ab", "c")"), picture("[5, 7]", R"("a.b.c")"), picture("[5, 7]", R"("a", "b", "c")"),
          picture("[9, 0]", R"("a")"), picture("[0, 0]", R"("+a")"), picture("[0, 0]", R"("*")"),
          picture("[0, 0]", R"("w")"), picture("[0, 0]", R"("ñ")"),
          picture("[0, 0]", R"("a")", R"(, "shows": "nothing")"),
          picture("[0, 0]", R"("a")", R"(, "racks": {"en": ["abcdefgh"]})")})
        EXPECT_THROW(load(json), Platform::FormatException) << json;
}

/// The tutorial scene lays all but the last letter of its word on the board, and leaves that one in the rack.
TEST(LessonPictures, TheTutorialWordIsBegunWithAWord)
{
    for (const Language language : Pelko::Engine::AllLanguages) {
        const Packaged packaged(language);
        QTranslator texts;
        const std::string code(LanguageCode(language));
        ASSERT_TRUE(texts.load(QString::fromStdString(packaged.Folder / "text" / (code + ".qm"))));
        // A missing text comes back as a null string, whose size of 0 fails the next assertion.
        const QString word = texts.translate(nullptr, "tutorial.word");
        ASSERT_EQ(word.size(), 4) << code << ": three letters on the board and one in the rack";
        const Charset& charset = Charsets::FromLanguage(language);
        std::vector<Letter> letters;
        for (const QChar character : word) {
            // Comes before ToLetter, so that a character outside the alphabet is reported with its
            // language.
            ASSERT_TRUE(charset.Contains(character.unicode())) << code;
            letters.push_back(charset.ToLetter(character.unicode()));
        }
        // A view into the letters, not a copy. Taking three is valid because the word was found to
        // have four.
        const auto begun = std::span(letters).first(3);
        EXPECT_TRUE(packaged.Words.Lexicon.Contains(CodedWord::Encode(begun), LessonLevel))
            << code << ": '" << word.left(3).toStdString() << "' is no word of the lessons";
        EXPECT_TRUE(packaged.Words.Lexicon.Contains(CodedWord::Encode(letters), LessonLevel))
            << code << ": '" << word.toStdString() << "' is no word of the lessons";
    }
}

} // namespace
} // namespace Game
