/*
 * Drives the fill of an image from one amount to another. The configuration holds what may be
 * edited, the nested behaviour holds the copy in use, and clip time reaches the image as a share
 * of the clip's duration. New values given to Setup count from the next start of the timeline.
 */
#pragma once

#include "game/Animations/Timeline/ClipTrack.h"

#include <QQuickItem>

namespace Game {

class FilledImageConfig : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* image MEMBER Image REQUIRED)
    Q_PROPERTY(QVariantList curve MEMBER Curve)
    Q_PROPERTY(float from MEMBER From)
    Q_PROPERTY(float to MEMBER To)

public:
    void Setup(float from, float to)
    {
        From = from;
        To = to;
    }

    QQuickItem* Image = nullptr;
    QVariantList Curve;
    float From = 0;
    float To = 0;
};

/// Fills a `FillBar`. It shows the first amount when its timeline starts, and the last when that stops.
class FilledImageTrack : public ClipTrack {
    Q_OBJECT
    Q_PROPERTY(Game::FilledImageConfig* config MEMBER config_ REQUIRED)

protected:
    void OnTimelineStart() override;
    // A clip of zero duration gets progress 1 here, not a division by zero.
    void OnFrame(double clipTime) override { behaviour_.Show(ProgressAt(clipTime)); }
    void OnTimelineStop() override { behaviour_.Show(1); }

private:
    struct FilledImageBehaviour {
        void Show(double progress) const;

        QQuickItem* Image = nullptr;
        Platform::Curve Curve;
        float From = 0;
        float To = 0;
    };

    FilledImageConfig* config_ = nullptr;
    FilledImageBehaviour behaviour_;
};

} // namespace Game
