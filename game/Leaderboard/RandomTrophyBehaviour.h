#pragma once

#include "game/Trophies/TrophyModel.h"
#include "platform/scene/Behaviour.h"

#include <QColor>
#include <QQmlListProperty>

namespace Game {

/// One picture that a trophy is made of: its art, its size, and the point by which it is placed, all in the units of
/// the trophy. For a handle that point is where it meets the cup; for a cup it says where its gem lies, from its top,
/// and how large the gem is: `pivotX` / `width`.
class TrophySprite : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER Name REQUIRED)
    Q_PROPERTY(double width MEMBER Width REQUIRED)
    Q_PROPERTY(double height MEMBER Height REQUIRED)
    Q_PROPERTY(double pivotX MEMBER PivotX)
    Q_PROPERTY(double pivotY MEMBER PivotY)

public:
    QString Name;
    double Width = 0;
    double Height = 0;
    double PivotX = 0;
    double PivotY = 0;
};

/// The parts of one level of trophy, and the metal that they are drawn in. Each list has at least one part.
class TrophyParts : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<Game::TrophySprite> stands READ Stands)
    Q_PROPERTY(QQmlListProperty<Game::TrophySprite> cups READ Cups)
    Q_PROPERTY(QQmlListProperty<Game::TrophySprite> handles READ Handles)
    Q_PROPERTY(QQmlListProperty<Game::TrophySprite> gems READ Gems)
    Q_PROPERTY(QColor metal MEMBER Metal REQUIRED)

public:
    QList<TrophySprite*> StandList, CupList, HandleList, GemList;
    QColor Metal;

private:
    QQmlListProperty<TrophySprite> Stands() { return {this, &StandList}; }
    QQmlListProperty<TrophySprite> Cups() { return {this, &CupList}; }
    QQmlListProperty<TrophySprite> Handles() { return {this, &HandleList}; }
    QQmlListProperty<TrophySprite> Gems() { return {this, &GemList}; }
};

/// Draws a trophy from parts: a stand, a cup, a pair of handles and a gem, which the period id picks. The same period
/// gives the same trophy on every run, since the draws come from a generator of its own, seeded by the low 32 bits of
/// the id. The pictures are `Art` items of the scene; the handles hang from the sides of the cup's container, and the
/// gem lies in the cup. The behaviour places them all, in a frame as high as `FrameHeight` / `FrameWidth` of its width.
class RandomTrophyBehaviour : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(Game::TrophyParts* gold MEMBER gold_ REQUIRED)
    Q_PROPERTY(Game::TrophyParts* silver MEMBER silver_ REQUIRED)
    Q_PROPERTY(Game::TrophyParts* bronze MEMBER bronze_ REQUIRED)
    Q_PROPERTY(QQuickItem* stand MEMBER stand_ REQUIRED)
    Q_PROPERTY(QQuickItem* cupContainer MEMBER cupContainer_ REQUIRED)
    Q_PROPERTY(QQuickItem* cup MEMBER cup_ REQUIRED)
    Q_PROPERTY(QQuickItem* leftHandle MEMBER leftHandle_ REQUIRED)
    Q_PROPERTY(QQuickItem* rightHandle MEMBER rightHandle_ REQUIRED)
    Q_PROPERTY(QQuickItem* gem MEMBER gem_ REQUIRED)
    Q_PROPERTY(double handleHeight MEMBER handleHeight_)

public:
    /// The frame of a trophy, in the units of its parts. The behaviour's width is that of the frame.
    static constexpr double FrameWidth = 330;
    static constexpr double FrameHeight = 340;

    /// Gold for level 0, silver for 1, bronze for any other.
    void Configure(const TrophyModel& trophy);

    Q_INVOKABLE void generateGoldTrophy(qint64 periodId) { GenerateTrophy(*gold_, periodId); }
    Q_INVOKABLE void generateSilverTrophy(qint64 periodId) { GenerateTrophy(*silver_, periodId); }
    Q_INVOKABLE void generateBronzeTrophy(qint64 periodId) { GenerateTrophy(*bronze_, periodId); }

    void GenerateTrophy(const TrophyParts& parts, std::int64_t periodId);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    /// The height of the cup's container, and how far it reaches into the stand.
    static constexpr double CupRoom = 230;
    static constexpr double StandOverlap = 4;

    TrophyParts* gold_ = nullptr;
    TrophyParts* silver_ = nullptr;
    TrophyParts* bronze_ = nullptr;
    QQuickItem* stand_ = nullptr;
    QQuickItem* cupContainer_ = nullptr;
    QQuickItem* cup_ = nullptr;
    QQuickItem* leftHandle_ = nullptr;
    QQuickItem* rightHandle_ = nullptr;
    QQuickItem* gem_ = nullptr;
    /// Where the handles meet the cup, as a part of its height from its top.
    double handleHeight_ = 0.08;
    const TrophyParts* lastParts_ = nullptr;
    std::int64_t lastPeriodId_ = 0;
};

} // namespace Game
