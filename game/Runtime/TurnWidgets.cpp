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

GridLetterInfosExposer::Placement GridLetterInfosExposer::ChoosePlacement(QPoint last, bool mirrored, bool hasTaken,
                                                                          std::span<const QPoint> word, int width,
                                                                          int height)
{
    // The rows that each badge covers, from the last letter's row, in the columns beside it.
    struct Rows {
        Placement Where;
        std::array<int, 2> Gained;
        std::array<int, 2> Taken;
    };
    static constexpr std::array<Rows, 4> Candidates{
        Rows{Placement::Beside, {-1, 0}, {0, 1}}, Rows{Placement::OutOfRow, {-1, -1}, {1, 1}},
        Rows{Placement::Above, {-1, -1}, {-2, -1}}, Rows{Placement::Below, {1, 1}, {1, 2}}};
    const int step = mirrored ? -1 : 1;
    const auto covers = [&](int column, const std::array<int, 2>& rows) {
        return static_cast<int>(std::ranges::count_if(word, [&](QPoint cell) {
            return cell.x() == column && cell.y() >= last.y() + rows[0] && cell.y() <= last.y() + rows[1];
        }));
    };
    const auto fits = [&](const std::array<int, 2>& rows) {
        return last.y() + rows[0] >= 0 && last.y() + rows[1] < height;
    };
    Placement best = Placement::Beside;
    int fewest = -1;
    for (const Rows& candidate : Candidates) {
        if (candidate.Where != Placement::Beside && (!fits(candidate.Gained) || (hasTaken && !fits(candidate.Taken))))
            continue;
        int covered = 0;
        for (int reach = 1; reach <= BadgeReach; ++reach) {
            const int column = last.x() + step * reach;
            if (column < 0 || column >= width)
                break;
            covered += covers(column, candidate.Gained);
            // The taken badge is as wide as one column, beside the last letter.
            if (hasTaken && reach == 1)
                covered += covers(column, candidate.Taken);
        }
        if (covered == 0)
            return candidate.Where;
        if (fewest < 0 || covered < fewest) {
            fewest = covered;
            best = candidate.Where;
        }
    }
    return best;
}

void GridLetterInfosExposer::Show(QQuickItem& cell, bool mirrored, bool victory, int gained, int taken,
                                  Placement placement)
{
    const QPointF at = cell.mapToItem(parentItem(), QPointF(0, 0));
    setPosition(at);
    setSize({0, 0});
    Animate(this, "width").To(cell.width(), Seconds(GrowDuration), SmoothStep());
    Animate(this, "height").To(cell.height(), Seconds(GrowDuration), SmoothStep());
    isShown_ = true;
    isVictory_ = victory;
    isMirrored_ = mirrored;
    placement_ = placement;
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
