#pragma once

#include "game/Navigation/PopupExposer.h"
#include "game/Navigation/Popups/WinRatio.h"
#include "platform/scene/Button.h"

namespace Game {

/// Offers, after a defeat, to take it off the statistics for an advertisement. Closing it starts the next match.
class CancelDefeatPopup : public PopupExposer {
    Q_OBJECT
    Q_PROPERTY(Playables::PlayableAssetData* rewardedViewInPlayableData MEMBER rewardedViewIn_ REQUIRED)
    Q_PROPERTY(QQuickItem* defeatText MEMBER defeatText_ REQUIRED)
    Q_PROPERTY(QQuickItem* victoryText MEMBER victoryText_ REQUIRED)
    Q_PROPERTY(QQuickItem* newDefeatText MEMBER newDefeatText_ REQUIRED)
    Q_PROPERTY(QQuickItem* positiveVictoryPercent MEMBER positive_ REQUIRED)
    Q_PROPERTY(QQuickItem* negativeVictoryPercent MEMBER negative_ REQUIRED)
    Q_PROPERTY(QQuickItem* newPositiveVictoryPercent MEMBER newPositive_ REQUIRED)
    Q_PROPERTY(QQuickItem* newNegativeVictoryPercent MEMBER newNegative_ REQUIRED)
    Q_PROPERTY(Platform::Button* rewardedButton MEMBER rewardedButton_ REQUIRED)
    Q_PROPERTY(QQmlListProperty<Platform::Button> closeButtons READ CloseButtons)

public:
    void Loaded(PopupEntityId popupEntityId) override;
    Platform::Task<> LivingLoop(PopupToken token, Platform::CancellationToken cancellation) override;

private:
    QQmlListProperty<Platform::Button> CloseButtons() { return {this, &closeButtons_}; }

    Playables::PlayableAssetData* rewardedViewIn_ = nullptr;
    QQuickItem* defeatText_ = nullptr;
    QQuickItem* victoryText_ = nullptr;
    QQuickItem* newDefeatText_ = nullptr;
    QQuickItem* positive_ = nullptr;
    QQuickItem* negative_ = nullptr;
    QQuickItem* newPositive_ = nullptr;
    QQuickItem* newNegative_ = nullptr;
    Platform::Button* rewardedButton_ = nullptr;
    QList<Platform::Button*> closeButtons_;
};

/// Asked before a running match is abandoned: go on, give up with a defeat, or give up without one for an
/// advertisement. The first close button goes on.
class NewGamePopup : public PopupExposer {
    Q_OBJECT
    Q_PROPERTY(Platform::Button* rewardedButton MEMBER rewardedButton_ REQUIRED)
    Q_PROPERTY(QQmlListProperty<Platform::Button> closeButtons READ CloseButtons)

public:
    Platform::Task<> LivingLoop(PopupToken token, Platform::CancellationToken cancellation) override;

private:
    QQmlListProperty<Platform::Button> CloseButtons() { return {this, &closeButtons_}; }

    Platform::Button* rewardedButton_ = nullptr;
    QList<Platform::Button*> closeButtons_;
};

} // namespace Game
