#pragma once

#include "game/Badges/AnimatedBadgeGaugeBehaviour.h"
#include "game/Badges/BadgeGaugeBehaviour.h"
#include "game/Navigation/PopupExposer.h"
#include "platform/scene/Button.h"

namespace Game {

/// The end of a match: both scores, the badge gauge and, after a win, the cups that it earned. A win that moves the
/// ladder may earn them twice through an advertisement. Its buttons start the next match, or lead to the offer to
/// cancel a defeat.
///
/// The badge position is stored when the popup is loaded, before anything shows, so closing it early loses nothing.
class ResultPopup : public PopupExposer {
    Q_OBJECT
    Q_PROPERTY(Playables::PlayableAssetData* viewInBadgesTutoPlayableData MEMBER viewInBadgesTuto_ REQUIRED)
    Q_PROPERTY(Playables::PlayableAssetData* viewInWinPlayableData MEMBER viewInWin_ REQUIRED)
    Q_PROPERTY(Playables::PlayableAssetData* viewInLosePlayableData MEMBER viewInLose_ REQUIRED)
    Q_PROPERTY(Playables::PlayableAssetData* tournamentCupPlayableData MEMBER tournamentCup_ REQUIRED)
    Q_PROPERTY(Playables::PlayableAssetData* gaugeProgressPlayableData MEMBER gaugeProgress_ REQUIRED)
    Q_PROPERTY(Playables::PlayableAssetData* unlockBadgeInPlayableData MEMBER unlockBadgeIn_ REQUIRED)
    Q_PROPERTY(Playables::PlayableAssetData* unlockBadgeOutPlayableData MEMBER unlockBadgeOut_ REQUIRED)
    Q_PROPERTY(Playables::PlayableAssetData* unlockLastOutPlayableData MEMBER unlockLastOut_ REQUIRED)
    Q_PROPERTY(Playables::PlayableAssetData* viewInNewGameButtonPlayableData MEMBER newGameButton_ REQUIRED)
    Q_PROPERTY(Playables::PlayableAssetData* viewInNewGameRewardedButtonsPlayableData MEMBER rewardedButtons_ REQUIRED)
    Q_PROPERTY(Playables::PlayableAssetData* viewInNewGameButtonRewardedTextPlayableData MEMBER rewardedText_ REQUIRED)
    Q_PROPERTY(Playables::PlayableAssetData* viewInDefeatContinueButtonPlayableData MEMBER defeatButtons_ REQUIRED)
    Q_PROPERTY(QQuickItem* scoreP1 MEMBER scoreP1_ REQUIRED)
    Q_PROPERTY(QQuickItem* scoreP2 MEMBER scoreP2_ REQUIRED)
    Q_PROPERTY(Game::BadgeGaugeBehaviour* badgeGauge MEMBER badgeGauge_ REQUIRED)
    Q_PROPERTY(Game::AnimatedBadgeGaugeBehaviour* animatedBadgeGauge MEMBER animatedBadgeGauge_ REQUIRED)
    Q_PROPERTY(Game::BadgeBehaviour* bigBadge MEMBER bigBadge_ REQUIRED)
    Q_PROPERTY(Game::BadgeBehaviour* bigBadgeTuto MEMBER bigBadgeTuto_ REQUIRED)
    Q_PROPERTY(Game::BadgeBehaviour* bigBadgeGreyed MEMBER bigBadgeGreyed_ REQUIRED)
    Q_PROPERTY(Platform::Button* rewardedButton MEMBER rewardedButton_ REQUIRED)
    Q_PROPERTY(Platform::Button* cancelDefeatButton MEMBER cancelDefeatButton_ REQUIRED)
    Q_PROPERTY(QQmlListProperty<Platform::Button> closeButtons READ CloseButtons)

public:
    enum class Kind {
        None = 0, ///< A loss, badges not introduced yet, or a complete ladder.
        Progress = 1,
        Unlock = 2,
        UnlockLast = 3
    };
    Q_ENUM(Kind)

    enum class ButtonStates { NewGame = 0, Defeat = 1, Rewarded = 2, RewardedText = 3 };
    Q_ENUM(ButtonStates)

    /// The one loaded last, while it is in the scene.
    static ResultPopup* Instance() { return Platform::FindInstance<ResultPopup>(); }
    ResultPopup() { PublishInstance(); }

    void Loaded(PopupEntityId popupEntityId) override;
    Platform::Task<> Open(int depth, Platform::CancellationToken cancellation) override;
    Platform::Task<> LivingLoop(PopupToken token, Platform::CancellationToken cancellation) override;

    /// Hides an unlocked badge, then shows the buttons. The badge's own button asks for it, through the action bus,
    /// once for each badge that has come in; other asks do nothing.
    Platform::Task<> CollectBadge();

    Kind CurrentKind() const { return kind_; }
    ButtonStates ButtonState() const { return buttonState_; }

private:
    QQmlListProperty<Platform::Button> CloseButtons() { return {this, &closeButtons_}; }

    bool SetGameResultDataAndGetIsWin();
    Kind SetupBadgeGauge(const LadderMove& move);
    void SetupBigBadge(const Badge& badge);
    Platform::Task<> PlayViewIn(Platform::CancellationToken cancellation);
    Platform::Task<> PlayUnlockBadgeIn(Platform::CancellationToken cancellation);
    Playables::PlayableAssetData& ButtonsTimeline(ButtonStates state) const;
    Platform::Task<> ButtonContinuation(ButtonStates state, Platform::CancellationToken cancellation);
    void OnRewardedButton();
    Platform::Task<> SeeRewardedToDoubleCups();
    /// Shows the cups of the win added a second time, as `doubled` has stored them.
    Platform::Task<> DoubleCups(LadderMove doubled);

    Playables::PlayableAssetData* viewInBadgesTuto_ = nullptr;
    Playables::PlayableAssetData* viewInWin_ = nullptr;
    Playables::PlayableAssetData* viewInLose_ = nullptr;
    Playables::PlayableAssetData* tournamentCup_ = nullptr;
    Playables::PlayableAssetData* gaugeProgress_ = nullptr;
    Playables::PlayableAssetData* unlockBadgeIn_ = nullptr;
    Playables::PlayableAssetData* unlockBadgeOut_ = nullptr;
    Playables::PlayableAssetData* unlockLastOut_ = nullptr;
    Playables::PlayableAssetData* newGameButton_ = nullptr;
    Playables::PlayableAssetData* rewardedButtons_ = nullptr;
    Playables::PlayableAssetData* rewardedText_ = nullptr;
    Playables::PlayableAssetData* defeatButtons_ = nullptr;
    QQuickItem* scoreP1_ = nullptr;
    QQuickItem* scoreP2_ = nullptr;
    BadgeGaugeBehaviour* badgeGauge_ = nullptr;
    AnimatedBadgeGaugeBehaviour* animatedBadgeGauge_ = nullptr;
    BadgeBehaviour* bigBadge_ = nullptr;
    BadgeBehaviour* bigBadgeTuto_ = nullptr;
    BadgeBehaviour* bigBadgeGreyed_ = nullptr;
    Platform::Button* rewardedButton_ = nullptr;
    Platform::Button* cancelDefeatButton_ = nullptr;
    QList<Platform::Button*> closeButtons_;

    Playables::PlayableAssetData* viewInData_ = nullptr;
    Kind kind_ = Kind::None;
    ButtonStates buttonState_ = ButtonStates::NewGame;
    /// A new badge has come in and waits for its collect.
    bool isBadgeToCollect_ = false;
};

} // namespace Game
