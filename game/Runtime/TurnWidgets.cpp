#include "game/Runtime/TurnWidgets.h"

#include "game/Navigation/Managers/ActionManager.h"
#include "platform/scene/Curve.h"
#include "platform/scene/Tween.h"

namespace Game::Runtime {

using namespace Platform;

void TurnWidgets::OnCreate()
{
    const auto raise = [](ActionIdEnum action) { return [action] { ActionManager::Instance().RaiseAction(action); }; };
    // A tap on the suggestion while it looks disabled says why.
    Platform::Button* suggest = suggestWordButton_->Button();
    Keep(suggest->OnRelease.Subscribe([suggest](QPointF position) {
        if (!suggest->IsInteractable() && suggest->IsActive() && suggest->IsReachableAt(position))
            ActionManager::Instance().RaiseAction(ActionIdEnum::SuggestWordDisabled);
    }));
    Keep(suggest->OnClick.Subscribe(raise(ActionIdEnum::SuggestWord)));
    Keep(wordGaugeButton_->Button()->OnClick.Subscribe(raise(ActionIdEnum::ActivateWordGauge)));
    Keep(rewindButton_->Button()->OnClick.Subscribe(raise(ActionIdEnum::RewindLastMove)));
}

void GridLetterInfosExposer::Show(QQuickItem& cell, bool mirrored, bool victory, int gained, int taken)
{
    const QPointF at = cell.mapToItem(parentItem(), QPointF(0, 0));
    setPosition(at);
    setSize({0, 0});
    Animate(this, "width").To(cell.width(), Seconds(GrowDuration), SmoothStep());
    Animate(this, "height").To(cell.height(), Seconds(GrowDuration), SmoothStep());
    isShown_ = true;
    isVictory_ = victory;
    isMirrored_ = mirrored;
    gainedText_ = victory ? QString() : QString("+%1").arg(gained);
    takenText_ = taken >= 1 ? QString("-%1").arg(taken) : QString();
    Q_EMIT changed();
}

void GridLetterInfosExposer::Hide()
{
    if (isShown_) {
        isShown_ = false;
        Q_EMIT changed();
    }
}

void WordGaugeBehaviour::EnableWordGauge(std::uint8_t quintile)
{
    if (!isOn_ || signal_ != quintile) {
        isOn_ = true;
        signal_ = quintile;
        Q_EMIT changed();
    }
}

void WordGaugeBehaviour::DisableWordGauge()
{
    if (isOn_ || signal_ != 0) {
        isOn_ = false;
        signal_ = 0;
        Q_EMIT changed();
    }
}

} // namespace Game::Runtime
