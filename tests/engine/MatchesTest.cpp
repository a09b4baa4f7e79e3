/*
 * Plays whole matches through the engine service in each language, with suggested moves for one
 * player and the computer for the other. Each new game state is written to text, read back,
 * compared field by field and searched for runs that are not words. As the copy replaces the
 * original, something lost in saving can also upset later turns. The comparing functions record
 * failures without stopping the match, so PlayMatch and its caller ask HasFailure.
 */
#include "EngineTesting.h"
#include "engine/Impl/EngineService.h"
#include "tests/support/core/TestApplication.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

namespace Api = Pelko::Engine;
using Api::IGame;

void ExpectSameBoard(const Api::IBoard& a, const Api::IBoard& b)
{
    for (int y = 0; y < BoardSize; ++y)
        for (int x = 0; x < BoardSize; ++x)
            EXPECT_EQ(a.At(x, y), b.At(x, y)) << x << ',' << y;
}

/// Everything that a player can see of a game.
void ExpectSameGame(const IGame& a, const IGame& b)
{
    EXPECT_EQ(a.Language(), b.Language());
    EXPECT_EQ(a.Turn(), b.Turn());
    EXPECT_EQ(a.PlayerIndex(), b.PlayerIndex());
    EXPECT_EQ(a.GameEvents(), b.GameEvents());
    for (const PlayerIndex player : {PlayerIndex::One, PlayerIndex::Two})
        EXPECT_EQ(a.Score(player), b.Score(player));
    ExpectSameBoard(a.Board(), b.Board());
    EXPECT_EQ(a.Rack().Letters(), b.Rack().Letters());
    // Compared entry by entry, so the same letters listed in another order count as a difference.
    const auto bagA = a.LetterBag().Letters();
    const auto bagB = b.LetterBag().Letters();
    EXPECT_TRUE(
        std::ranges::equal(bagA, bagB, [](auto x, auto y) { return x.Letter == y.Letter && x.Count == y.Count; }));
    // Both games must have a last move or neither; otherwise the assertion leaves this function
    // before a null pointer is followed.
    ASSERT_EQ(a.LastPlayedMove() == nullptr, b.LastPlayedMove() == nullptr);
    if (const auto* move = a.LastPlayedMove()) {
        EXPECT_EQ(move->PlayerIndex(), b.LastPlayedMove()->PlayerIndex());
        EXPECT_EQ(move->PlayedLetters().Letters(), b.LastPlayedMove()->PlayedLetters().Letters());
        EXPECT_EQ(move->Rack().Letters(), b.LastPlayedMove()->Rack().Letters());
        EXPECT_EQ(move->Score(PlayerIndex::Two), b.LastPlayedMove()->Score(PlayerIndex::Two));
        ExpectSameBoard(move->Board(), b.LastPlayedMove()->Board());
    }
}

/// Every run of two letters or more on the board is a word.
void ExpectOnlyWords(const IGame& game, const Lexicon& lexicon)
{
    const Charset& charset = Charsets::FromLanguage(game.Language());
    for (const Direction direction : {Direction::Horizontal, Direction::Vertical})
        for (int line = 0; line < BoardSize; ++line) {
            std::vector<Letter> run;
            // Goes one step past the edge, where the missing letter closes a run that reaches the
            // last cell. Without that step a word in cells 6 to 8 would go unchecked.
            for (int along = 0; along <= BoardSize; ++along) {
                // The minimum keeps the position on the board during the extra step, when the cell
                // is not read.
                const Position cell = Position::OnLine(direction, line, std::min(along, BoardSize - 1));
                const auto letter = along < BoardSize ? game.Board().At(cell.X, cell.Y) : std::nullopt;
                if (letter) {
                    run.push_back(charset.ToLetter(letter->Letter));
                    continue;
                }
                // A lone letter forms no word in this direction.
                if (run.size() > 1)
                    EXPECT_TRUE(lexicon.Contains(CodedWord::Encode(run))) << CodedWord::Encode(run).Decode(charset);
                run.clear();
            }
        }
}

class MatchesTest : public testing::TestWithParam<Language> {
protected:
    static void PlayMatch(TestApplication& app, Api::IEngineService& engine, const Lexicon& lexicon,
                          PlayerIndex opener);
};

// The player takes the suggestions, the computer plays at every band in turn, and after each step the game is saved
// and the match goes on from what was read back.
TEST_P(MatchesTest, WholeMatchesSurviveASaveAtEveryStep)
{
    const Language language = GetParam();
    // The seed depends on the language alone, so a failing match can be repeated.
    TestApplication app({.Seed = 1 + static_cast<std::uint64_t>(language)});
    const auto& configuration = PackagedConfiguration();
    const auto engine = EngineService::Create(language, PackagedLetterSet(language), PackagedLexicon(language),
                                              configuration.Rack, configuration.Ai, {});
    const Lexicon& lexicon = PackagedLexicon(language).Lexicon;

    for (int match = 0; match < 6; ++match) {
        SCOPED_TRACE(match);
        PlayMatch(app, *engine, lexicon, match % 2 == 0 ? PlayerIndex::One : PlayerIndex::Two);
        // An assertion in PlayMatch returns from that function alone, so the failure has to be
        // asked for here.
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, MatchesTest, testing::ValuesIn(Pelko::Engine::AllLanguages),
                         [](const auto& info) { return std::string(ToString(info.param)); });

void MatchesTest::PlayMatch(TestApplication& app, Api::IEngineService& engineService, const Lexicon& lexicon,
                            PlayerIndex opener)
{
    Api::IEngineService* engine = &engineService;
    const auto& bands = PackagedConfiguration().Ai.AiSelectors;
    std::unique_ptr<IGame> game = engine->StartNewGame(opener).Game;
    int words = 0;
    int step = 0;
    // The bound ends a match that nobody wins; the check for Won after the loop then fails.
    for (; step < 300 && !HasFlag(game->GameEvents(), Api::GameEventFlags::Won); ++step) {
        SCOPED_TRACE(step);
        std::unique_ptr<IGame> next;
        if (game->PlayerIndex() == PlayerIndex::One) {
            const Api::PendingLetters letters = app.Await(engine->Suggest(*game));
            // Without suggested letters there is nothing to lay, so the player passes.
            if (letters.Count() == 0) {
                next = app.Await(engine->Pass(*game)).Game;
            } else {
                const std::span move(letters.begin(), letters.end());
                ASSERT_EQ(app.Await(engine->Validate(*game, move)).Result, Api::ValidateResponse::Status::Ok);
                next = app.Await(engine->Play(*game, move)).Game;
            }
        } else {
            // The computer moves at every other step, so step / 2 takes it through the bands in
            // order: steps 1, 3 and 5 give 0, 1 and 2. With step itself and an even number of
            // bands, half of them would be left out.
            next = app.Await(engine->Play(*game, bands[step / 2 % bands.size()].Elo)).Game;
        }
        ASSERT_TRUE(next);
        // The turn number stays within 0 to 255: after 255 comes 0.
        EXPECT_EQ(next->Turn(), (game->Turn() + 1) % 256);
        words += HasFlag(next->GameEvents(), Api::GameEventFlags::WordPlayed);

        const std::string text = next->AsBase64();
        std::unique_ptr<IGame> restored = IGame::FromBase64(text);
        EXPECT_EQ(restored->AsBase64(), text);
        ExpectSameGame(*next, *restored);
        ExpectOnlyWords(*restored, lexicon);
        if (HasFailure())
            return;
        game = std::move(restored);
    }
    EXPECT_TRUE(HasFlag(game->GameEvents(), Api::GameEventFlags::Won)) << "after " << step << " steps";
    // The turn passes on after the winning step too, so the winner is the opponent of the player
    // now to move.
    EXPECT_GE(game->Score(OpponentOf(game->PlayerIndex())).Points, 25U);
    // More than half of the steps must lay a word: a match of 41 steps needs at least 21.
    EXPECT_GT(words, step / 2);
}

} // namespace
} // namespace Testing
