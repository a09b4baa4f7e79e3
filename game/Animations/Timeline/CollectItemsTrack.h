#pragma once

#include "game/Animations/Timeline/ClipTrack.h"

#include <QQuickItem>

namespace Game {

/// A flight of the first `itemsCount` children of `anim`, from the centre of one item to the centre of another.
/// The curves are read over one item's flight, from 0 to 1.
class CollectItemsConfig : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* anim MEMBER Anim REQUIRED)
    Q_PROPERTY(QQuickItem* from MEMBER From REQUIRED)
    Q_PROPERTY(QQuickItem* to MEMBER To REQUIRED)
    Q_PROPERTY(double ratio MEMBER Ratio)
    Q_PROPERTY(QVariantList curve MEMBER Curve)
    Q_PROPERTY(QVariantList rotationCurve MEMBER RotationCurve)
    Q_PROPERTY(QVariantList scaleCurve MEMBER ScaleCurve)
    Q_PROPERTY(QVariantList alphaCurve MEMBER AlphaCurve)
    Q_PROPERTY(int itemsCount MEMBER ItemsCount)
    Q_PROPERTY(double durationForOneItem MEMBER DurationForOneItem)

public:
    QQuickItem* Anim = nullptr;
    QQuickItem* From = nullptr;
    QQuickItem* To = nullptr;

    /// How far the path bends to the left of the direction of flight, as a share of the distance.
    double Ratio = 0;
    QVariantList Curve;
    QVariantList RotationCurve;
    QVariantList ScaleCurve;
    QVariantList AlphaCurve;
    int ItemsCount = 0;
    double DurationForOneItem = 1;
};

/// Lets items fly one after another, so that the last lands at the end of the clip. They show only while the timeline
/// plays. The path is fixed when the clip starts.
class CollectItemsTrack : public ClipTrack {
    Q_OBJECT
    Q_PROPERTY(Game::CollectItemsConfig* config MEMBER config_ REQUIRED)

protected:
    void OnTimelineStart() override;
    void OnClipStart() override;
    void OnFrame(double clipTime) override;
    void OnClipEnd() override;
    void OnTimelineStop() override;

private:
    struct CollectItemsBehaviour {
        QQuickItem* Anim = nullptr;
        QQuickItem* From = nullptr;
        QQuickItem* To = nullptr;
        double Ratio = 0;
        Platform::Curve Curve;
        Platform::Curve RotationCurve;
        Platform::Curve ScaleCurve;
        Platform::Curve AlphaCurve;
        double DurationForOneItem = 0;
    };

    void Place(QQuickItem& item, QPointF centre, double progress) const;

    CollectItemsConfig* config_ = nullptr;
    CollectItemsBehaviour behaviour_;
    std::vector<QQuickItem*> items_;
    QPointF fromPos_;
    QPointF midPos_;
    QPointF toPos_;
    double fromRotation_ = 0;
    double turn_ = 0;

    /// Between the starts of two items.
    double delta_ = 0;
};

} // namespace Game
