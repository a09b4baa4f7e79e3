/*
 * Builds the picture of a trophy from a stand, a cup, two handles and a gem, drawn from a
 * generator seeded with the period id. Configure picks the parts for the trophy's level and hands
 * them to GenerateTrophy, which draws and places them in turn, since the cup rests on the stand
 * and the handles and gem are placed against the cup. The last parts and period are remembered, so
 * that a change of width lays out the same trophy again.
 */
#include "game/Leaderboard/RandomTrophyBehaviour.h"

#include "platform/core/Random.h"
#include "platform/scene/Items.h"

namespace Game {
namespace {

const TrophySprite& Draw(Platform::Random& random, const QList<TrophySprite*>& sprites)
{
    Q_ASSERT(!sprites.isEmpty());
    return *sprites[random.Next(static_cast<int>(sprites.size()))];
}

} // namespace

void RandomTrophyBehaviour::Configure(const TrophyModel& trophy)
{
    GenerateTrophy(trophy.Level == TrophyModel::Gold     ? *gold_
                   : trophy.Level == TrophyModel::Silver ? *silver_
                                                         : *bronze_,
                   trophy.PeriodId);
}

void RandomTrophyBehaviour::GenerateTrophy(const TrophyParts& parts, std::int64_t periodId)
{
    lastParts_ = &parts;
    lastPeriodId_ = periodId;
    const double unit = width() / FrameWidth;
    const auto place = [unit](QQuickItem& item, double x, double y) { item.setPosition({x * unit, y * unit}); };
    const auto show = [unit](QQuickItem& art, const TrophySprite& sprite, const QColor& metal) {
        Platform::SetPicture(&art, sprite.Name);
        art.setProperty("tint", metal);
        art.setSize({sprite.Width * unit, sprite.Height * unit});
    };

    // The order of the draws decides the trophy of every stored period: keep it.
    Platform::Random random(static_cast<std::uint32_t>(static_cast<std::int32_t>(periodId)));
    const TrophySprite& stand = Draw(random, parts.StandList);
    show(*stand_, stand, parts.Metal);
    place(*stand_, (FrameWidth - stand.Width) / 2, FrameHeight - stand.Height);

    const TrophySprite& cup = Draw(random, parts.CupList);
    show(*cup_, cup, parts.Metal);
    cupContainer_->setSize({cup.Width * unit, CupRoom * unit});
    // The container's bottom reaches StandOverlap into the stand: a stand 100 high has its top at
    // 240, and the container spans 14 to 244.
    place(*cupContainer_, (FrameWidth - cup.Width) / 2, FrameHeight - stand.Height + StandOverlap - CupRoom);
    place(*cup_, 0, CupRoom - cup.Height);

    const TrophySprite& handle = Draw(random, parts.HandleList);
    const double meeting = CupRoom - cup.Height + handleHeight_ * cup.Height;
    for (QQuickItem* side : {leftHandle_, rightHandle_}) {
        show(*side, handle, parts.Metal);
        const bool isLeft = side == leftHandle_;
        side->setProperty("mirror", !isLeft);
        // PivotX is measured in the unmirrored art, so on the mirrored right side it counts from
        // the right edge; both pivots then land on the cup's sides.
        place(*side, isLeft ? -handle.PivotX : cup.Width - (handle.Width - handle.PivotX), meeting - handle.PivotY);
    }

    const TrophySprite& gem = Draw(random, parts.GemList);
    show(*gem_, gem, Qt::transparent);
    place(*gem_, (cup.Width - gem.Width) / 2, cup.PivotY - gem.Height / 2);
    // An item scales about its centre by default, so the gem stays centred on the cup's PivotY.
    gem_->setScale(cup.PivotX / cup.Width);
}

void RandomTrophyBehaviour::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    Behaviour::geometryChange(newGeometry, oldGeometry);
    if (lastParts_ && newGeometry.width() != oldGeometry.width())
        GenerateTrophy(*lastParts_, lastPeriodId_);
}

} // namespace Game
