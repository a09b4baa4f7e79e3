#include "engine/EngineServiceFactory.h"
#include "engine/Impl/Game/SaveString.h"
#include "game/Leaderboard/LeaderboardManager.h"
#include "game/Navigation/Managers/RaycastManager.h"
#include "game/Runtime/GameboardController.h"
#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Runtime/Rack/LetterObject.h"
#include "game/Runtime/Rack/RackLettersBuilder.h"
#include "game/Runtime/ScoreAnimator.h"
#include "game/Runtime/TurnWidgets.h"
#include "game/UserData/UserDataHelper.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "platform/scene/Items.h"
#include "platform/scene/Texts.h"
#include "tests/support/game/BoardDriver.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Game {
namespace {

using namespace Testing;
using namespace Pelko::Engine;

constexpr std::array<const char*, 6> Bands{"EasyWin", "EasyLoss", "MediumWin", "MediumLoss", "HardWin", "HardLoss"};

int BandTotal(TestApplication& app)
{
    int total = 0;
    for (const char* band : Bands)
        total += app.App().Prefs().GetInt(band, 0);
    return total;
}

/// A player past every first-match lesson, so that a test reaches the play it is about.
HeadlessOptions Seasoned(std::string locale = "en")
{
    return {.Locale = std::move(locale), .Prepare = [](TestApplication&) { MakeSeasonedPlayer(3); }};
}

GameboardController& Board()
{
    GameboardController* board = GameboardController::Instance();
    if (!board)
        throw std::logic_error("There is no board");
    return *board;
}

bool IsWon()
{
    const GameboardController* board = GameboardController::Instance();
    return board && board->CurrentGame() && HasFlag(board->CurrentGame()->GameEvents(), GameEventFlags::Won);
}

void ExpectScreenShowsTheGame(GameApplication& game)
{
    for (const std::optional<std::string>& fault :
         {BoardDriver::CompareWithGame(game), BoardDriver::CompareDrawnWithGame(game)})
        EXPECT_FALSE(fault.has_value()) << fault.value_or("");
}

/// The options, with an `Engine` made of the real one and `shared` put between the game and its engine at every launch.
template <typename Engine, typename... Shared>
HeadlessOptions AroundEngine(HeadlessOptions options, Shared... shared)
{
    options.Start = [shared...] {
        Platform::Application::Current().Add(std::make_unique<EngineServiceFactory::Decorator>(
            [shared...](std::unique_ptr<IEngineService> engine) -> std::unique_ptr<IEngineService> {
                return std::make_unique<Engine>(std::move(engine), shared...);
            }));
    };
    return options;
}

/// The real engine, whose computer moves fail while `Failures` is above zero; each failure counts one down.
class FailingEngine : public IEngineService {
public:
    FailingEngine(std::unique_ptr<IEngineService> engine, std::shared_ptr<int> failures, std::shared_ptr<int> calls)
        : engine_(std::move(engine)), failures_(std::move(failures)), calls_(std::move(calls))
    {}

    static HeadlessOptions Around(HeadlessOptions options, std::shared_ptr<int> failures, std::shared_ptr<int> calls)
    {
        return AroundEngine<FailingEngine>(std::move(options), std::move(failures), std::move(calls));
    }

    NewGameResponse StartNewGame(PlayerIndex first) override { return engine_->StartNewGame(first); }
    Platform::Task<ValidateResponse> Validate(const IGame& game, std::span<const PendingLetter> letters) override
    {
        return engine_->Validate(game, letters);
    }
    Platform::Task<QuintileResponse> ValidateWithQuintile(const IGame& game, std::span<const PendingLetter> letters,
                                                          const ScoresDistribution& distribution) override
    {
        return engine_->ValidateWithQuintile(game, letters, distribution);
    }
    Platform::Task<PlayResponse> Play(const IGame& game, std::span<const PendingLetter> letters) override
    {
        return engine_->Play(game, letters);
    }
    Platform::Task<PlayResponse> Play(const IGame& game, Elo aiElo) override
    {
        ++*calls_;
        if (*failures_ <= 0)
            return engine_->Play(game, aiElo);
        --*failures_;
        return []() -> Platform::Task<PlayResponse> {
            throw Platform::InvalidOperationException("Injected fault in the computer's move");
            co_return PlayResponse{};
        }();
    }
    Platform::Task<PassResponse> Pass(const IGame& game) override { return engine_->Pass(game); }
    Platform::Task<PendingLetters> Suggest(const IGame& game) override { return engine_->Suggest(game); }
    Platform::Task<ScoresDistribution> ComputeScoresDistribution(const IGame& game) override
    {
        return engine_->ComputeScoresDistribution(game);
    }
    AiLevel GetAiLevel(Elo elo) const override { return engine_->GetAiLevel(elo); }
    Elo GetElo(AiLevel level) const override { return engine_->GetElo(level); }
    Elo ComputeElo(Elo player, AiLevel level, bool won) const override
    {
        return engine_->ComputeElo(player, level, won);
    }
    Elo ComputeElo(Elo player, Elo opponent, bool won) const override
    {
        return engine_->ComputeElo(player, opponent, won);
    }

private:
    std::unique_ptr<IEngineService> engine_;
    std::shared_ptr<int> failures_;
    std::shared_ptr<int> calls_;
};

/// A `FailingEngine` that fails no move, changed by a `Derived` engine through `Shared`, which the test holds too.
template <typename Derived, typename Shared>
class ChangedEngine : public FailingEngine {
public:
    ChangedEngine(std::unique_ptr<IEngineService> engine, std::shared_ptr<Shared> shared)
        : FailingEngine(std::move(engine), std::make_shared<int>(0), std::make_shared<int>(0)),
          shared_(std::move(shared))
    {}

    static HeadlessOptions Around(HeadlessOptions options, std::shared_ptr<Shared> shared)
    {
        return AroundEngine<Derived>(std::move(options), std::move(shared));
    }

protected:
    Shared& Held() const { return *shared_; }

private:
    std::shared_ptr<Shared> shared_;
};

/// The real engine, whose computer passes instead of moving while the count held is above zero; each pass counts one
/// down.
class PassingEngine final : public ChangedEngine<PassingEngine, int> {
public:
    using ChangedEngine::ChangedEngine;

    Platform::Task<PlayResponse> Play(const IGame& game, Elo aiElo) override
    {
        int& passes = Held();
        if (passes <= 0)
            return FailingEngine::Play(game, aiElo);
        --passes;
        return [](Platform::Task<PassResponse> pass) -> Platform::Task<PlayResponse> {
            co_return PlayResponse{(co_await std::move(pass)).Game};
        }(Pass(game));
    }
};

/// The real engine, whose reckoning of the Elo at the end of a match fails while the count held is above zero.
class EloFailingEngine final : public ChangedEngine<EloFailingEngine, int> {
public:
    using ChangedEngine::ChangedEngine;

    Elo ComputeElo(Elo player, AiLevel level, bool won) const override
    {
        if (int& failures = Held(); failures > 0) {
            --failures;
            throw Platform::InvalidOperationException("Injected fault in the Elo of the match");
        }
        return FailingEngine::ComputeElo(player, level, won);
    }
};

/// The real engine, whose computer lays the letters held instead of choosing its move, once.
class ScriptedEngine final : public ChangedEngine<ScriptedEngine, std::vector<PendingLetter>> {
public:
    using ChangedEngine::ChangedEngine;

    Platform::Task<PlayResponse> Play(const IGame& game, Elo aiElo) override
    {
        std::vector<PendingLetter>& move = Held();
        if (move.empty())
            return FailingEngine::Play(game, aiElo);
        const std::vector<PendingLetter> letters = std::exchange(move, {});
        return FailingEngine::Play(game, letters);
    }
};

/// The texts of the labels inside an item, in the order of the scene.
std::vector<std::string> TextsIn(const QQuickItem* item)
{
    std::vector<std::string> texts;
    for (const QQuickItem* child : item->findChildren<QQuickItem*>())
        if (const QVariant text = child->property("text"); text.isValid())
            texts.push_back(text.toString().toStdString());
    return texts;
}

std::string Text(const char* id)
{
    return Platform::Texts::Instance().Get(id).toStdString();
}

/// Plays into a quiet board, then stores the current match changed by `change` and starts the game again on it.
void RestartOnChangedMatch(GameApplication& game, BoardDriver& driver,
                           const std::function<void(Pelko::Impl::Engine::GameState&)>& change)
{
    using namespace Pelko::Impl::Engine;
    driver.PlayMatches(0);
    GameState state = GameStateReader::ReadFromBase64(UserDataHelper::GetGameState());
    change(state);
    game.App().Prefs().SetString("GameState", GameStateWriter::WriteAsBase64(state));
    game.App().Prefs().Save();
    game.Relaunch(Exit::Killed);
    game.WaitForView();
    driver.PlayMatches(0);
}

// From an empty data folder: the lessons of the first matches come in their order, each one once.
TEST(Board, TheFirstMatchesTeachTheRulesAndCountEachEndOnce)
{
    GameApplication game;
    game.WaitForView();
    // The very first match: the computer opens, after the popup that shows the player's colour.
    game.WaitForPopup(PopupEntityId::GameStart);
    EXPECT_FALSE(Board().IsPlayerTurn());

    BoardDriver driver(game, {.Seed = 3});
    driver.PlayMatches(4);

    EXPECT_EQ(UserStatisticsHelper::GetRealGameEnded(), 4);
    EXPECT_EQ(BandTotal(game), 4);
    EXPECT_EQ(UserDataHelper::GetTutorialStep(), 5);
    // The second match asks for an avatar and shows the profile; the fourth explains the gauge.
    EXPECT_TRUE(UserDataHelper::WasAvatarChanged());
    EXPECT_TRUE(UserDataHelper::WasWordGaugeExplained());
    EXPECT_TRUE(UserDataHelper::IsStarTutorialDone());
    ExpectScreenShowsTheGame(game);
}

// Whichever side wins, the result is on disk with the end of the saved match before anything moves, and a kill at
// that moment neither loses it nor counts it twice.
TEST(Board, TheEndOfAMatchIsStoredBeforeItsAnimationsAndSurvivesAKill)
{
    GameApplication game(Seasoned());
    game.WaitForView();
    BoardDriver driver(game, {.Seed = 11});
    const int endedBefore = UserStatisticsHelper::GetRealGameEnded();
    const int eloBefore = UserDataHelper::GetEloScore();
    const int bandsBefore = BandTotal(game);
    while (!IsWon()) {
        driver.PlayMatches(0);
        driver.PlayTurn();
        ASSERT_TRUE(game.RunUntil([&] { return IsWon() || BoardDriver::IsAtRest(game); }, 60s));
    }
    EXPECT_EQ(game.FrontPopup(), PopupEntityId::None) << "the result shows after the animations";
    const int started = UserStatisticsHelper::GetRealGameStarted();
    EXPECT_FALSE(UserDataHelper::HasGameInProgress());
    EXPECT_FALSE(UserDataHelper::HasRewindGameState());
    EXPECT_EQ(UserStatisticsHelper::GetRealGameEnded(), endedBefore + 1);
    EXPECT_EQ(BandTotal(game), bandsBefore + 1);
    const GameboardController::Elo elo = Board().CurrentElo();
    EXPECT_EQ(Board().CurrentGameElo().PlayerElo, eloBefore);
    EXPECT_EQ(UserDataHelper::GetEloScore(), elo);
    EXPECT_EQ(UserDataHelper::LastGameIsVictory(),
              Board().CurrentGame()->LastPlayedMove()->PlayerIndex() == PlayerIndex::One);

    game.Relaunch(Exit::Killed);
    game.WaitForView();
    driver.PlayMatches(0);
    EXPECT_EQ(UserStatisticsHelper::GetRealGameEnded(), endedBefore + 1);
    EXPECT_EQ(BandTotal(game), bandsBefore + 1);
    EXPECT_EQ(UserDataHelper::GetEloScore(), elo);
    EXPECT_EQ(UserStatisticsHelper::GetRealGameStarted(), started + 1) << "a new match, counted once";
    EXPECT_LE(Board().CurrentGame()->Turn(), 1);
    ExpectScreenShowsTheGame(game);
}

// A kill at any moment of play: the next launch shows the match as it was saved, and goes on from there.
TEST(Board, AKilledGameStartsAgainWithItsMatch)
{
    GameApplication game(Seasoned());
    game.WaitForView();
    BoardDriver driver(game, {.Seed = 5});
    Platform::Random random(5);
    for (int kill = 0; kill < 8; ++kill) {
        driver.PlayMatches(0);
        const int ended = UserStatisticsHelper::GetRealGameEnded();
        driver.PlayTurn();
        // Somewhere in the move, the computer's thinking or the animations.
        game.RunFor(Platform::Seconds(random.NextDouble() * 5));
        const std::string saved = UserDataHelper::GetGameState();
        const bool wasWon = IsWon();
        game.Relaunch(Exit::Killed);
        game.WaitForView();
        if (!wasWon && !saved.empty()) {
            // The restored match is the saved one, or the computer's answer to it.
            const std::unique_ptr<IGame> before = IGame::FromBase64(saved);
            ASSERT_TRUE(game.RunUntil([] { return Board().CurrentGame() != nullptr; }, 30s));
            EXPECT_GE(Board().CurrentGame()->Turn(), before->Turn());
            EXPECT_EQ(Board().CurrentGame()->Score(PlayerIndex::One).Points, before->Score(PlayerIndex::One).Points);
        }
        driver.PlayMatches(0);
        ExpectScreenShowsTheGame(game);
        EXPECT_TRUE(Board().CanCreateNewGame()) << "the new-game button works after a restore";
        EXPECT_TRUE(game.CanPress("NewGameButton"));
        EXPECT_LE(UserStatisticsHelper::GetRealGameEnded(), ended + 1);
    }
}

// What is stored but cannot be played here gives way to a new match, in the language of the device.
TEST(Board, ASavedMatchThatCannotBePlayedHereMakesWayForANewOne)
{
    {
        GameApplication game(
            {.Prepare = [](TestApplication& app) { app.App().Prefs().SetString("GameState", "n0t!"); }});
        game.WaitForView();
        BoardDriver(game, {.Seed = 2}).PlayMatches(0);
        EXPECT_EQ(Board().CurrentGame()->Language(), Language::English);
        EXPECT_FALSE(Board().EngineFailed());
        ExpectScreenShowsTheGame(game);
    }
    {
        GameApplication game(Seasoned("fr"));
        game.WaitForView();
        BoardDriver driver(game, {.Seed = 2});
        driver.PlayMatches(0);
        ASSERT_EQ(Board().CurrentGame()->Language(), Language::French);
        const int started = UserStatisticsHelper::GetRealGameStarted();
        game.Close();
        game.Device.Locale = "de";
        game.Launch();
        game.WaitForView();
        driver.PlayMatches(0);
        EXPECT_EQ(Board().CurrentGame()->Language(), Language::German);
        EXPECT_EQ(UserStatisticsHelper::GetRealGameStarted(), started + 1);
        ExpectScreenShowsTheGame(game);
    }
}

// A saved match found without the computer's Elo gets one drawn in the first band, as no engine exists yet.
TEST(Board, ARestoredMatchWithoutAComputerEloDrawsOneInTheFirstBand)
{
    GameApplication game(Seasoned());
    game.WaitForView();
    BoardDriver driver(game, {.Seed = 6});
    driver.PlayMatches(0);
    ASSERT_TRUE(UserDataHelper::HasGameInProgress());
    game.App().Prefs().DeleteKey("AiEloScore");
    game.App().Prefs().Save();
    game.Relaunch(Exit::Killed);
    game.WaitForView();
    driver.PlayMatches(0);
    const int band = Board().AiConfiguration().AiSelectors.at(0).Elo;
    const int drawn = UserDataHelper::GetAiEloScore();
    EXPECT_GE(drawn, band - band / 10);
    EXPECT_LT(drawn, band + band / 10);
}

// A rewind takes back the computer's move and the player's before it, and the screen shows the older game, its rack
// slot for slot.
TEST(Board, ARewindRestoresThePositionBeforeThePlayersLastMove)
{
    HeadlessOptions options = Seasoned();
    options.Prepare = [prepare = options.Prepare](TestApplication& app) {
        prepare(app);
        app.App().Prefs().SetInt("rwc", 3);
    };
    GameApplication game(options);
    game.WaitForView();
    BoardDriver driver(game, {.Seed = 9});
    driver.PlayMatches(0);
    for (int turn = 0; turn < 40 && !UserDataHelper::HasRewindGameState(); ++turn) {
        driver.PlayTurn();
        driver.PlayMatches(0);
    }
    ASSERT_TRUE(UserDataHelper::HasRewindGameState());
    const std::string older = UserDataHelper::GetRewindGameState().first;
    const int stock = UserDataHelper::GetRewindCount();
    game.Click("RewindButton/Button");
    driver.PlayMatches(0);
    EXPECT_EQ(Board().CurrentGame()->AsBase64(), older);
    EXPECT_EQ(UserDataHelper::GetGameState(), older);
    EXPECT_FALSE(UserDataHelper::HasRewindGameState());
    EXPECT_EQ(UserDataHelper::GetRewindCount(), stock - 1);
    EXPECT_FALSE(game.CanPress("RewindButton/Button"));
    ExpectScreenShowsTheGame(game);
}

// The rack follows a dragged tile live, the engine's rack follows the rack, and the order is saved: while hovering, and
// when a tile dropped off every area goes back to the first free slot.
TEST(Board, TheOrderOfTheRackFollowsTheDraggedTileAndIsSaved)
{
    using Runtime::Rack::LetterObject;
    using Runtime::Rack::RackLettersBuilder;
    GameApplication game(Seasoned());
    game.WaitForView();
    BoardDriver(game, {.Seed = 4}).PlayMatches(0);
    auto& rack = game.Get<RackLettersBuilder>("Rack");
    const auto savedRack = [] { return IGame::FromBase64(UserDataHelper::GetGameState())->Rack().Letters(); };
    const auto expectRackIs = [&](const std::array<LetterObject*, 7>& views, const char* when) {
        for (int slot = 0; slot < 7; ++slot) {
            EXPECT_EQ(rack.GetLetter(slot), views.at(slot)) << when << ", slot " << slot;
            EXPECT_EQ(Board().CurrentGame()->Rack()[slot], views.at(slot)->Character()) << when << ", slot " << slot;
        }
        EXPECT_EQ(savedRack(), Board().CurrentGame()->Rack().Letters()) << when;
    };
    std::array<LetterObject*, 7> before{};
    for (int slot = 0; slot < 7; ++slot)
        before.at(slot) = rack.GetLetter(slot);

    game.Press(HeadlessApplication::CentreOf(*rack.GetContainer(5)));
    game.RunFor(0.1s);
    game.Move(HeadlessApplication::CentreOf(*rack.GetContainer(1)));
    game.RunFor(0.3s);
    EXPECT_TRUE(Board().IsDragging());
    const std::array<LetterObject*, 7> hovered{before[0], before[5], before[1], before[2],
                                               before[3], before[4], before[6]};
    expectRackIs(hovered, "hovering slot 1");
    game.Release(HeadlessApplication::CentreOf(*rack.GetContainer(1)));
    game.RunFor(0.5s);
    EXPECT_FALSE(Board().IsDragging());
    expectRackIs(hovered, "dropped on slot 1");

    // Two tiles on the board, and the second lifted off it and let go over the top bar: it goes back to the first
    // free slot, the first one's, which now belongs to the tile on the board.
    auto& board = game.Get<Runtime::Rack::BoardLettersBuilder>("Board");
    std::vector<QQuickItem*> free;
    for (int y = 0; y < 9 && free.size() < 2; y += 8)
        for (int x = 0; x < 9 && free.size() < 2; x += 8)
            if (!Board().CurrentGame()->Board().At(x, y))
                free.push_back(board.GetCell(x, y));
    ASSERT_EQ(free.size(), 2U);
    game.Drag(HeadlessApplication::CentreOf(*rack.GetContainer(0)), HeadlessApplication::CentreOf(*free[0]), 6);
    game.RunFor(0.3s);
    game.Drag(HeadlessApplication::CentreOf(*rack.GetContainer(1)), HeadlessApplication::CentreOf(*free[1]), 6);
    game.RunFor(0.3s);
    const QPointF away = HeadlessApplication::CentreOf(game.Get("MenuButton")) + QPointF(60, 0);
    game.Drag(HeadlessApplication::CentreOf(*free[1]), away, 6);
    game.RunFor(0.5s);
    expectRackIs({hovered[1], hovered[0], hovered[2], hovered[3], hovered[4], hovered[5], hovered[6]},
                 "a tile let go off the board and the rack");
    EXPECT_TRUE(hovered[1]->IsOnRack());
    EXPECT_FALSE(hovered[0]->IsOnRack());
    game.Click("ShuffleButton");
    game.RunFor(0.5s);
    ExpectScreenShowsTheGame(game);
}

// The board clears itself in a vortex wave before a new match, with input blocked: the turn controls say so.
TEST(Board, TheTurnControlsLookDisabledWhileTheBoardTakesNoInput)
{
    GameApplication game(Seasoned());
    game.Expect([&] { return BoardDriver::IsAtRest(game); }, "the player's turn");
    const auto looksUsable = [&](const char* control) { return game.FindItem(control)->property("usable").toBool(); };
    const std::array controls{"PlayButton", "SuggestButton/Button", "GaugeButton/Button", "ShuffleButton"};
    EXPECT_TRUE(looksUsable("PlayButton"));

    game.OpenPopup(PopupEntityId::NewGame);
    game.Click("NewGame/GiveUpButton");
    game.Expect([] { return RaycastManager::Instance()->IsNavigationBlocked() && !Board().CanCreateNewGame(); },
                "the new match's set-up");
    for (const char* control : controls)
        EXPECT_FALSE(looksUsable(control)) << control;
    const auto canAskForNewGame = [&] { return game.FindItem("NewGameButton")->property("interactable").toBool(); };
    game.Expect([&] { return !Board().CanCreateNewGame() && !canAskForNewGame(); },
                "the new-game button off while no new match can start");

    game.Expect([&] { return BoardDriver::IsAtRest(game); }, "the new match's first turn");
    EXPECT_TRUE(looksUsable("PlayButton"));
    EXPECT_TRUE(looksUsable("ShuffleButton"));
    EXPECT_TRUE(canAskForNewGame());
}

// While the board comes in and no match exists yet, the turn controls look disabled and a tap on them does nothing.
TEST(Board, TheTurnControlsTakeNoTapBeforeTheFirstMatchExists)
{
    GameApplication game(Seasoned());
    game.Expect([] { return GameboardController::Instance() && Board().Service(); }, "the board's engine");
    ASSERT_EQ(Board().CurrentGame(), nullptr);
    for (const char* control : {"PlayButton", "SuggestButton/Button", "ShuffleButton"})
        EXPECT_FALSE(game.FindItem(control)->property("usable").toBool()) << control;
    game.Tap(HeadlessApplication::CentreOf(*game.FindItem("SuggestButton/Button")));
    game.Expect([&] { return BoardDriver::IsAtRest(game); }, "the player's turn");
    EXPECT_TRUE(game.Log.Errors().empty()) << game.Log.Errors().front();
    EXPECT_TRUE(game.FindItem("PlayButton")->property("usable").toBool());
}

// The help line gives the points of the word being laid in the plural form of their number: one letter that only
// extends the player's own word scores 1 point, one that also steals scores more.
TEST(Board, TheScoreOfTheWordBeingLaidTakesThePluralFormOfItsNumber)
{
    GameApplication game(Seasoned("fr"));
    game.WaitForView();
    BoardDriver driver(game, {.Seed = 5});
    auto& rack = game.Get<Runtime::Rack::RackLettersBuilder>("Rack");
    auto& board = game.Get<Runtime::Rack::BoardLettersBuilder>("Board");
    // Of each score of a single letter, where it can be laid.
    std::map<int, PendingLetter> byPoints;
    for (int turn = 0; turn < 60 && !(byPoints.contains(1) && byPoints.size() >= 2); ++turn) {
        if (turn > 0)
            driver.PlayTurn();
        driver.PlayMatches(0);
        byPoints.clear();
        const IGame& current = *Board().CurrentGame();
        for (int slot = 0; slot < 7; ++slot)
            for (int x = 0; x < 9; ++x)
                for (int y = 0; y < 9; ++y) {
                    if (current.Board().At(x, y) || !current.Rack().Letters().at(slot))
                        continue;
                    const std::array letter{PendingLetter(x, y, slot)};
                    const ValidateResponse answer = game.Await(Board().Service()->Validate(current, letter));
                    if (answer.Result == ValidateResponse::Status::Ok)
                        byPoints.try_emplace(answer.Points.Gained, letter.front());
                }
    }
    ASSERT_TRUE(byPoints.contains(1) && byPoints.size() >= 2) << "no letter scores 1 point, and another more";
    for (const auto& [points, letter] : byPoints) {
        game.Drag(HeadlessApplication::CentreOf(*rack.GetContainer(letter.RackIndex())),
                  HeadlessApplication::CentreOf(*board.GetCell(letter.X(), letter.Y())), 6);
        game.RunFor(0.3s);
        const std::string expected =
            points == 1 ? "Ce mot rapporte 1 point" : Platform::Format("Ce mot rapporte {0} points", points);
        EXPECT_EQ(game.Get("HelpText").property("text").toString().toStdString(), expected);
        game.Click("ShuffleButton");
        game.RunFor(0.5s);
    }
}

// The badges of the word being laid sit beside its last letter, on the side of the board that has room, and cover
// no part of that letter's tile.
TEST(Board, TheScoreOfTheWordBeingLaidLeavesItsLastLetterInView)
{
    GameApplication game(Seasoned());
    game.Expect([&] { return BoardDriver::IsAtRest(game); }, "the player's turn");
    auto& tooltip = game.Get<Runtime::GridLetterInfosExposer>("ScoreTooltip");
    auto& board = game.Get<Runtime::Rack::BoardLettersBuilder>("Board");
    for (const bool mirrored : {false, true}) {
        tooltip.Show(*board.GetCell(mirrored ? 8 : 3, 4), mirrored, false, 3, 2);
        game.RunFor(0.5s);
        // A tile leaves a margin of 5 in 110 of its cell.
        const double margin = tooltip.width() * 5 / 110;
        const QRectF tile = QRectF(0, 0, tooltip.width(), tooltip.height()) - QMarginsF(margin, margin, margin, margin);
        int shown = 0;
        for (const QQuickItem* badge : tooltip.childItems()) {
            if (!badge->isVisible())
                continue;
            ++shown;
            EXPECT_FALSE(QRectF(badge->position(), badge->size()).intersects(tile))
                << (mirrored ? "opening to the left" : "opening to the right") << ", the badge at " << badge->x()
                << ", " << badge->y() << " covers the tile";
        }
        EXPECT_EQ(shown, 2) << "the points gained and those taken";
    }
}

// "+" takes no press while the board starts, a new match or a restored one, until its match exists.
TEST(Board, TheNewGameButtonTakesNoTapBeforeTheFirstMatchExists)
{
    GameApplication game(Seasoned());
    for (const bool restored : {false, true}) {
        if (restored)
            game.Relaunch();
        int pressableFrames = 0;
        game.Expect(
            [&] {
                const GameboardController* board = GameboardController::Instance();
                if (board && !board->HasGame() && (board->CanCreateNewGame() || game.CanPress("NewGameButton")))
                    ++pressableFrames;
                return board && board->HasGame();
            },
            "the first match");
        EXPECT_EQ(pressableFrames, 0) << (restored ? "a restored match" : "a new match");
        game.Expect([&] { return BoardDriver::IsAtRest(game); }, "the player's turn");
        EXPECT_TRUE(game.CanPress("NewGameButton"));
    }
}

/// The player drags the engine's suggested word onto the board, letter by letter, and plays it.
void PlayTheEnginesWord(GameApplication& game)
{
    auto& rack = game.Get<Runtime::Rack::RackLettersBuilder>("Rack");
    auto& board = game.Get<Runtime::Rack::BoardLettersBuilder>("Board");
    const PendingLetters word = game.Await(Board().Service()->Suggest(*Board().CurrentGame()));
    ASSERT_GT(word.Count(), 0);
    std::vector<std::pair<QPointer<Runtime::Rack::LetterObject>, PendingLetter>> moves;
    for (const PendingLetter letter : word)
        moves.emplace_back(rack.GetLetter(letter.RackIndex()), letter);
    for (const auto& [view, letter] : moves) {
        game.Drag(HeadlessApplication::CentreOf(*rack.GetContainer(view->IndexInRack())),
                  HeadlessApplication::CentreOf(*board.GetCell(letter.X(), letter.Y())), 6);
        game.RunFor(0.2s);
    }
    game.Click("PlayButton");
}

/// The matches lost, over every band.
int Losses(TestApplication& app)
{
    int total = 0;
    for (const char* band : Bands)
        if (std::string_view(band).ends_with("Loss"))
            total += app.App().Prefs().GetInt(band, 0);
    return total;
}

/// Plays until a move wins the match: the player passes while the computer plays, or lays the engine's words while the
/// computer passes. `beforeEachMove` runs before each move of the player.
void PlayUntilWon(GameApplication& game, bool computerWins, const std::function<void()>& beforeEachMove)
{
    while (!IsWon()) {
        ASSERT_TRUE(game.RunUntil([&] { return IsWon() || BoardDriver::IsAtRest(game); }, 60s));
        if (IsWon())
            break;
        beforeEachMove();
        if (computerWins) {
            game.Click("PlayButton");
            game.RunFor(0.3s);
            game.Click("PlayButton");
        } else {
            ASSERT_NO_FATAL_FAILURE(PlayTheEnginesWord(game));
        }
        game.RunFor(0.1s);
    }
}

// From the winning move of either side until its result has gone, "+" takes no tap, not even a press and release
// within one frame, at any pace of the frames: the ended match is counted once, and no new-match popup follows it.
TEST(Board, TheNewGameButtonTakesNoTapFromTheWinningMoveUntilTheResultHasGone)
{
    struct Case {
        bool ComputerWins;
        Platform::Seconds Frame;
        // The record of the end fails once: the result shows all the same.
        bool RecordFails = false;
    };
    for (const auto [computerWins, frame, recordFails] :
         {Case{true, TestApplication::FrameDuration}, Case{true, Platform::Seconds(0.1)},
          Case{true, Platform::Seconds(0.3)}, Case{false, TestApplication::FrameDuration},
          Case{false, Platform::Seconds(0.1)}, Case{false, Platform::Seconds(0.3)},
          Case{true, TestApplication::FrameDuration, true}}) {
        {
            SCOPED_TRACE(Platform::Format("{0} wins, frames of {1} s{2}", computerWins ? "the computer" : "the player",
                                          frame.count(), recordFails ? ", its record failing" : ""));
            // The player passes while the computer plays; or the computer passes while the player lays the
            // engine's words.
            const auto eloFailures = std::make_shared<int>(0);
            GameApplication game(recordFails    ? EloFailingEngine::Around(Seasoned(), eloFailures)
                                 : computerWins ? Seasoned()
                                                : PassingEngine::Around(Seasoned(), std::make_shared<int>(1000)));
            game.Expect([&] { return BoardDriver::IsAtRest(game); }, "the player's turn");
            const int ended = UserStatisticsHelper::GetRealGameEnded();
            const int losses = Losses(game);
            // Whose move wins the match is first reckoned as it is recorded.
            ASSERT_NO_FATAL_FAILURE(PlayUntilWon(game, computerWins, [&] { *eloFailures = recordFails ? 1 : 0; }));
            ASSERT_EQ(*eloFailures, 0);
            ASSERT_EQ(Board().CurrentGame()->LastPlayedMove()->PlayerIndex(),
                      computerWins ? PlayerIndex::Two : PlayerIndex::One);
            // A quick tap on "+" at every frame until the result shows, and none of them is taken.
            const QPointF plus = HeadlessApplication::CentreOf(game.Get("NewGameButton"));
            int taken = 0;
            const auto resultShows = [&] {
                const QQuickItem* result = game.FindItem("Result");
                return game.FrontPopup() == PopupEntityId::Result && result && result->isVisible();
            };
            for (Platform::Seconds spent{}; spent < 30s && !resultShows(); spent += frame) {
                taken += game.CanPress("NewGameButton") ? 1 : 0;
                game.Press(plus);
                game.Release(plus);
                game.Step(frame);
            }
            ASSERT_TRUE(resultShows());
            EXPECT_EQ(taken, 0) << "frames in which \"+\" took a tap";
            // The result is answered as a player would; what follows it leads to the next match.
            BoardDriver(game, {.Seed = 1}).PlayMatches(0);
            EXPECT_EQ(UserStatisticsHelper::GetRealGameEnded(), ended + 1);
            EXPECT_EQ(Losses(game), losses + (computerWins ? 1 : 0));
            EXPECT_EQ(game.Log.Count("Injected fault"), recordFails ? 1 : 0);
        }
    }
}

// The end of a match, won by the computer or given up, is recorded whole and once, though its Elo cannot be reckoned:
// the Elo stays as it was, and a kill then brings back no match to be played and counted again.
TEST(Board, AMatchEndWhoseEloFailsIsCountedOnceOverRelaunches)
{
    for (const bool givenUp : {false, true}) {
        SCOPED_TRACE(givenUp ? "given up" : "won by the computer");
        const auto eloFailures = std::make_shared<int>(0);
        GameApplication game(EloFailingEngine::Around(Seasoned(), eloFailures));
        game.Expect([&] { return BoardDriver::IsAtRest(game); }, "the player's turn");
        const int ended = UserStatisticsHelper::GetRealGameEnded();
        const int losses = Losses(game);
        if (givenUp) {
            BoardDriver(game, {.Seed = 1}).PlayTurns(3);
            ASSERT_GT(Board().CurrentGame()->Turn(), 1);
            *eloFailures = 1;
            game.OpenPopup(PopupEntityId::NewGame);
            game.Click("NewGame/GiveUpButton");
            game.Expect([&] { return BoardDriver::IsAtRest(game); }, "the next match");
        } else {
            ASSERT_NO_FATAL_FAILURE(PlayUntilWon(game, true, [&] { *eloFailures = 1; }));
            game.WaitForPopup(PopupEntityId::Result);
            game.RunFor(1s);
        }
        ASSERT_EQ(*eloFailures, 0);
        for (int launch = 1; launch <= 2; ++launch) {
            SCOPED_TRACE(Platform::Format("relaunch {0}", launch));
            game.Relaunch(Exit::Killed);
            game.WaitForView();
            BoardDriver(game, {.Seed = 1}).PlayMatches(0);
            EXPECT_EQ(UserStatisticsHelper::GetRealGameEnded(), ended + 1);
            EXPECT_EQ(Losses(game), losses + 1);
            ASSERT_TRUE(Board().CurrentGame());
            EXPECT_LE(Board().CurrentGame()->Turn(), 1) << "the ended match came back";
        }
    }
}

// A win's cups are the player's from the winning move on, as the win is: killed before its result shows, the game
// keeps both; left to show it, the result plays the ladder's move once.
TEST(Board, AWinsCupsAreOnDiskWithTheWinBeforeItsResultShows)
{
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed at the winning move" : "the result shown");
        HeadlessOptions options = PassingEngine::Around(Seasoned(), std::make_shared<int>(1000));
        options.Prepare = [prepare = options.Prepare](TestApplication& app) {
            if (prepare)
                prepare(app);
            Platform::Prefs().SetInt("BadgeIndex", 2);
            Platform::Prefs().SetFloat("BadgeProgress", 0.2f);
        };
        GameApplication game(std::move(options));
        game.Expect([&] { return BoardDriver::IsAtRest(game); }, "the player's turn");
        const int wins = UserStatisticsHelper::GetTotalWin();
        while (!IsWon()) {
            ASSERT_TRUE(game.RunUntil([&] { return IsWon() || BoardDriver::IsAtRest(game); }, 60s));
            if (IsWon())
                break;
            ASSERT_NO_FATAL_FAILURE(PlayTheEnginesWord(game));
            game.RunFor(0.1s);
        }
        ASSERT_NE(game.FrontPopup(), PopupEntityId::Result);
        if (killed) {
            game.Relaunch(Exit::Killed);
            game.WaitForView();
        } else {
            game.WaitForPopup(PopupEntityId::Result);
            game.RunFor(3s);
        }
        EXPECT_EQ(UserStatisticsHelper::GetTotalWin(), wins + 1);
        EXPECT_EQ(Platform::Prefs().GetInt("BadgeIndex"), 2);
        EXPECT_NEAR(Platform::Prefs().GetFloat("BadgeProgress"), 0.7f, 1e-5);
    }
}

// When the computer opens by passing, the player is told so, and told to lay the first word through the centre: in a
// new match, and in one that was saved before the computer's opening move and is opened again; in a first match whose
// lessons are done, and in a new player's, once the lesson of the player's colour has gone.
TEST(Board, TheComputersOpeningPassIsToldAndTheFirstWordGoesThroughTheCentre)
{
    for (const bool newPlayer : {false, true})
        for (const bool reopened : {false, true}) {
            SCOPED_TRACE(Platform::Format("{0}, {1}", newPlayer ? "a new player" : "lessons done",
                                          reopened ? "a match opened again" : "a new match"));
            const auto passes = std::make_shared<int>(reopened ? 0 : 1);
            GameApplication game(PassingEngine::Around({.Prepare =
                                                            [newPlayer](TestApplication& app) {
                                                                if (newPlayer)
                                                                    return;
                                                                MakeSeasonedPlayer(3);
                                                                // A first match, whose lessons are all done: the
                                                                // computer opens.
                                                                app.App().Prefs().SetInt("s_ge", 0);
                                                            }},
                                                       passes));
            if (newPlayer) {
                game.WaitForPopup(PopupEntityId::GameStart);
                game.Click("GameStart/CloseButton");
            }
            if (reopened) {
                // Killed while the computer thinks over its opening move, which is then played at the next launch.
                game.Expect(
                    [] {
                        const GameboardController* board = GameboardController::Instance();
                        return board && board->IsThinking() && !board->CurrentGame()->LastPlayedMove() &&
                               UserDataHelper::HasGameInProgress();
                    },
                    "the computer's opening turn");
                *passes = 1;
                game.Relaunch(Exit::Killed);
            }
            QQuickItem* popin = nullptr;
            game.Expect([&] { return (popin = game.FindItem("PopinYourTurnAfterAI")) != nullptr; },
                        "the your-turn popin");
            EXPECT_EQ(game.FrontPopup(), PopupEntityId::None);
            EXPECT_EQ(*passes, 0);
            ASSERT_TRUE(Board().CurrentGame());
            EXPECT_TRUE(HasFlag(Board().CurrentGame()->GameEvents(), GameEventFlags::Passed));
            const std::vector<std::string> texts = TextsIn(popin);
            const auto shows = [&](const char* id) { return std::ranges::count(texts, Text(id)) == 1; };
            EXPECT_TRUE(shows("board.aiPassed"));
            EXPECT_TRUE(shows("popin.youStart"));
            EXPECT_FALSE(shows("popin.youAnswer"));
        }
}

/// A German match seen once, with the player to move: A, R and M of the rack go down column 6, above the computer's
/// E and S, to make ARMES and take both. The M lands on a star, and the computer's R stays on the star at (7, 3).
HeadlessOptions AtArmes()
{
    static constexpr const char* Saved =
        "XE+Ey8rWEE6c95+IbF31cgJFAAAAGRQSGA0DHRUMHgYGBgYWCAMUCBMPFQYVEwkJDQ8JBRUGDgMVBBYNEA4bDQoGAgUGFAkTFAIP"
        "EBYCGgUGBhUGFwoQEQYKwi73yAQAAHAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAJyIsJgBGUwAAQgAqMypUAAAATwAvAAAA"
        "AAAAVDwvKCZTAAAAAAAmAABCAAAAAAAAJyo1AAABAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAACciLCYAAAAAAEIAKjMqNAAA"
        "AE8ALwAAAAAAAFQ8LygmUwAAAAAAJgAAQgAAAAAAACcqNQAAwiz35gQAAHACAAAABwMFBgMBEQMFAxADCAQACAAB";
    return {.Locale = "de", .Prepare = [](TestApplication& app) {
                MakeSeasonedPlayer(3);
                app.App().Prefs().SetString("GameState", Saved);
            }};
}

/// Lays ARMES as a player would, and plays it.
void PlayArmes(GameApplication& game)
{
    const auto& rack = game.Get<Runtime::Rack::RackLettersBuilder>("Rack");
    const auto& board = game.Get<Runtime::Rack::BoardLettersBuilder>("Board");
    std::vector<std::pair<QPointer<Runtime::Rack::LetterObject>, std::pair<int, int>>> word;
    for (const auto& [slot, x, y] : {std::tuple{0, 6, 0}, {6, 6, 1}, {3, 6, 2}})
        word.emplace_back(rack.GetLetter(slot), std::pair{x, y});
    for (const auto& [letter, cell] : word) {
        game.Drag(HeadlessApplication::CentreOf(*rack.GetContainer(letter->IndexInRack())),
                  HeadlessApplication::CentreOf(*board.GetCell(cell.first, cell.second)), 6);
        game.RunFor(0.3s);
    }
    game.Click("PlayButton");
}

// A move of the computer seen once in German: it lays W and E above the player's E and R, making WER down and WEM
// across, and takes all three. Every taken letter is drawn in the computer's colour once the turn has ended, at any
// pace of the frames. A tile that the board no longer draws as the game has it, its letter view lost or its colour
// turned, is told in the log as soon as the player's move has come to rest, before the computer's turn, and the board
// is drawn again from the game.
TEST(Board, EveryLetterThatTheComputerTakesIsDrawnInItsColour)
{
    enum class Fault { None, LoseTheCentresView, TurnTheCentresTile };
    struct Case {
        Platform::Seconds Frame;
        Fault Injected = Fault::None;
    };
    for (const auto [frame, fault] :
         {Case{TestApplication::FrameDuration}, Case{Platform::Seconds(0.1)}, Case{Platform::Seconds(0.3)},
          Case{TestApplication::FrameDuration, Fault::LoseTheCentresView},
          Case{TestApplication::FrameDuration, Fault::TurnTheCentresTile}}) {
        SCOPED_TRACE(Platform::Format("frames of {0} s, fault {1}", frame.count(), static_cast<int>(fault)));
        const auto move =
            std::make_shared<std::vector<PendingLetter>>(std::vector{PendingLetter(5, 2, 0), PendingLetter(4, 2, 6)});
        GameApplication game(ScriptedEngine::Around(AtArmes(), move));
        game.WaitForView();
        game.Expect([&] { return BoardDriver::IsAtRest(game); }, "the player's turn");
        const auto& board = game.Get<Runtime::Rack::BoardLettersBuilder>("Board");
        ASSERT_TRUE(board.GetCell(4, 4)->Letter());
        ASSERT_TRUE(board.GetCell(4, 4)->Letter()->IsPlayer());
        if (fault == Fault::LoseTheCentresView)
            board.GetCell(4, 4)->RemoveLetter();
        if (fault == Fault::TurnTheCentresTile)
            board.GetCell(4, 4)->Letter()->SetBoardLetterOwner(false, false, false);
        const std::size_t errors = game.Log.Errors().size();
        PlayArmes(game);
        // Whether the computer had been asked for its move when the board told of the fault.
        std::optional<bool> toldAfterTheComputersMove;
        for (Platform::Seconds spent{}; spent < 30s && (spent < 1s || !BoardDriver::IsAtRest(game)); spent += frame) {
            game.Step(frame);
            if (!toldAfterTheComputersMove && game.Log.Count("The board no longer showed the game") > 0)
                toldAfterTheComputersMove = move->empty();
        }
        ASSERT_TRUE(move->empty()) << "the computer has laid W and E";
        ASSERT_TRUE(BoardDriver::IsAtRest(game));
        ExpectScreenShowsTheGame(game);
        const bool isFaulty = fault != Fault::None;
        EXPECT_EQ(game.Log.Count("The board no longer showed the game"), isFaulty ? 1 : 0);
        EXPECT_EQ(game.Log.Errors().size(), errors + (isFaulty ? 1 : 0));
        if (!isFaulty)
            continue;
        EXPECT_EQ(toldAfterTheComputersMove, false) << "told at the end of the player's move";
        ASSERT_GT(game.Log.Errors().size(), errors);
        const std::string line = game.Log.Errors().back();
        EXPECT_NE(line.find("cell (4, 4)"), std::string::npos) << line;
        EXPECT_NE(line.find(" R "), std::string::npos) << line;
        EXPECT_NE(line.find("of the player"), std::string::npos) << line;
        if (fault == Fault::TurnTheCentresTile)
            EXPECT_NE(line.find("the computer"), std::string::npos) << line;
    }
}

// A letter's score-up lights it and leaves whose it is as it was: a letter of the computer is still drawn in the
// computer's colour, and the board draws the game.
TEST(Board, TheScoreUpOfALetterLeavesItsOwnerAsDrawn)
{
    GameApplication game(Seasoned());
    game.Expect([&] { return BoardDriver::IsAtRest(game); }, "the player's turn");
    BoardDriver driver(game, {.Seed = 4});
    Runtime::Rack::LetterObject* letter = nullptr;
    const auto& board = game.Get<Runtime::Rack::BoardLettersBuilder>("Board");
    for (int turn = 0; turn < 20 && !letter; ++turn) {
        driver.PlayTurns(1);
        driver.PlayMatches(0);
        for (Runtime::Rack::CellContainer* cell : board.Cells())
            if (Runtime::Rack::LetterObject* shown = cell->Letter(); shown && !shown->IsPlayer())
                letter = shown;
    }
    ASSERT_TRUE(letter) << "the computer has laid no letter";
    letter->PlayScoreUp();
    game.RunFor(0.1s);
    EXPECT_GT(letter->property("glow").toDouble(), 0);
    const std::optional<std::string> drawn = BoardDriver::CompareDrawnWithGame(game);
    EXPECT_FALSE(drawn.has_value()) << drawn.value_or("");
}

/// The packaged data with one binding of a scene replaced: a copy of the scenes, and the real files beside them.
class BrokenScenes {
public:
    BrokenScenes(const std::string& scene, std::string_view from, std::string_view to)
    {
        namespace fs = std::filesystem;
        const Platform::Path packaged = Platform::FindPackagedDataFolder();
        for (const fs::directory_entry& entry : fs::directory_iterator(packaged))
            if (entry.path().filename() != "scenes")
                fs::create_directory_symlink(fs::canonical(entry.path()), Folder() / entry.path().filename());
        fs::copy(packaged / "scenes", Folder() / "scenes", fs::copy_options::recursive);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folder() / "scenes"))
            if (entry.path().filename() == scene) {
                Replace(entry.path(), from, to);
                return;
            }
        throw std::logic_error("There is no scene " + scene);
    }

    const Platform::Path& Folder() const { return folder_.Path(); }

private:
    static void Replace(const Platform::Path& file, std::string_view from, std::string_view to)
    {
        std::ifstream in(file);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        const std::size_t at = text.find(from);
        if (at == std::string::npos || text.find(from, at + 1) != std::string::npos)
            throw std::logic_error(Platform::Format("{0} does not hold '{1}' once", file.string(), from));
        text.replace(at, from.size(), to);
        std::ofstream(file) << text;
    }

    TemporaryFolder folder_;
};

// A scene whose binding paints apart from the game what a player would notice, on the board or on the rack: another
// letter, colour or mark, a letter that cannot be seen on its face, a tile beside its cell or shrunk in it, a star or
// a vortex elsewhere, the rack's slots out of order. The board tells the first cell or slot that differs in the log as
// soon as the player's move has come to rest, before the computer's turn, and the soak's comparison, which reads what
// is painted, finds it too. A board drawn again from the game is painted by the same binding, and still differs.
TEST(Board, ASceneThatPaintsApartFromTheGameIsToldAtRestAfterTheMove)
{
    struct Breakage {
        const char* Scene;
        const char* From;
        const char* To;
        const char* Difference;
    };
    static constexpr std::array<Breakage, 16> Breakages{{
        {"BoardLetter.qml", "player: root.player", "player: true",
         "cell (7, 3) draws R in the colour of the player over a star, its letter view holds R of the computer, "
         "and the game has R of the computer on a star"},
        {"BoardLetter.qml", "letter: root.character",
         R"(letter: root.look !== "rack" && root.character === "A" ? "E" : root.character)",
         "cell (6, 0) draws E in the colour of the player, its letter view holds A of the player, and the game has A "
         "of the player"},
        {"Tile.qml", "readonly property color accent: player ? Theme.player : Theme.computer",
         "readonly property color accent: Theme.player",
         "cell (7, 3) draws R in the colour of the player with the mark of the computer over a star,"},
        {"Tile.qml", "text: root.letter", R"(text: root.letter === "A" ? "E" : root.letter)",
         "cell (6, 0) draws E in the colour of the player,"},
        {"HomeView.qml", "Math.abs(cell.row - 4) === 4", "Math.abs(cell.row - 5) === 4",
         "cell (4, 0) draws no tile and no sign, its letter view holds no letter, and the game has nothing on a star"},
        // The rack's tiles, which are the computer's once the player has moved.
        {"BoardLetter.qml", "player: root.player", R"(player: root.look === "rack" || root.player)",
         "rack slot 0 draws E in the colour of the player as a rack letter, its letter view holds E of the computer"},
        {"BoardLetter.qml", "letter: root.character",
         R"(letter: root.look === "rack" && root.character === "N" ? "E" : root.character)",
         "rack slot 4 draws E in the colour of the computer as a rack letter, its letter view holds N of the computer"},
        {"Tile.qml", R"((root.player ? "#DDEBFF" : "#FFE5DA"))", R"("#DDEBFF")",
         "rack slot 0 draws E in the colour of the player as a rack letter,"},
        {"Tile.qml", "text: root.letter", R"(text: !root.played && root.letter === "N" ? "E" : root.letter)",
         "rack slot 4 draws E in the colour of the computer as a rack letter,"},
        // Letters in their face's own colour: blank tiles.
        {"Tile.qml", R"(color: root.played ? Theme.accentText : (root.player ? "#1554AD" : "#A53A19"))",
         R"(color: root.played ? root.accent : (root.player ? "#DDEBFF" : "#FFE5DA"))",
         "cell (6, 0) draws A, which cannot be seen on its face, in the colour of the player,"},
        // The owners' marks swapped: a diamond for the player, a dot for the computer.
        {"Tile.qml", "radius: root.player ? width / 2 : root.unit\n            rotation: root.player ? 0 : 45",
         "radius: root.player ? root.unit : width / 2\n            rotation: root.player ? 45 : 0",
         "cell (6, 0) draws A in the colour of the player with the mark of the computer,"},
        // Played tiles painted a cell to the right of their letters, and tiles shrunk within their cells.
        {"BoardLetter.qml", "id: tile\n            anchors.fill: parent",
         R"(id: tile
            x: root.look === "rack" ? 0 : width
            width: parent.width
            height: parent.height)",
         "cell (6, 0) draws no tile, its letter view holds A of the player, painted over cell (7, 0),"},
        {"BoardLetter.qml", "id: tile\n            anchors.fill: parent",
         "id: tile\n            anchors.fill: parent\n            anchors.margins: 27",
         "cell (6, 0) draws A in the colour of the player on a face of 25×23 at (15, 15) in its place of 54×54,"},
        // The vortices a cell in from the corners, the board turned round, and the rack laid out in reverse.
        {"HomeView.qml", "(cell.column === 0 || cell.column === 8) && (cell.row === 0 || cell.row === 8)",
         "(cell.column === 1 || cell.column === 7) && (cell.row === 1 || cell.row === 7)",
         "cell (0, 0) draws no tile and no sign, its letter view holds no letter, and the game has nothing on a "
         "vortex"},
        {"HomeView.qml", "cellIndex: index\n                        width: root.cellSize",
         "cellIndex: 80 - index\n                        width: root.cellSize",
         "the board paints cell (1, 0) left of cell (0, 0)"},
        {"HomeView.qml", "objectName: \"Slot_\" + index\n                        cellIndex: index",
         "objectName: \"Slot_\" + index\n                        cellIndex: 6 - index",
         "the rack paints its slots in the order 6, 5, 4, 3, 2, 1, 0 from the left"},
    }};
    for (const auto& [scene, from, to, difference] : Breakages) {
        SCOPED_TRACE(Platform::Format("{0} with '{1}'", scene, to));
        const BrokenScenes broken(scene, from, to);
        HeadlessOptions options = AtArmes();
        options.PackagedData = broken.Folder();
        GameApplication game(std::move(options));
        game.Expect([&] { return BoardDriver::IsAtRest(game); }, "the player's turn");
        // The computer's last move, replayed at the start, has been judged already.
        const int toldAtStart = game.Log.Count(GameboardController::DrawnApartFromGameMessage);
        PlayArmes(game);
        const auto told = [&] { return game.Log.Count(GameboardController::DrawnApartFromGameMessage) > toldAtStart; };
        ASSERT_TRUE(game.RunUntil([&] { return told() || Board().CurrentGame()->PlayerIndex() == PlayerIndex::One; }));
        if (!told() || Board().CurrentGame()->PlayerIndex() != PlayerIndex::Two) {
            ADD_FAILURE() << "nothing was told before the computer's turn";
            continue;
        }
        const std::string line = game.Log.Errors().back();
        EXPECT_NE(line.find(difference), std::string::npos) << line;
        // Drawn again, and still apart from the game.
        game.RunFor(1s);
        ASSERT_EQ(Board().CurrentGame()->PlayerIndex(), PlayerIndex::Two);
        const std::optional<std::string> drawn = BoardDriver::CompareDrawnWithGame(game);
        ASSERT_TRUE(drawn.has_value());
        EXPECT_NE(drawn->find(difference), std::string::npos) << *drawn;
    }
}

// The star lesson of a move opens over the board as the game has it: a tile that no longer draws the game is told and
// drawn again first.
TEST(Board, TheStarLessonOpensOnceTheBoardDrawsTheGame)
{
    HeadlessOptions options = AtArmes();
    options.Prepare = [prepare = options.Prepare](TestApplication& app) {
        using namespace Pelko::Impl::Engine;
        prepare(app);
        // No move of the computer to replay at the start, whose star would open the lesson first.
        GameState state = GameStateReader::ReadFromBase64(app.App().Prefs().GetString("GameState"));
        state.LastPlayedMove.reset();
        app.App().Prefs().SetString("GameState", GameStateWriter::WriteAsBase64(state));
        app.App().Prefs().SetInt("StarAndVortexTutorial",
                                 static_cast<int>(UserDataHelper::StarAndVortexTutorialStep::Vortex) |
                                     static_cast<int>(UserDataHelper::StarAndVortexTutorialStep::VortexIntroduced));
    };
    GameApplication game(std::move(options));
    game.Expect([&] { return BoardDriver::IsAtRest(game); }, "the player's turn");
    game.Get<Runtime::Rack::BoardLettersBuilder>("Board").GetCell(4, 4)->RemoveLetter();
    PlayArmes(game);
    game.WaitForPopup(PopupEntityId::GetStarPlayer);
    EXPECT_EQ(game.Log.Count(GameboardController::DrawnApartFromGameMessage), 1);
    const std::optional<std::string> drawn = BoardDriver::CompareDrawnWithGame(game);
    EXPECT_FALSE(drawn.has_value()) << drawn.value_or("");
}

// The lesson of stolen letters opens while the letters that the computer has just taken lie on the board in its colour,
// so before a vortex clears them, and not after the move that wins the match. The computer lays C before the player's
// A and T to make CAT on the top row: one cell in from the corner, or on the corner's vortex, with or without the
// points to win. The player has seen every lesson before that one.
TEST(Board, TheLessonOfStolenLettersOpensOverTheTakenLetters)
{
    namespace Impl = Pelko::Impl::Engine;
    struct Case {
        const char* Name;
        int Column;
        int ComputerPoints;
    };
    for (const auto [name, column, computerPoints] :
         {Case{"no vortex", 1, 3}, Case{"a vortex", 0, 3}, Case{"a winning vortex", 0, 22}}) {
        SCOPED_TRACE(name);
        const bool wins = computerPoints + 3 >= 25;
        const auto move = std::make_shared<std::vector<PendingLetter>>();
        GameApplication game(
            ScriptedEngine::Around({.Locale = "en", .Prepare = GameApplication::PastTheTutorials}, move));
        game.WaitForView();
        BoardDriver(game, {}).PlayMatches(0);
        Impl::GameState state = Impl::GameStateReader::ReadFromBase64(UserDataHelper::GetGameState());
        const Impl::Charset& charset = state.GameConfig.Charset();
        state.Board = {};
        state.LastPlayedMove.reset();
        state.CurrentPlayerIndex = PlayerIndex::Two;
        state.Scores.One = {5, 0};
        state.Scores.Two = {static_cast<std::uint8_t>(computerPoints), 0};
        state.Board[Impl::Position::At(column + 1, 0)] = Impl::Cell(Impl::CellOwner::PlayerOne, charset.ToLetter('A'));
        state.Board[Impl::Position::At(column + 2, 0)] = Impl::Cell(Impl::CellOwner::PlayerOne, charset.ToLetter('T'));
        state.Rack.at(0) = charset.ToRichLetter('C');
        game.App().Prefs().SetString("GameState", Impl::GameStateWriter::WriteAsBase64(state));
        game.App().Prefs().SetInt("TutorialStep", static_cast<int>(TutorialStepEnum::StolenLetters));
        game.App().Prefs().Save();
        *move = {PendingLetter(static_cast<std::uint8_t>(column), 0, 0)};
        game.Relaunch(Exit::Killed);
        game.WaitForView();

        const auto& board = game.Get<Runtime::Rack::BoardLettersBuilder>("Board");
        const auto isTheComputers = [&](int x) {
            const Runtime::Rack::LetterObject* letter = board.GetCell(x, 0)->Letter();
            return letter && !letter->IsPlayer();
        };
        const auto lesson = [&] { return game.FindItem("PopinStolenLetter") != nullptr; };
        game.Expect(
            [&] {
                return lesson() || game.FrontPopup() == PopupEntityId::Result ||
                       game.FrontPopup() == PopupEntityId::SuggestWordTutorial || BoardDriver::IsAtRest(game);
            },
            "the lesson or the end of the computer's turn");
        ASSERT_TRUE(move->empty()) << "the computer has laid C";
        if (wins) {
            EXPECT_FALSE(lesson()) << "the lesson opened after the winning move";
            EXPECT_EQ(game.FrontPopup(), PopupEntityId::Result);
            EXPECT_EQ(UserDataHelper::GetTutorialStep(), static_cast<int>(TutorialStepEnum::StolenLetters));
            continue;
        }
        ASSERT_TRUE(lesson()) << "the lesson did not open";
        for (int x = column; x < column + 3; ++x)
            EXPECT_TRUE(isTheComputers(x)) << "no letter of the computer at (" << x << ", 0) under the lesson";
        game.WaitForPopup(PopupEntityId::SuggestWordTutorial);
        EXPECT_EQ(UserDataHelper::GetTutorialStep(), static_cast<int>(TutorialStepEnum::SuggestWord));
        EXPECT_EQ(board.GetCell(column, 0)->Letter() == nullptr, column == 0) << "the vortex clears the board";
    }
}

// The player's rack is dealt while the computer's turn still holds the board: it takes no drag then, and looks so
// until it takes one.
TEST(Board, TheRackLooksBlockedWhileItTakesNoDrag)
{
    GameApplication game(Seasoned());
    game.WaitForView();
    BoardDriver(game, {.Seed = 2}).PlayMatches(0);
    game.Click("PlayButton");
    game.RunFor(0.3s);
    game.Click("PlayButton");
    const QQuickItem* veil = game.FindItem("RackVeil");
    ASSERT_TRUE(veil);
    int blockedFrames = 0;
    bool triedWhileBlocked = false;
    game.Expect(
        [&] {
            const bool blocked = RaycastManager::Instance()->IsNavigationBlocked() && Board().IsPlayerTurn();
            EXPECT_EQ(veil->property("shown").toBool(), blocked) << "after " << blockedFrames << " blocked frames";
            if (blocked && ++blockedFrames == 3) {
                // A drag then lifts nothing.
                const auto& rack = game.Get<Runtime::Rack::RackLettersBuilder>("Rack");
                game.Drag(HeadlessApplication::CentreOf(*rack.GetContainer(0)),
                          HeadlessApplication::CentreOf(game.Get<Runtime::Rack::BoardLettersBuilder>("Board")), 2);
                EXPECT_TRUE(rack.GetLetter(0)->IsOnRack());
                triedWhileBlocked = true;
            }
            return BoardDriver::IsAtRest(game);
        },
        "the player's turn");
    EXPECT_TRUE(triedWhileBlocked) << "the rack was dealt while the board took no input";
    game.RunFor(0.5s);
    EXPECT_FALSE(veil->isVisible());
}

// The stand-in of an empty rack slot is no letter: pressing and dragging it lifts nothing and lays nothing.
TEST(Board, TheMarkOfAnEmptyRackSlotCannotBeDragged)
{
    using Pelko::Impl::Engine::RichLetter;
    GameApplication game(Seasoned());
    game.WaitForView();
    BoardDriver driver(game, {.Seed = 6});
    RestartOnChangedMatch(game, driver, [](auto& state) { state.Rack.at(2) = RichLetter::Null; });
    ASSERT_FALSE(Board().CurrentGame()->Rack().Letters().at(2));
    auto& rack = game.Get<Runtime::Rack::RackLettersBuilder>("Rack");
    auto& board = game.Get<Runtime::Rack::BoardLettersBuilder>("Board");
    Runtime::Rack::LetterObject* mark = rack.GetLetter(2);
    ASSERT_EQ(mark->Character(), u'.');
    for (const QQuickItem* to :
         {static_cast<QQuickItem*>(board.GetCell(4, 4)), static_cast<QQuickItem*>(rack.GetContainer(5))}) {
        game.Press(HeadlessApplication::CentreOf(*rack.GetContainer(2)));
        game.RunFor(0.1s);
        game.Move(HeadlessApplication::CentreOf(*to));
        game.RunFor(0.2s);
        EXPECT_FALSE(Board().IsDragging());
        game.Release(HeadlessApplication::CentreOf(*to));
        game.RunFor(0.5s);
        EXPECT_EQ(rack.GetLetter(2), mark);
        EXPECT_TRUE(mark->IsOnRack());
        ExpectScreenShowsTheGame(game);
    }
}

// A board reset by passes takes the stars of both sides, on the cards as in the game.
TEST(Board, ABoardResetByPassesEmptiesBothStarCounters)
{
    GameApplication game(Seasoned());
    game.WaitForView();
    BoardDriver driver(game, {.Seed = 8});
    RestartOnChangedMatch(game, driver, [](auto& state) {
        // Without a last move the match is shown as stored, whoever opened it.
        state.LastPlayedMove.reset();
        state.Scores.One.Bonus = 2;
        state.Scores.Two.Bonus = 3;
        state.PassCount = 2;
    });
    EXPECT_EQ(game.Get<Runtime::ScoreAnimator>("PlayerCard").ShownStars(), 2);
    EXPECT_EQ(game.Get<Runtime::ScoreAnimator>("AiCard").ShownStars(), 3);
    game.Click("PlayButton");
    game.RunFor(0.3s);
    game.Click("PlayButton");
    ASSERT_TRUE(
        game.RunUntil([] { return HasFlag(Board().CurrentGame()->GameEvents(), GameEventFlags::BoardReset); }, 10s));
    ASSERT_TRUE(game.RunUntil([&] { return Board().IsPlayerTurn() || BoardDriver::IsAtRest(game); }, 10s));
    game.RunFor(3s);
    EXPECT_EQ(game.Get<Runtime::ScoreAnimator>("PlayerCard").ShownStars(), 0);
    EXPECT_EQ(game.Get<Runtime::ScoreAnimator>("AiCard").ShownStars(), 0);
    driver.PlayMatches(0);
    ExpectScreenShowsTheGame(game);
}

// What the board needs to start may fail to load, the words or the avatars: the player sees the plain message
// rather than a dead board, and the next launch plays.
TEST(Board, AFailedLoadAtTheStartShowsTheMessageAndTheNextLaunchPlays)
{
    for (const char* file : {"AvatarList.json", "engine-data.json"}) {
        GameApplication game({.Prepare = [file](TestApplication& app) {
            app.Files.FailWhen([file](FileOperation, const Platform::Path& path) { return path.filename() == file; });
        }});
        game.WaitForView();
        EXPECT_TRUE(game.RunUntil([] { return Board().EngineFailed(); }, 30s)) << file;
        EXPECT_EQ(TextsIn(game.FindItem("EngineFailed")), std::vector{Text("board.engineFailed")});
        game.Files.Heal();
        game.Relaunch();
        game.WaitForView();
        BoardDriver(game, {.Seed = 1}).PlayMatches(0);
        EXPECT_FALSE(Board().EngineFailed()) << file;
        ExpectScreenShowsTheGame(game);
    }
}

// A board that could not start holds a saved match that the next launch can play: no control starts, cancels or
// gives up a match, not even the new-game popup if it opens, and the controls look so.
TEST(Board, ABoardThatCouldNotStartKeepsItsSavedMatchForTheNextLaunch)
{
    GameApplication game(Seasoned());
    game.WaitForView();
    BoardDriver(game, {.Seed = 7}).PlayTurns(2);
    const std::string saved = UserDataHelper::GetGameState();
    ASSERT_FALSE(saved.empty());
    const int ended = UserStatisticsHelper::GetRealGameEnded();

    game.Files.FailWhen(
        [](FileOperation, const Platform::Path& path) { return path.filename() == "engine-data.json"; });
    game.Relaunch();
    game.WaitForView();
    ASSERT_TRUE(game.RunUntil([] { return Board().EngineFailed(); }, 30s));
    game.RunFor(1s);
    EXPECT_FALSE(Board().CanCreateNewGame());
    EXPECT_FALSE(game.CanPress("NewGameButton"));
    for (const char* control : {"PlayButton", "SuggestButton/Button", "GaugeButton/Button", "ShuffleButton"})
        EXPECT_FALSE(game.FindItem(control)->property("usable").toBool()) << control;
    game.OpenPopup(PopupEntityId::NewGame);
    game.Click("NewGame/GiveUpButton");
    game.RunFor(5s);
    EXPECT_EQ(UserDataHelper::GetGameState(), saved);
    EXPECT_EQ(UserStatisticsHelper::GetRealGameEnded(), ended);

    game.Files.Heal();
    game.Relaunch();
    game.WaitForView();
    BoardDriver(game, {.Seed = 7}).PlayMatches(0);
    EXPECT_EQ(Board().CurrentGame()->AsBase64(), saved);
    ExpectScreenShowsTheGame(game);
}

// A computer's turn that fails is tried again from the game, after the player's move as in a restored match. One that
// keeps failing stops the board as a failed start does, and the next launch plays the saved match on.
TEST(Board, AComputerTurnThatFailsIsTriedAgainAndThenStopsTheBoard)
{
    const auto failures = std::make_shared<int>(0);
    const auto calls = std::make_shared<int>(0);
    GameApplication game(FailingEngine::Around(Seasoned(), failures, calls));
    game.WaitForView();
    BoardDriver driver(game, {.Seed = 5});
    driver.PlayMatches(0);
    // The player passes, and the computer is to move.
    const auto pass = [&] {
        const int turn = Board().CurrentGame()->Turn();
        game.Click("PlayButton");
        game.RunFor(0.3s);
        game.Click("PlayButton");
        game.Expect([&] { return Board().CurrentGame()->Turn() != turn; }, "the pass");
        return IGame::FromBase64(UserDataHelper::GetGameState());
    };

    *failures = 1;
    const std::unique_ptr<IGame> passed = pass();
    driver.PlayMatches(0);
    EXPECT_EQ(*failures, 0);
    EXPECT_FALSE(Board().EngineFailed());
    EXPECT_EQ(Board().CurrentGame()->Turn(), passed->Turn() + 1) << "the computer has moved";
    EXPECT_EQ(UserDataHelper::GetGameState(), Board().CurrentGame()->AsBase64());
    ExpectScreenShowsTheGame(game);

    *failures = 100;
    *calls = 0;
    const std::unique_ptr<IGame> waiting = pass();
    ASSERT_EQ(waiting->PlayerIndex(), PlayerIndex::Two);
    game.Expect([] { return Board().EngineFailed(); }, "the board stopped");
    game.RunFor(30s);
    EXPECT_EQ(*calls, 3) << "a bounded number of tries";
    EXPECT_FALSE(Board().IsWaitingForPlayer());
    EXPECT_FALSE(Board().IsThinking());
    EXPECT_EQ(game.FindItem("HelpText")->property("text").toString(), "") << "nobody is to move";
    // The words were read: the message tells what failed, and that the match goes on at the next launch.
    EXPECT_EQ(TextsIn(game.FindItem("EngineFailed")), std::vector{Text("board.turnFailed")});
    EXPECT_FALSE(game.CanPress("NewGameButton"));
    for (const char* control : {"PlayButton", "SuggestButton/Button", "ShuffleButton"})
        EXPECT_FALSE(game.FindItem(control)->property("usable").toBool()) << control;
    EXPECT_EQ(UserDataHelper::GetGameState(), waiting->AsBase64());

    // The restored match, with the computer to move, recovers from a failure too.
    *failures = 1;
    game.Relaunch();
    game.WaitForView();
    BoardDriver(game, {.Seed = 5}).PlayMatches(0);
    EXPECT_EQ(*failures, 0);
    EXPECT_FALSE(Board().EngineFailed());
    EXPECT_EQ(Board().CurrentGame()->Turn(), waiting->Turn() + 1);
    ExpectScreenShowsTheGame(game);
}

TEST(Board, AFailedCopyOfTheWordsIsLoggedOnce)
{
    GameApplication game({.Prepare = [](TestApplication& app) {
        app.Files.FailWhen([](FileOperation operation, const Platform::Path& path) {
            return operation == FileOperation::Read && path.parent_path().filename() == "lexicon";
        });
    }});
    game.WaitForView();
    ASSERT_TRUE(game.RunUntil([] { return Board().EngineFailed(); }, 30s));
    EXPECT_EQ(game.Log.Count("Injected fault"), 1);
}

// The result of a match that cannot be shown, for want of the badges it reports, does not leave the finished board
// for good: the next match follows, and the match that ended is counted.
TEST(Board, AResultThatCannotBeShownLeadsToTheNextMatch)
{
    GameApplication game({.Prepare = [](TestApplication& app) {
        MakeSeasonedPlayer(3);
        app.Files.FailWhen([](FileOperation operation, const Platform::Path& path) {
            return operation == FileOperation::Read && path.filename() == "BadgesList.json";
        });
    }});
    game.WaitForView();
    BoardDriver driver(game, {.Seed = 3});
    driver.PlayMatches(1);
    EXPECT_GT(game.Files.FailureCount(), 0);
    EXPECT_EQ(UserStatisticsHelper::GetRealGameEnded(), 4);
    EXPECT_FALSE(IsWon());
    ExpectScreenShowsTheGame(game);
}

} // namespace
} // namespace Game
