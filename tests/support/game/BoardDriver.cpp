#include "tests/support/game/BoardDriver.h"

#include "game/Navigation/Managers/PopinManager.h"
#include "game/Navigation/Managers/RaycastManager.h"
#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Runtime/Rack/RackLettersBuilder.h"
#include "game/Runtime/ScoreAnimator.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Button.h"
#include "platform/scene/Items.h"
#include "platform/scene/Tween.h"

namespace Testing {

using namespace Game;
using namespace Game::Runtime;
using namespace Pelko::Engine;
using Platform::Format;

namespace {

template <typename T>
T* Find(const GameApplication& game, const char* name)
{
    return qobject_cast<T*>(game.FindItem(name));
}

std::string Describe(std::optional<char16_t> letter)
{
    return letter ? QString(QChar(*letter)).toStdString() : std::string(".");
}

bool IsPopinShown()
{
    const PopinManager* popins = PopinManager::Instance();
    return popins && popins->CurrentPopinData().HasValue();
}

bool IsBlocked()
{
    const RaycastManager* blocker = RaycastManager::Instance();
    return blocker && blocker->IsNavigationBlocked();
}

/// Letters laid on the board and not yet played: the suggestion of a tutorial, for one.
bool HasPendingLetters(const GameApplication& game)
{
    const auto* board = Find<Rack::BoardLettersBuilder>(game, "Board");
    for (int y = 0; board && y < BoardSize; ++y)
        for (int x = 0; x < BoardSize; ++x)
            if (const Rack::LetterObject* view = board->GetCell(x, y)->Letter(); view && view->IsPendingLetter())
                return true;
    return false;
}

bool IsMatchOver(const GameboardController& board)
{
    const IGame* game = board.CurrentGame();
    return game && HasFlag(game->GameEvents(), GameEventFlags::Won);
}

Platform::Task<> StartNextMatch(GameboardController* board)
{
    co_await board->RestartGame();
    co_await board->StartNewGame(false);
}

} // namespace

BoardDriver::BoardDriver(GameApplication& game, Options options) : game_(game), options_(options), random_(options.Seed)
{}

bool BoardDriver::IsAtRest(const GameApplication& game)
{
    const GameboardController* board = GameboardController::Instance();
    if (!board || !board->CurrentGame() || !board->IsWaitingForPlayer() || !board->CanCreateNewGame() ||
        board->IsDragging() || IsBlocked() || IsPopinShown() || game.FrontPopup() != PopupEntityId::None)
        return false;
    if (board->CurrentGame()->PlayerIndex() != PlayerIndex::One || IsMatchOver(*board))
        return false;
    const auto* player = Find<ScoreAnimator>(game, "PlayerCard");
    const auto* ai = Find<ScoreAnimator>(game, "AiCard");
    if (!player || !ai || player->IsAnimating() || ai->IsAnimating())
        return false;
    const auto* rack = Find<Rack::RackLettersBuilder>(game, "Rack");
    for (int slot = 0; rack && slot < Rack::RackLettersBuilder::MaxLetters; ++slot)
        if (const Rack::LetterObject* letter = rack->GetLetter(slot); letter && Platform::IsTweening(letter))
            return false;
    return true;
}

std::optional<std::string> BoardDriver::CompareWithGame(const GameApplication& game)
{
    const GameboardController* controller = GameboardController::Instance();
    const IGame* current = controller ? controller->CurrentGame() : nullptr;
    if (!current)
        return "there is no game";
    const auto* board = Find<Rack::BoardLettersBuilder>(game, "Board");
    const auto* rack = Find<Rack::RackLettersBuilder>(game, "Rack");
    for (int y = 0; y < BoardSize; ++y)
        for (int x = 0; x < BoardSize; ++x) {
            const std::optional<Cell> cell = current->Board().At(x, y);
            const Rack::LetterObject* view = board->GetCell(x, y)->Letter();
            if (!cell && !view)
                continue;
            if (!cell || !view)
                return Format("cell ({0}, {1}) shows {2} and the game has {3}", x, y,
                              view ? view->CharacterText().toStdString() : std::string("nothing"),
                              cell ? Describe(cell->Letter) : std::string("nothing"));
            if (view->Character() != cell->Letter || view->IsPlayer() != (cell->Owner == PlayerIndex::One) ||
                view->IsPendingLetter() || !view->isVisible())
                return Format("cell ({0}, {1}) shows {2} of {3}, and the game has {4} of {5}", x, y,
                              view->CharacterText().toStdString(), view->IsPlayer() ? "the player" : "the computer",
                              Describe(cell->Letter), cell->Owner == PlayerIndex::One ? "the player" : "the computer");
        }
    const IRack::Slots slots = current->Rack().Letters();
    for (int slot = 0; slot < RackSize; ++slot) {
        const Rack::LetterObject* view = rack->GetLetter(slot);
        const char16_t expected = slots.at(static_cast<std::size_t>(slot)).value_or(u'.');
        if (!view || view->Character() != expected || !view->IsOnRack() || !view->isVisible())
            return Format("rack slot {0} shows {1} and the game has {2}", slot,
                          view ? view->CharacterText().toStdString() : std::string("nothing"), Describe(expected));
    }
    const auto* player = Find<ScoreAnimator>(game, "PlayerCard");
    const auto* ai = Find<ScoreAnimator>(game, "AiCard");
    const Score playerScore = current->Score(PlayerIndex::One);
    const Score aiScore = current->Score(PlayerIndex::Two);
    if (player->ShownScore() != static_cast<int>(playerScore.Points) ||
        player->ShownStars() != static_cast<int>(playerScore.Bonus))
        return Format("the player's card shows {0} and {1} stars, and the game has {2}", player->ShownScore(),
                      player->ShownStars(), playerScore.ToString());
    if (ai->ShownScore() != static_cast<int>(aiScore.Points) || ai->ShownStars() != static_cast<int>(aiScore.Bonus))
        return Format("the computer's card shows {0} and {1} stars, and the game has {2}", ai->ShownScore(),
                      ai->ShownStars(), aiScore.ToString());
    if (controller->IsPlayerTurn() != (current->PlayerIndex() == PlayerIndex::One))
        return std::string("the turn on screen is not the game's");
    return std::nullopt;
}

void BoardDriver::Check()
{
    if (const std::optional<std::string> fault = CompareWithGame(game_))
        throw std::logic_error(Format("After {0} steps with seed {1}: {2}", steps_, options_.Seed, *fault));
}

void BoardDriver::Settle()
{
    const bool settled = game_.RunUntil(
        [this] {
            const GameboardController* board = GameboardController::Instance();
            return IsAtRest(game_) || game_.FrontPopup() != PopupEntityId::None || IsPopinShown() ||
                   (board && board->EngineFailed()) || (board && IsMatchOver(*board) && !IsBlocked());
        },
        300s);
    if (!settled)
        throw std::logic_error(
            Format("After {0} steps with seed {1}: the game stopped answering", steps_, options_.Seed));
}

void BoardDriver::AnswerPopup()
{
    const PopupEntityId popup = game_.FrontPopup();
    game_.WaitForPopup(popup);
    QQuickItem* item = game_.FindItem(QString::fromStdString(ToString(popup)));
    for (Platform::Button* button : Platform::FindAll<Platform::Button>(item))
        if (HeadlessApplication::CanPress(button)) {
            game_.Tap(HeadlessApplication::CentreOf(*button));
            game_.RunFor(0.5s);
            return;
        }
    throw std::logic_error("The popup " + ToString(popup) + " has no button to press");
}

void BoardDriver::PlayMatches(int matches)
{
    const int target = UserStatisticsHelper::GetRealGameEnded() + matches;
    if (UserStatisticsHelper::GetRealGameEnded() >= target && IsAtRest(game_))
        return;
    PlayUntil([target] { return UserStatisticsHelper::GetRealGameEnded() >= target; });
}

void BoardDriver::PlayTurns(int turns)
{
    const int target = steps_ + turns;
    PlayUntil([this, target] { return steps_ >= target; });
}

void BoardDriver::PlayUntil(const std::function<bool()>& isDone)
{
    int pendingTries = 0;
    for (;;) {
        Settle();
        GameboardController* board = GameboardController::Instance();
        if (board && board->EngineFailed())
            throw std::logic_error("The engine could not be made");
        if (game_.FrontPopup() != PopupEntityId::None) {
            AnswerPopup();
        } else if (IsPopinShown()) {
            game_.RunFor(1s);
            if (IsPopinShown())
                game_.Tap(HeadlessApplication::CentreOf(game_.Get("Home")));
            game_.RunFor(0.6s);
        } else if (board && IsMatchOver(*board)) {
            // With no result popup in the scene, start the next match as it would.
            if (!game_.RunUntil([this] { return game_.FrontPopup() != PopupEntityId::None; }, 3s))
                board->Spawn(StartNextMatch(board));
        } else if (IsAtRest(game_) && HasPendingLetters(game_)) {
            // Letters that the player did not lay: played, or else brought back to the rack.
            ++steps_;
            if (++pendingTries > 4)
                throw std::logic_error(Format("After {0} steps with seed {1}: letters on the board can be neither "
                                              "played nor brought back",
                                              steps_, options_.Seed));
            if (pendingTries == 1) {
                TapPlay();
            } else {
                game_.Click("ShuffleButton");
                game_.RunFor(0.6s);
            }
        } else if (IsAtRest(game_)) {
            pendingTries = 0;
            Check();
            if (isDone())
                return;
            PlayTurn();
        }
    }
}

void BoardDriver::DragLetter(int slot, int x, int y)
{
    const auto& rack = game_.Get<Rack::RackLettersBuilder>("Rack");
    const auto& board = game_.Get<Rack::BoardLettersBuilder>("Board");
    const QPointF from = HeadlessApplication::CentreOf(*rack.GetContainer(slot));
    // The lifted letter hangs above the pointer, which aims a little below the cell's centre.
    const QPointF to = HeadlessApplication::CentreOf(*board.GetCell(x, y));
    game_.Drag(from, to, 6);
    game_.RunFor(0.2s);
}

void BoardDriver::TapPlay()
{
    game_.Click("PlayButton");
}

void BoardDriver::PlayWord()
{
    GameboardController& board = *GameboardController::Instance();
    const PendingLetters suggestion = game_.Await(board.Service()->Suggest(*board.CurrentGame()));
    if (suggestion.Count() == 0)
        return Pass();
    for (const PendingLetter letter : suggestion)
        DragLetter(letter.RackIndex(), letter.X(), letter.Y());
    game_.RunFor(0.3s);
    TapPlay();
}

void BoardDriver::Pass()
{
    TapPlay();
    game_.RunFor(0.3s);
    TapPlay();
}

void BoardDriver::PlayTurn()
{
    ++steps_;
    if (options_.Chaos && random_.Next(12) == 0) {
        game_.Relaunch(random_.Next(2) == 0 ? Exit::Killed : Exit::Orderly);
        game_.WaitForView();
        return;
    }
    const int choice = random_.Next(20);
    if (choice < 15)
        return PlayWord();
    if (choice < 17)
        return Pass();
    if (choice == 17) {
        game_.Click("ShuffleButton");
        game_.RunFor(0.6s);
        return;
    }
    // A letter goes to the board and comes back.
    const GameboardController& board = *GameboardController::Instance();
    DragLetter(random_.Next(RackSize), 4, 4);
    if (board.CurrentGame()->Board().At(4, 4))
        DragLetter(random_.Next(RackSize), random_.Next(BoardSize), random_.Next(BoardSize));
    game_.Click("ShuffleButton");
    game_.RunFor(0.5s);
}

} // namespace Testing
