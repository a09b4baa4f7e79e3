/*
 * Tests the engine service from outside, through its games, tasks and responses, and then the
 * factory that sets it up from data files. A test takes a game from StartNewGame, or writes a
 * chosen GameState as Base64 and reads it back through GameOf, passes it to the service and waits
 * for the returned task with app.Await. Moves and passes give a new game and leave the old one
 * unchanged. The factory tests start engines over a file system that can be told to fail, and
 * compare the copies in the data folder with the packaged files.
 */
#include "EngineTesting.h"
#include "engine/EngineServiceFactory.h"
#include "engine/Impl/EngineService.h"
#include "engine/Impl/Game/SaveString.h"
#include "tests/support/core/TestApplication.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Testing {
namespace {

namespace Api = Pelko::Engine;
using Api::AiLevel;
using Api::Elo;
using Api::IGame;
using Api::PendingLetter;
using Status = Api::ValidateResponse::Status;

// Hands the packaged letter set and lexicon to the service directly, without the copying to the
// data folder that the factory does.
std::unique_ptr<Api::IEngineService> MakeEngine(Language language = Language::English)
{
    const auto& configuration = PackagedConfiguration();
    return EngineService::Create(language, PackagedLetterSet(language), PackagedLexicon(language), configuration.Rack,
                                 configuration.Ai, {260, 2300});
}

// Turns a state made by hand into a game that the engine accepts as its own, by way of the save
// format. What a test sets in the state must therefore survive writing and reading.
std::unique_ptr<IGame> GameOf(const GameState& state)
{
    return IGame::FromBase64(GameStateWriter::WriteAsBase64(state));
}

/// A game of another implementation, which the engine must refuse.
class ForeignGame final : public IGame {
public:
    // Takes over the wrapped game. The views are those of that game, so what sets this one apart
    // is its class and not its content.
    explicit ForeignGame(std::unique_ptr<IGame> game) : game_(std::move(game)) {}

    // Several methods bear the name of the type they return. Api:: reaches the type, where the
    // bare name would find the method.
    Api::Language Language() const override { return game_->Language(); }
    const Api::IBoard& Board() const override { return game_->Board(); }
    Api::IMutableRack& Rack() override { return game_->Rack(); }
    // A const unique_ptr still gives access to a mutable game, so without as_const this call would
    // pick the mutable overload.
    const Api::IRack& Rack() const override { return std::as_const(*game_).Rack(); }
    const Api::ILetterBag& LetterBag() const override { return game_->LetterBag(); }
    const Api::IPlayedMove* LastPlayedMove() const override { return game_->LastPlayedMove(); }
    Api::PlayerIndex PlayerIndex() const override { return game_->PlayerIndex(); }
    int Turn() const override { return game_->Turn(); }
    Api::GameEventFlags GameEvents() const override { return game_->GameEvents(); }
    Api::Score Score(Api::PlayerIndex player) const override { return game_->Score(player); }
    std::string AsBase64() const override { return game_->AsBase64(); }
    // The clone comes from the wrapped game and is not wrapped again.
    std::unique_ptr<IGame> Clone() const override { return game_->Clone(); }

private:
    std::unique_ptr<IGame> game_;
};

// Members are built in order and destroyed in reverse, so the application is there before the
// engine and until after it. GoogleTest makes a new fixture for each test, so each has its own
// engine.
class ServiceTest : public testing::Test {
protected:
    TestApplication app;
    std::unique_ptr<Api::IEngineService> engine = MakeEngine();
};

TEST_F(ServiceTest, RefusesMoreThanSevenLettersBeforeAnyWork)
{
    const auto game = engine->StartNewGame(PlayerIndex::One).Game;
    // A pending letter is a column, a row and a rack slot: here column 4, row 4 and slot 0.
    const std::vector<PendingLetter> eight(8, PendingLetter(4, 4, 0));

    auto validation = engine->Validate(*game, eight);
    // The refusal comes with the call itself: the task is done when it is returned, and its result
    // is taken without an Await.
    ASSERT_TRUE(validation.IsDone());
    const auto response = validation.TakeResult();
    EXPECT_EQ(response.Result, Status::InvalidLetters);
    EXPECT_FALSE(response.UnknownWord);
    EXPECT_FALSE(response.Position);
    EXPECT_EQ(response.Points, Api::ValidateResponse::MovePoints{});

    auto quintile = engine->ValidateWithQuintile(*game, eight, {});
    ASSERT_TRUE(quintile.IsDone());
    // 0 lies outside the bands 1 to 5 and marks a move that was refused.
    EXPECT_EQ(quintile.TakeResult().Quintile, 0);

    auto play = engine->Play(*game, eight);
    ASSERT_TRUE(play.IsDone());
    const auto played = play.TakeResult();
    EXPECT_FALSE(played.Game);
    EXPECT_EQ(played.ValidationStatus, Status::InvalidLetters);
}

// The exceptions come from the calls themselves and not from the tasks, as no Await takes part.
TEST_F(ServiceTest, RefusesAGameThatItDidNotMake)
{
    const ForeignGame foreign(engine->StartNewGame(PlayerIndex::One).Game);
    EXPECT_THROW((void)engine->Validate(foreign, {}), Platform::ArgumentException);
    EXPECT_THROW((void)engine->ValidateWithQuintile(foreign, {}, {}), Platform::ArgumentException);
    // In a game of the engine's own, too many letters give the status InvalidLetters. The
    // exception here shows that the game is checked before the count.
    EXPECT_THROW((void)engine->Play(foreign, std::vector<PendingLetter>(9)), Platform::ArgumentException);
    EXPECT_THROW((void)engine->Play(foreign, Elo(100)), Platform::ArgumentException);
    EXPECT_THROW((void)engine->Pass(foreign), Platform::ArgumentException);
    EXPECT_THROW((void)engine->Suggest(foreign), Platform::ArgumentException);
    EXPECT_THROW((void)engine->ComputeScoresDistribution(foreign), Platform::ArgumentException);
}

TEST_F(ServiceTest, RefusesAGameOfAnotherLanguage)
{
    GameState french = MakeState({}, "ABC____");
    french.GameConfig.Language = Language::French;
    const auto game = GameOf(french);
    try {
        (void)engine->Validate(*game, {});
        // Reached when Validate returns without throwing; without this line the test would then
        // pass with the message unchecked.
        ADD_FAILURE() << "no error";
    } catch (const Platform::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Language mismatch, service language: English, game state language: French");
    }
    // The Await is inside the check, so it holds whether the exception comes from the call or from
    // the task.
    EXPECT_THROW(app.Await(engine->Play(*game, Elo(100))), Platform::InvalidOperationException);
    EXPECT_THROW(app.Await(engine->Pass(*game)), Platform::InvalidOperationException);
}

TEST_F(ServiceTest, PlayingMakesANewGameAndLeavesTheOldOneAsItWas)
{
    const auto game = engine->StartNewGame(PlayerIndex::One).Game;
    // The saved text covers the state in one comparison, so it also shows changes that the single
    // checks on the turn and the board would miss.
    const std::string before = game->AsBase64();
    const Api::PendingLetters suggestion = app.Await(engine->Suggest(*game));
    ASSERT_GT(suggestion.Count(), 1);

    // Validating does not play the move: the same letters are played on the same game right after,
    // and must bring the points announced here.
    const auto validation = app.Await(engine->Validate(*game, std::span(suggestion.begin(), suggestion.end())));
    EXPECT_EQ(validation.Result, Status::Ok);
    EXPECT_EQ(validation.Points.Gained, suggestion.Count()) << "a first word steals nothing";

    const auto played = app.Await(engine->Play(*game, std::span(suggestion.begin(), suggestion.end())));
    ASSERT_TRUE(played.Game);
    EXPECT_EQ(played.ValidationStatus, Status::Ok);
    EXPECT_EQ(game->AsBase64(), before);
    EXPECT_EQ(game->Turn(), 0);
    EXPECT_EQ(played.Game->Turn(), 1);
    EXPECT_EQ(played.Game->PlayerIndex(), PlayerIndex::Two);
    EXPECT_EQ(played.Game->Score(PlayerIndex::One).Points, validation.Points.Gained);
    // The slots are looked up in the rack of the old game, which still holds the letters that were
    // laid.
    for (const PendingLetter letter : suggestion) {
        EXPECT_FALSE(game->Board().At(letter.X(), letter.Y()));
        const auto cell = played.Game->Board().At(letter.X(), letter.Y());
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->Owner, PlayerIndex::One);
        EXPECT_EQ(cell->Letter, game->Rack()[letter.RackIndex()]);
    }

    // The pointer leads into played.Game and must not be used once that game is gone.
    const auto* last = played.Game->LastPlayedMove();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->PlayerIndex(), PlayerIndex::One);
    EXPECT_EQ(last->PlayedLetters().Letters(), suggestion);
    EXPECT_EQ(last->Rack().Letters(), game->Rack().Letters());

    // The computer answers on the new game; its letters are its own.
    const auto answer = app.Await(engine->Play(*played.Game, Elo(2100)));
    ASSERT_TRUE(answer.Game);
    EXPECT_EQ(answer.ValidationStatus, Status::Ok);
    EXPECT_EQ(answer.Game->LastPlayedMove()->PlayerIndex(), PlayerIndex::Two);
}

TEST_F(ServiceTest, AnOperationOutlivesItsGame)
{
    auto game = engine->StartNewGame(PlayerIndex::One).Game;
    auto suggesting = engine->Suggest(*game);
    auto playing = engine->Play(*game, Elo(2500));
    auto gauging = engine->ComputeScoresDistribution(*game);
    // None of the three tasks has been awaited when the game goes. They must have taken what they
    // need during the call, since a reference kept for later would now lead to freed memory.
    game.reset();
    EXPECT_GT(app.Await(std::move(suggesting)).Count(), 0);
    EXPECT_TRUE(app.Await(std::move(playing)).Game);
    EXPECT_GT(app.Await(std::move(gauging)).Quintile4, 0);
}

TEST_F(ServiceTest, ARefusedMoveGivesItsStatusAndNoGame)
{
    const auto game = engine->StartNewGame(PlayerIndex::One).Game;
    // A refusal by the rules is a result and not an exception: the lone letter at (4, 4) is too
    // short a word, and Game is null.
    const auto played = app.Await(engine->Play(*game, std::vector<PendingLetter>{{4, 4, 0}}));
    EXPECT_FALSE(played.Game);
    EXPECT_EQ(played.ValidationStatus, Status::WordTooSmall);
}

TEST_F(ServiceTest, TheComputerPassesWhenItFindsNoMove)
{
    // X, Q, Z, K and J make no word. The pass still counts as a valid answer, with the status Ok
    // and a new game, and the suggestion is empty instead of an error.
    const auto game = GameOf(MakeState({}, "XQZ_KJ_", "EEEEEE"));
    const auto played = app.Await(engine->Play(*game, Elo(2500)));
    ASSERT_TRUE(played.Game);
    EXPECT_EQ(played.ValidationStatus, Status::Ok);
    EXPECT_EQ(played.Game->GameEvents(), Api::GameEventFlags::Passed);
    EXPECT_EQ(app.Await(engine->Suggest(*game)).Count(), 0);
}

TEST_F(ServiceTest, NamesAnUnknownWordInItsOwnLetters)
{
    const auto engineDE = MakeEngine(Language::German);
    GameState state{.GameConfig = {{}, Language::German}};
    // Each of the three letters is one UTF-16 unit, so index i picks a whole letter, which goes to
    // slot i.
    for (int i = 0; i < 3; ++i)
        state.Rack[i] = Charsets::CharsetDE.ToRichLetter(u"ÜÄÖ"[i]);
    const auto game = GameOf(state);
    const auto response =
        app.Await(engineDE->Validate(*game, std::vector<PendingLetter>{{4, 4, 0}, {4, 5, 1}, {4, 6, 2}}));
    EXPECT_EQ(response.Result, Status::WordNotFound);
    EXPECT_EQ(response.UnknownWord, "ÜÄÖ");
    // The word runs down column 4 from row 4 to row 6, and the reported position is that of its
    // last letter.
    EXPECT_EQ(response.Position, (Api::ValidateResponse::Coordinates{4, 6}));
}

TEST_F(ServiceTest, SwappingTheRackChangesWhatTheSlotsName)
{
    const auto game = GameOf(MakeState({}, "ATXXXXC"));
    // A pending letter names a slot and not a letter. Slots 0, 1 and 6 hold A, T and C, so this
    // lays ATC. After the swap of slots 0 and 6, C, A and T lie in slots 0, 6 and 1, and the
    // second list spells CAT.
    const std::vector<PendingLetter> cat{{4, 4, 0}, {5, 4, 1}, {6, 4, 6}};
    EXPECT_EQ(app.Await(engine->Validate(*game, cat)).Result, Status::WordNotFound) << "ATC";
    game->Rack().Swap(0, 6);
    EXPECT_EQ(game->Rack()[0], u'C');
    EXPECT_EQ(game->Rack()[6], u'A');
    EXPECT_EQ(app.Await(engine->Validate(*game, std::vector<PendingLetter>{{4, 4, 0}, {5, 4, 6}, {6, 4, 1}})).Result,
              Status::Ok);
    EXPECT_EQ(IGame::FromBase64(game->AsBase64())->Rack()[0], u'C') << "the swap is part of the game";
}

TEST_F(ServiceTest, ShowsTheGameThroughItsViews)
{
    // Upper case is a letter of player one and lower case one of player two: C at (4, 4) and A at
    // (5, 4). The last argument fills the bag with three E and one Z.
    const auto game = GameOf(
        MakeState(MakeBoard({".........", ".........", ".........", ".........", "....Ca..."}), "ST_____", "EEEZ"));
    EXPECT_EQ(game->LastPlayedMove(), nullptr);
    EXPECT_FALSE(game->Board().At(0, 0));
    EXPECT_EQ(game->Board().At(5, 4), (Api::Cell{PlayerIndex::Two, u'A'}));
    EXPECT_THROW((void)game->Board().At(9, 0), std::out_of_range);
    EXPECT_EQ(game->Rack().ToString(), "Letters: ST_____");

    const auto letters = game->LetterBag().Letters();
    // The count is that of the kinds, A to Z, and not of the 4 tiles in the bag. Kinds without a
    // tile stay in the list with 0, so that E keeps index 4 and Z index 25.
    EXPECT_EQ(game->LetterBag().Count(), 26);
    ASSERT_EQ(letters.size(), 26U);
    EXPECT_EQ(letters.front().Letter, u'A');
    EXPECT_EQ(letters[4].Count, 3);
    EXPECT_EQ(letters[25].Count, 1);
    EXPECT_EQ(letters[0].Count, 0);

    // A preview with the steals; a letter of an empty slot is left out.
    const auto preview =
        game->Board().PlaceLetters(PlayerIndex::One, std::vector<PendingLetter>{{6, 4, 1}, {7, 4, 3}}, game->Rack());
    // The T of slot 1 at (6, 4) completes CAT, and the A in its middle changes owner. Slot 3 is
    // empty, so (7, 4) stays free.
    EXPECT_EQ(preview->Board().At(5, 4), (Api::Cell{PlayerIndex::One, u'A'}));
    EXPECT_EQ(preview->Board().At(6, 4), (Api::Cell{PlayerIndex::One, u'T'}));
    EXPECT_FALSE(preview->Board().At(7, 4));
    EXPECT_EQ(game->Board().At(5, 4)->Owner, PlayerIndex::Two) << "the game keeps its board";

    const auto passed = app.Await(engine->Pass(*game)).Game;
    // A pass is recorded as a move without letters, so the last move is not null, as it was in the
    // game before, and still names its player.
    const auto* last = passed->LastPlayedMove();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->PlayedLetters().Count(), 0);
    EXPECT_EQ(last->PlayedLetters().ToString(), "");
    EXPECT_EQ(last->PlayerIndex(), PlayerIndex::One);
    EXPECT_EQ(passed->GameEvents(), Api::GameEventFlags::Passed);
}

TEST_F(ServiceTest, PlacesAMoveInTheBandsOfTheWordGauge)
{
    const auto game = engine->StartNewGame(PlayerIndex::One).Game;
    const Api::ScoresDistribution distribution = app.Await(engine->ComputeScoresDistribution(*game));
    EXPECT_LE(distribution.Quintile1, distribution.Quintile2);
    EXPECT_LE(distribution.Quintile3, distribution.Quintile4);
    const Api::PendingLetters best = app.Await(engine->Suggest(*game));
    // The span does not own the letters: best must live as long as the lambda below uses them.
    const std::span letters(best.begin(), best.end());

    // Places the same move of the same game each time, so that the band depends on the cuts alone.
    const auto quintile = [&](Api::ScoresDistribution cuts) {
        return app.Await(engine->ValidateWithQuintile(*game, letters, cuts)).Quintile;
    };
    EXPECT_GE(quintile(distribution), 1);
    // The suggested word brings fewer than 100 points and more than 0, so it lies below the first
    // cut here and above all four in the next check.
    EXPECT_EQ(quintile({100, 200, 300, 400}), 1);
    EXPECT_EQ(quintile({0, 0, 0, 0}), 5);
    const double notANumber = std::nan("");
    // A comparison with NaN is false, so no cut holds the move back and it ends in band 5, as with
    // cuts of 0.
    EXPECT_EQ(quintile({notANumber, notANumber, notANumber, notANumber}), 5);
    EXPECT_EQ(
        app.Await(engine->ValidateWithQuintile(*game, std::vector<PendingLetter>{{0, 0, 0}}, distribution)).Quintile,
        0);
}

TEST_F(ServiceTest, RatesThePlayerAgainstABand)
{
    EXPECT_EQ(engine->GetAiLevel(150), 1);
    // Between equal ratings the expected result is one half, and the win adds 130.
    EXPECT_EQ(engine->ComputeElo(1000, 1000, true), 1130);
    // Level 9 gives the same result as the Elo of level 6, so a level that high still has a rating
    // to play against.
    EXPECT_EQ(engine->ComputeElo(1000, AiLevel(9), false), engine->ComputeElo(1000, engine->GetElo(AiLevel(6)), false));
}

/// Many operations on the pool at once, while the main thread reads and changes its own game.
TEST(ConcurrentServiceTest, OperationsOnThePoolShareTheEngineSafely)
{
    // With real threads the operations run beside this thread, so a state shared without care
    // could be read and written at the same time.
    TestApplication app({.UsesRealThreads = true});
    const auto engine = MakeEngine();
    auto game = engine->StartNewGame(PlayerIndex::One).Game;
    const Api::PendingLetters first = app.Await(engine->Suggest(*game));
    auto board = app.Await(engine->Play(*game, std::span(first.begin(), first.end()))).Game;

    std::vector<Platform::Task<Api::PlayResponse>> plays;
    std::vector<Platform::Task<Api::PendingLetters>> suggestions;
    std::vector<Platform::Task<Api::ScoresDistribution>> distributions;
    std::vector<Platform::Task<Api::PassResponse>> passes;
    for (int i = 0; i < 12; ++i) {
        // The ratings rise from 100 to 2500 in steps of 400 and start again after seven rounds, so
        // that weak and strong play overlap.
        plays.push_back(engine->Play(*board, Elo(100 + 400 * (i % 7))));
        suggestions.push_back(engine->Suggest(*board));
        distributions.push_back(engine->ComputeScoresDistribution(*board));
        passes.push_back(engine->Pass(*game));
        // Changes the rack while tasks on the same game may still be running: round 0 swaps slots
        // 0 and 6, round 3 swaps slot 3 with itself. The tasks must work on what they took during
        // the call, since reading the rack later would race with this line.
        board->Rack().Swap(i % 7, 6 - i % 7);
        (void)app.Await(engine->Validate(*board, std::vector<PendingLetter>{{4, 3, 0}}));
    }
    // The results are collected after the last round, so that up to 48 tasks can be under way
    // together.
    for (auto& task : plays)
        EXPECT_TRUE(app.Await(std::move(task)).Game);
    for (auto& task : suggestions)
        EXPECT_GT(app.Await(std::move(task)).Count(), 0);
    for (auto& task : distributions)
        EXPECT_GT(app.Await(std::move(task)).Quintile4, 0);
    // Each pass started from game, where no move has been played, so each result is at turn 1 and
    // none counts the pass of another.
    for (auto& task : passes)
        EXPECT_EQ(app.Await(std::move(task)).Game->Turn(), 1);
}

/// The engine copies its data files to the persistent-data folder on its first start.
class FactoryTest : public testing::Test {
protected:
    // Waits for the factory to finish; a failed start leaves here as an exception, which the tests
    // below expect.
    std::unique_ptr<Api::IEngineService> Create()
    {
        return app.Await(Api::EngineServiceFactory::CreateEngine(Language::English));
    }

    // A copy has the same relative path under the data folder as its original has in the packaged
    // folder.
    Platform::Path Copied(const std::string& relative) const { return app.DataFolder() / relative; }

    TestApplication app;
    const Api::EngineDataSO& paths = PackagedConfiguration().DataOf(Language::English);
    const Platform::Path packaged = Platform::FindPackagedDataFolder();
};

TEST_F(FactoryTest, CopiesOnceAndReadsTheCopiesLater)
{
    // This file lies right beside the copy of the lexicon, while the next one lies in a folder
    // below. The clean-up takes the first and must leave the second, as well as the file at the
    // top of the data folder.
    const Platform::Path stale = Copied(paths.LexiconPath).parent_path() / "0123456789abcdef.bin";
    const Platform::Path kept = Copied(paths.LexiconPath).parent_path() / "folder" / "kept.bin";
    app.Files.CreateFolders(kept.parent_path());
    app.Files.Write(stale, Platform::AsBytes("old"), Platform::FileAccess::Default);
    app.Files.Write(kept, Platform::AsBytes("mine"), Platform::FileAccess::Default);
    app.Files.Write(app.DataFolder() / "other.json", Platform::AsBytes("{}"), Platform::FileAccess::Default);

    ASSERT_TRUE(Create());
    EXPECT_EQ(app.Files.Read(Copied(paths.LexiconPath)), app.Files.Read(packaged / paths.LexiconPath));
    EXPECT_EQ(app.Files.Read(Copied(paths.LetterSetPath)), app.Files.Read(packaged / paths.LetterSetPath));
    EXPECT_FALSE(app.Files.Exists(stale)) << "an older lexicon goes";
    EXPECT_TRUE(app.Files.Exists(kept));
    EXPECT_TRUE(app.Files.Exists(app.DataFolder() / "other.json"));

    // Later starts read the copies alone.
    app.Files.FailWhen([this](FileOperation, const Platform::Path& path) {
        // From here on any operation on a path under the packaged engine folder fails, the test's
        // own reads through app.Files included.
        return path.string().starts_with((packaged / "engine").string());
    });
    ASSERT_TRUE(Create());
    // Create might succeed by recovering from a failure; a count of 0 shows that nothing packaged
    // was even tried.
    EXPECT_EQ(app.Files.FailureCount(), 0);
}

TEST_F(FactoryTest, CopiesADamagedCopyAgain)
{
    ASSERT_TRUE(Create());
    app.Files.Write(Copied(paths.LexiconPath), Platform::AsBytes("damaged"), Platform::FileAccess::Default);
    // Leaves out the messages of the first start, so that the count below belongs to the second.
    app.Log.Clear();
    const auto engine = Create();
    ASSERT_TRUE(engine);
    EXPECT_EQ(app.Files.Read(Copied(paths.LexiconPath)), app.Files.Read(packaged / paths.LexiconPath));
    // One message for the lexicon; the letter set is intact and needs no new copy.
    EXPECT_EQ(app.Log.Count("is copied again"), 1);
    EXPECT_TRUE(engine->StartNewGame(PlayerIndex::One).Game);
}

TEST_F(FactoryTest, AFailedCopyFailsTheEngineAndLeavesNoHalfFile)
{
    app.Files.FailWhen(
        [](FileOperation operation, const Platform::Path&) { return operation == FileOperation::Write; });
    EXPECT_ANY_THROW(Create());
    EXPECT_FALSE(app.Files.Exists(Copied(paths.LexiconPath)));
    EXPECT_GE(app.Log.Errors().size(), 1U);

    // The same data folder gives an engine once writing works again, so the failed start left
    // nothing that blocks the next.
    app.Files.Heal();
    EXPECT_TRUE(Create());
}

TEST_F(FactoryTest, AMissingPackagedFileFailsTheEngine)
{
    // Fails the reading of the packaged letter set alone. The lexicon can still be read, but one
    // missing file is enough to give no engine, with a single error in the log.
    app.Files.FailWhen([this](FileOperation operation, const Platform::Path& path) {
        return operation == FileOperation::Read && path == packaged / paths.LetterSetPath;
    });
    EXPECT_ANY_THROW(Create());
    EXPECT_EQ(app.Log.Errors().size(), 1U);
}

// A folder on the way to a data file may be a link to another place: it gives way to a folder of the data folder's
// own, so that the copy neither empties nor writes what lies outside.
TEST(FactoryLinks, GiveWayToFoldersAndWhatTheyLeadToStaysAsItWas)
{
    const Platform::Path lexicon = PackagedConfiguration().DataOf(Language::English).LexiconPath;
    // The link stands in for the folder that holds the lexicon in one round, and for the first
    // folder of its path in the other.
    for (const Platform::Path& linked : {lexicon.parent_path(), *lexicon.begin()}) {
        SCOPED_TRACE(linked.string());
        TestApplication app;
        const TemporaryFolder elsewhere;
        const Platform::Path theirs = elsewhere.Path() / "theirs.bin";
        app.Files.Write(theirs, Platform::AsBytes("not ours"), Platform::FileAccess::Default);
        // Makes the folders above the link but not the one at its own place, where creating the
        // link would then fail.
        app.Files.CreateFolders((app.DataFolder() / linked).parent_path());
        std::filesystem::create_directory_symlink(elsewhere.Path(), app.DataFolder() / linked);

        ASSERT_TRUE(app.Await(Api::EngineServiceFactory::CreateEngine(Language::English)));
        // The folder outside holds its one file and nothing more: nothing was deleted through the
        // link and no copy was written through it.
        EXPECT_EQ(app.Files.List(elsewhere.Path()), std::vector<Platform::Path>{theirs});
        EXPECT_EQ(app.Files.ReadText(theirs), "not ours");
        EXPECT_FALSE(std::filesystem::is_symlink(app.DataFolder() / linked));
        EXPECT_EQ(app.Log.Count("is a link"), 1);
        EXPECT_EQ(app.Files.Read(app.DataFolder() / lexicon),
                  app.Files.Read(Platform::FindPackagedDataFolder() / lexicon));
    }
}

// What lies where a folder or a data file of the copy should be, inside the engine's own folder, is removed; a link
// within it is removed as a link, and what it leads to stays.
TEST(FactoryObstacles, AreRemovedAndNothingElse)
{
    const Platform::Path lexicon = PackagedConfiguration().DataOf(Language::English).LexiconPath;
    const std::vector<std::pair<const char*, Platform::Path>> cases{
        {"a file for the lexicon's folder", lexicon.parent_path()},
        {"a file for the language's folder", lexicon.parent_path().parent_path()},
        {"a folder for the lexicon", lexicon},
    };
    for (const auto& [name, obstacle] : cases) {
        SCOPED_TRACE(name);
        TestApplication app;
        const TemporaryFolder elsewhere;
        const Platform::Path theirs = elsewhere.Path() / "theirs.bin";
        app.Files.Write(theirs, Platform::AsBytes("not ours"), Platform::FileAccess::Default);
        app.Files.Write(app.DataFolder() / "other.json", Platform::AsBytes("{}"), Platform::FileAccess::Default);
        const Platform::Path inTheWay = app.DataFolder() / obstacle;
        app.Files.CreateFolders(inTheWay.parent_path());
        // The folder in place of the lexicon holds a link, so a removal that followed links would
        // delete theirs.bin. In the other two cases a plain file lies where a folder is needed.
        if (obstacle == lexicon) {
            app.Files.CreateFolders(inTheWay);
            std::filesystem::create_directory_symlink(elsewhere.Path(), inTheWay / "link");
        } else {
            app.Files.Write(inTheWay, Platform::AsBytes("in the way"), Platform::FileAccess::Default);
        }

        ASSERT_TRUE(app.Await(Api::EngineServiceFactory::CreateEngine(Language::English)));
        EXPECT_EQ(app.Files.Read(app.DataFolder() / lexicon),
                  app.Files.Read(Platform::FindPackagedDataFolder() / lexicon));
        EXPECT_EQ(app.Log.Count("is in the way"), 1);
        EXPECT_EQ(app.Files.ReadText(theirs), "not ours");
        // Lies in the data folder but outside the engine's own, so clearing the way must not reach
        // it.
        EXPECT_TRUE(app.Files.Exists(app.DataFolder() / "other.json"));

        // The next start finds its copies.
        app.Log.Clear();
        ASSERT_TRUE(app.Await(Api::EngineServiceFactory::CreateEngine(Language::English)));
        // The log was cleared after the first start, so an error here would come from the second.
        EXPECT_TRUE(app.Log.Errors().empty());
    }
}

} // namespace
} // namespace Testing
