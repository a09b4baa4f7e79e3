#include "game/Navigation/Popins/Popins.h"

#include "game/Runtime/GameboardController.h"
#include "platform/scene/Items.h"
#include "platform/scene/Texts.h"

namespace Game {

using namespace Platform;

void SimplePopins::OnAfterLoad()
{
    setObjectName(QString::fromStdString("Popin" + ToString(id_)));
    viewIn_->EvaluateFirstFrame();
}

Task<> SimplePopins::PlayViewIn(CancellationToken token)
{
    return viewIn_->PlayThenWhenPausedAsync(std::move(token));
}

Task<> SimplePopins::PlayViewOut(CancellationToken token)
{
    return viewOut_->PlayThenWhenPausedAsync(std::move(token));
}

void SimplePopins::EvaluateLastFrameViewIn()
{
    viewIn_->Stop();
    viewIn_->EvaluateLastFrame();
}

void SimplePopins::EvaluateLastFrameViewOut()
{
    viewIn_->Stop();
    viewOut_->Stop();
    viewOut_->EvaluateLastFrame();
}

namespace {

struct Steal {
    unsigned Points = 0;
    /// What the computer lost by the player's last move.
    unsigned Stolen = 0;
};

/// The player's points now, and what the last move took from the computer.
Steal LastStealOfPlayer()
{
    const GameboardController* board = GameboardController::Instance();
    const Pelko::Engine::IGame* game = board ? board->CurrentGame() : nullptr;
    if (!game)
        return {};
    using Pelko::Engine::PlayerIndex;
    Steal steal{game->Score(PlayerIndex::One).Points, 0};
    // The player's last move is the one before the computer's answer, or the last one if the computer is to move.
    const Pelko::Engine::IPlayedMove* move = game->LastPlayedMove();
    if (move && move->PlayerIndex() == PlayerIndex::One) {
        const auto before = move->Score(PlayerIndex::Two).Points;
        const auto after = game->Score(PlayerIndex::Two).Points;
        steal.Stolen = before > after ? before - after : 0;
    } else {
        steal.Stolen = static_cast<unsigned>(std::max(0, board->StolenLettersCount()));
    }
    return steal;
}

} // namespace

void CelebrationPopin::OnAfterLoad()
{
    SimplePopins::OnAfterLoad();
    const GameboardController* board = GameboardController::Instance();
    SetText(letterCount_, QString::number(board ? board->StolenLettersCount() : 0));
}

void YourTurnPopin::OnAfterLoad()
{
    SimplePopins::OnAfterLoad();
    const GameboardController* board = GameboardController::Instance();
    const Pelko::Engine::IGame* game = board ? board->CurrentGame() : nullptr;
    bool isEmpty = true;
    for (int y = 0; game && isEmpty && y < Pelko::Engine::BoardSize; ++y)
        for (int x = 0; isEmpty && x < Pelko::Engine::BoardSize; ++x)
            isEmpty = !game->Board().At(x, y);
    const Pelko::Engine::IPlayedMove* move = game ? game->LastPlayedMove() : nullptr;
    const bool computerPassed = move && move->PlayerIndex() == Pelko::Engine::PlayerIndex::Two &&
                                HasFlag(game->GameEvents(), Pelko::Engine::GameEventFlags::Passed);
    title_->setProperty("textId", computerPassed ? "board.aiPassed" : "popin.yourTurn");
    detail_->setProperty("textId", isEmpty ? "popin.youStart" : "popin.youAnswer");
}

void YouStoleLettersPopin::OnAfterLoad()
{
    SimplePopins::OnAfterLoad();
    const auto [points, stolen] = LastStealOfPlayer();
    // Whether no letter takes the singular depends on the language, so the singular text has plural forms too.
    const std::array arguments{ToFormatArgument(points), ToFormatArgument(stolen)};
    const bool singular = stolen < 2;
    SetText(text_, Texts::Instance().Get(singular ? stolenLetterId_ : stolenLettersId_, arguments,
                                         singular ? static_cast<int>(stolen) : -1));
}

} // namespace Game
