#pragma once

#include "game/Animations/Timeline/ClipTrack.h"

#include <QQuickItem>

namespace Game {

/// Where the item `transform` goes: to the point `position` of the item `space`. Unlike a point of the window, that
/// still holds after a popup has grown to its size, or the window to another.
class SetTransformPosConfig : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* transform MEMBER Transform REQUIRED)
    Q_PROPERTY(QQuickItem* space MEMBER Space)
    Q_PROPERTY(QPointF position MEMBER Position)

public:
    void Setup(QQuickItem* space, QPointF position)
    {
        Space = space;
        Position = position;
    }

    QQuickItem* Transform = nullptr;
    QQuickItem* Space = nullptr; ///< Null for the window.
    QPointF Position;
};

/// Moves an item at once, when the clip starts.
class SetTransformPosTrack : public ClipTrack {
    Q_OBJECT
    Q_PROPERTY(Game::SetTransformPosConfig* config MEMBER config_ REQUIRED)

protected:
    void OnTimelineStart() override { behaviour_ = {config_->Transform, config_->Space, config_->Position}; }

    void OnClipStart() override
    {
        const auto& [item, space, position] = behaviour_;
        item->setPosition(item->parentItem()->mapFromItem(space, position));
    }

private:
    struct SetTransformPosBehaviour {
        QQuickItem* Transform = nullptr;
        QQuickItem* Space = nullptr;
        QPointF Position;
    };

    SetTransformPosConfig* config_ = nullptr;
    SetTransformPosBehaviour behaviour_;
};

} // namespace Game
