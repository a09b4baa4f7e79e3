/*
 * Splits a counting label into settings that code or the scene may edit and a track that runs on
 * its own copy of them. Each frame turns clip time into progress, and progress into text through
 * the behaviour's Show. Calling Setup during play therefore changes nothing until the timeline
 * next starts.
 */
#pragma once

#include "game/Animations/Timeline/ClipTrack.h"

#include <QQuickItem>

namespace Game {

class CounterConfig : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* text MEMBER Text REQUIRED)
    Q_PROPERTY(QVariantList curve MEMBER Curve)
    Q_PROPERTY(QString format MEMBER Format)
    Q_PROPERTY(int from MEMBER From)
    Q_PROPERTY(int to MEMBER To)

public:
    void Setup(int from, int to)
    {
        From = from;
        To = to;
    }

    QQuickItem* Text = nullptr;
    QVariantList Curve;
    QString Format = "{0:0}";
    int From = 0;
    int To = 0;
};

/// Counts in a label. It shows the first number when its timeline starts, and the last when that stops.
class CounterTrack : public ClipTrack {
    Q_OBJECT
    Q_PROPERTY(Game::CounterConfig* config MEMBER config_ REQUIRED)

protected:
    void OnTimelineStart() override;
    void OnFrame(double clipTime) override { behaviour_.Show(ProgressAt(clipTime)); }
    // A timeline stopped early still ends on the curve's final value.
    void OnTimelineStop() override { behaviour_.Show(1); }

private:
    struct CounterBehaviour {
        void Show(double progress) const;

        QQuickItem* Text = nullptr;
        Platform::Curve Curve;
        QString Format;
        float From = 0;
        float To = 0;
    };

    CounterConfig* config_ = nullptr;
    CounterBehaviour behaviour_;
};

} // namespace Game
