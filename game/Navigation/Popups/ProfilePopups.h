#pragma once

#include "game/Badges/BadgeGaugeBehaviour.h"
#include "game/Navigation/Popups/QuitPopups.h"
#include "game/Navigation/Popups/WinRatio.h"
#include "game/UI/ImprovedToggle.h"

namespace Game {

/// The player's statistics, avatar and badges, with a browser that steps through the ladder.
class ProfilePopup : public SimpleQuitPopup {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* totalGameText MEMBER totalGameText_ REQUIRED)
    Q_PROPERTY(QQuickItem* totalWinText MEMBER totalWinText_ REQUIRED)
    Q_PROPERTY(QQuickItem* totalLossText MEMBER totalLossText_ REQUIRED)
    Q_PROPERTY(QQuickItem* positiveVictoryPercent MEMBER positive_ REQUIRED)
    Q_PROPERTY(QQuickItem* negativeVictoryPercent MEMBER negative_ REQUIRED)
    Q_PROPERTY(QQuickItem* avatarImage MEMBER avatarImage_ REQUIRED)
    Q_PROPERTY(Game::BadgeGaugeBehaviour* badgeGauge MEMBER badgeGauge_ REQUIRED)
    Q_PROPERTY(Platform::Button* previousButton MEMBER previousButton_ REQUIRED)
    Q_PROPERTY(Platform::Button* nextButton MEMBER nextButton_ REQUIRED)
    Q_PROPERTY(QQmlListProperty<QQuickItem> previousGraphics READ PreviousGraphics)
    Q_PROPERTY(QQmlListProperty<QQuickItem> nextGraphics READ NextGraphics)

public:
    /// The profile popup while it is open.
    static ProfilePopup* Instance();
    ProfilePopup() { PublishInstance(); }

    void Loaded(PopupEntityId popupEntityId) override;
    Platform::Task<> LivingLoop(PopupToken token, Platform::CancellationToken cancellation) override;

    /// Shows the statistics and the avatar as they are stored now.
    void UpdateData();

    void PreviousBadge();
    void NextBadge();
    int BadgeIndex() const { return badgeIndex_; }

private:
    QQmlListProperty<QQuickItem> PreviousGraphics() { return {this, &previousGraphics_}; }
    QQmlListProperty<QQuickItem> NextGraphics() { return {this, &nextGraphics_}; }
    void SetupBadgeGauge();

    QQuickItem* totalGameText_ = nullptr;
    QQuickItem* totalWinText_ = nullptr;
    QQuickItem* totalLossText_ = nullptr;
    QQuickItem* positive_ = nullptr;
    QQuickItem* negative_ = nullptr;
    QQuickItem* avatarImage_ = nullptr;
    BadgeGaugeBehaviour* badgeGauge_ = nullptr;
    Platform::Button* previousButton_ = nullptr;
    Platform::Button* nextButton_ = nullptr;
    QList<QQuickItem*> previousGraphics_;
    QList<QQuickItem*> nextGraphics_;

    int badgeIndex_ = 0;
    bool isOpen_ = false;
};

/// The choice of the player's avatar, from the profile or when the second match starts. Each avatar is stored as soon
/// as it is chosen. Until one is, no toggle need be on; from then on one always is.
class AvatarsPopup : public PopupExposer {
    Q_OBJECT
    /// Holds one `ImprovedToggle` per place of the choice, in order, each with the `Art` of its `picture`.
    Q_PROPERTY(QQuickItem* avatarsGrid MEMBER grid_ REQUIRED)
    Q_PROPERTY(Platform::Button* avatarsDirectButton MEMBER directButton_ REQUIRED)
    Q_PROPERTY(QQmlListProperty<Platform::Button> closeButtons READ CloseButtons)
    Q_PROPERTY(Playables::PlayableAssetData* fromProfileViewInPlayableData MEMBER fromProfileViewIn_ REQUIRED)
    Q_PROPERTY(Playables::PlayableAssetData* directViewInPlayableData MEMBER directViewIn_ REQUIRED)
    Q_PROPERTY(bool isFromProfile READ IsFromProfile NOTIFY isFromProfileChanged)

public:
    void Loaded(PopupEntityId popupEntityId) override;
    Platform::Task<> Open(int depth, Platform::CancellationToken cancellation) override;
    Platform::Task<> LivingLoop(PopupToken token, Platform::CancellationToken cancellation) override;

    /// Stores the avatar, and tells the rest of the game.
    static void SelectAvatar(int index);

    bool IsFromProfile() const { return isFromProfile_; }

Q_SIGNALS:
    void isFromProfileChanged();

private:
    QQmlListProperty<Platform::Button> CloseButtons() { return {this, &closeButtons_}; }
    void OnToggled(ImprovedToggle& toggle, int avatarId, bool isOn);

    QQuickItem* grid_ = nullptr;
    Platform::Button* directButton_ = nullptr;
    QList<Platform::Button*> closeButtons_;
    Playables::PlayableAssetData* fromProfileViewIn_ = nullptr;
    Playables::PlayableAssetData* directViewIn_ = nullptr;

    bool isFromProfile_ = false;
    bool allowSwitchOff_ = false;
};

} // namespace Game
