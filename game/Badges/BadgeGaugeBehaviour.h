#pragma once

#include "game/Badges/BadgesList.h"
#include "game/UI/BadgeBehaviour.h"

namespace Game {

/// One step of the ladder: the two badges, greyed while they are locked, and the cups between them.
/// Its look is "BadgeGauge.qml".
class BadgeGaugeBehaviour : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* gauge1 MEMBER gauge1_ NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(QQuickItem* gauge2 MEMBER gauge2_ NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(Game::BadgeBehaviour* from MEMBER from_ NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(Game::BadgeBehaviour* to MEMBER to_ NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(QQuickItem* numerator MEMBER numerator_ NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(QQuickItem* denominator MEMBER denominator_ NOTIFY partsChanged REQUIRED)

public:
    void Setup(const BadgesStatus& status);

Q_SIGNALS:
    void partsChanged();

private:
    QQuickItem* gauge1_ = nullptr;
    QQuickItem* gauge2_ = nullptr;
    BadgeBehaviour* from_ = nullptr;
    BadgeBehaviour* to_ = nullptr;
    QQuickItem* numerator_ = nullptr;
    QQuickItem* denominator_ = nullptr;
};

void RegisterBadgeTypes();

} // namespace Game
