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

namespace {

enum class Column { Beside, Over };
enum class Rows { Straddling, OutOfRow, Above, Below };

/// Whether `tile` lies across the columns that `badge` spans.
bool InColumns(const QRectF& tile, const QRectF& badge)
{
    return tile.left() < badge.right() && tile.right() > badge.left();
}

/// The badges straddling the last letter's row, each as far as Straddle over the row's edge, or only as far as the
/// faces there allow when both still fit between them.
void Straddle(QRectF cell, QRectF& first, QRectF& second, std::span<const BoardTile> tiles)
{
    using Tooltip = GridLetterInfosExposer;
    double top = cell.top() - Tooltip::Straddle;
    double bottom = cell.bottom() + Tooltip::Straddle;
    for (const BoardTile& tile : tiles) {
        if (tile.Place.center().y() < cell.top() && InColumns(tile.Place, first))
            top = std::max(top, tile.Place.bottom());
        if (!second.isEmpty() && tile.Place.center().y() > cell.bottom() && InColumns(tile.Place, second))
            bottom = std::min(bottom, tile.Place.top());
    }
    first.moveTop(top);
    second.moveTop(std::max(bottom - second.height(), first.bottom() + Tooltip::BadgeGap));
    if (!second.isEmpty() && second.bottom() > bottom) {
        // No room between the faces: they straddle as far as ever, and hide what they must.
        first.moveTop(cell.top() - Tooltip::Straddle);
        second.moveTop(
            std::max(cell.bottom() - second.height() + Tooltip::Straddle, first.bottom() + Tooltip::BadgeGap));
    }
}

/// The badges at one of their places around the last letter's cell, which lies among the faces of `tiles`.
BadgeLayout Place(QRectF cell, bool mirrored, QSizeF gained, QSizeF taken, Column column, Rows rows,
                  std::span<const BoardTile> tiles)
{
    using Tooltip = GridLetterInfosExposer;
    QRectF first({}, gained);
    if (column == Column::Beside)
        first.moveLeft(mirrored ? cell.left() + Tooltip::Overlap - gained.width() : cell.right() - Tooltip::Overlap);
    else
        first.moveLeft(mirrored ? cell.right() - gained.width() : cell.left());
    // The taken badge lines up with the gained one on the side of the last letter.
    QRectF second({}, taken);
    second.moveLeft(mirrored ? first.right() - taken.width() : first.left());
    switch (rows) {
    case Rows::Straddling: Straddle(cell, first, second, tiles); break;
    case Rows::OutOfRow:
        first.moveBottom(cell.top() - Tooltip::RowGap);
        second.moveTop(cell.bottom() + Tooltip::RowGap);
        break;
    case Rows::Above:
        first.moveBottom(cell.top() - Tooltip::RowGap);
        second.moveBottom(first.top() - Tooltip::BadgeGap);
        break;
    case Rows::Below:
        first.moveTop(cell.bottom() + Tooltip::RowGap);
        second.moveTop(first.bottom() + Tooltip::BadgeGap);
        break;
    }
    return {first, taken.isEmpty() ? QRectF() : second};
}

} // namespace

BadgeLayout GridLetterInfosExposer::Arrange(QRectF cell, bool mirrored, QSizeF gained, QSizeF taken, QRectF area,
                                            std::span<const BoardTile> tiles)
{
    struct Candidate {
        Column Where;
        Rows Band;
    };
    // Over its own column, a badge in the last letter's row would hide it.
    static constexpr std::array Candidates{
        Candidate{Column::Beside, Rows::Straddling}, Candidate{Column::Beside, Rows::OutOfRow},
        Candidate{Column::Beside, Rows::Above},      Candidate{Column::Beside, Rows::Below},
        Candidate{Column::Over, Rows::OutOfRow},     Candidate{Column::Over, Rows::Above},
        Candidate{Column::Over, Rows::Below}};
    // Fewest letters being laid hidden, then fewest letters at all.
    std::optional<std::pair<std::pair<int, int>, BadgeLayout>> best;
    for (const Candidate candidate : Candidates) {
        const BadgeLayout layout = Place(cell, mirrored, gained, taken, candidate.Where, candidate.Band, tiles);
        const auto within = [&](const QRectF& badge) { return badge.isEmpty() || area.contains(badge); };
        if (!within(layout.Gained) || !within(layout.Taken))
            continue;
        std::pair<int, int> hidden{0, 0};
        for (const BoardTile& tile : tiles)
            if (layout.Gained.intersects(tile.Place) || layout.Taken.intersects(tile.Place))
                ++(tile.IsLaid ? hidden.first : hidden.second);
        if (hidden == std::pair{0, 0})
            return layout;
        if (!best || hidden < best->first)
            best.emplace(hidden, layout);
    }
    return best ? best->second : Place(cell, mirrored, gained, taken, Column::Beside, Rows::Straddling, tiles);
}

void GridLetterInfosExposer::Show(QQuickItem& cell, bool mirrored, bool victory, int gained, int taken,
                                  std::span<const BoardTile> tiles)
{
    const QRectF place = cell.mapRectToItem(parentItem(), cell.boundingRect());
    const QRectF area = frame_->mapRectToItem(parentItem(), frame_->boundingRect());
    isShown_ = true;
    isVictory_ = victory;
    isMirrored_ = mirrored;
    gainedText_ = victory ? QString() : QString("+%1").arg(gained);
    takenText_ = taken >= 1 ? QString("-%1").arg(taken) : QString();
    room_ = mirrored ? place.left() + Overlap - area.left() - FrameMargin
                     : area.right() - FrameMargin - place.right() + Overlap;
    // The scene sizes the badges to these words at once.
    Q_EMIT changed();
    const QSizeF takenSize = taken >= 1 ? takenBadge_->size() : QSizeF();
    const BadgeLayout layout = Arrange(place, mirrored, gainedBadge_->size(), takenSize, area, tiles);
    gainedPosition_ = layout.Gained.topLeft() - place.topLeft();
    takenPosition_ = layout.Taken.topLeft() - place.topLeft();
    setPosition(place.topLeft());
    setSize({0, 0});
    Animate(this, "width").To(place.width(), Seconds(GrowDuration), SmoothStep());
    Animate(this, "height").To(place.height(), Seconds(GrowDuration), SmoothStep());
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
