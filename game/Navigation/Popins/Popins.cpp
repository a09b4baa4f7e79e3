#include "game/Navigation/Popins/Popins.h"

#include "game/Navigation/Neighbours.h"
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

void CelebrationPopin::OnAfterLoad()
{
    SimplePopins::OnAfterLoad();
    SetText(letterCount_, QString::number(Neighbours::StolenLettersCount()));
}

void YouStoleLettersPopin::OnAfterLoad()
{
    SimplePopins::OnAfterLoad();
    const auto [points, stolen] = Neighbours::LastStealOfPlayer();
    SetText(text_, Localize(stolen < 2 ? stolenLetterId_ : stolenLettersId_, points, stolen));
}

} // namespace Game
