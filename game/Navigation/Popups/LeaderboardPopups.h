#pragma once

#include "game/Navigation/PopupExposer.h"
#include "platform/scene/Button.h"

namespace Game {

/// Tells the player that a leaderboard period has started, and remembers that this one was told.
class LeaderboardStartedPopup : public PopupExposer {
    Q_OBJECT
    Q_PROPERTY(Platform::Button* okButton MEMBER okButton_ REQUIRED)

public:
    Platform::Task<> Open(int depth, Platform::CancellationToken cancellation) override;
    Platform::Task<> LivingLoop(PopupToken token, Platform::CancellationToken cancellation) override;

private:
    Platform::Button* okButton_ = nullptr;
};

/// The two pages that introduce the leaderboard, once. They end on the leaderboard screen, with the name popup.
class LeaderboardWelcomePopup : public PopupExposer {
    Q_OBJECT
    Q_PROPERTY(Platform::Button* firstScreenButton MEMBER firstScreenButton_ REQUIRED)
    Q_PROPERTY(Platform::Button* secondScreenButton MEMBER secondScreenButton_ REQUIRED)
    Q_PROPERTY(Playables::PlayableAssetData* welcomeToHelp MEMBER welcomeToHelp_ REQUIRED)

public:
    Platform::Task<> Open(int depth, Platform::CancellationToken cancellation) override;
    Platform::Task<> LivingLoop(PopupToken token, Platform::CancellationToken cancellation) override;

private:
    Platform::Button* firstScreenButton_ = nullptr;
    Platform::Button* secondScreenButton_ = nullptr;
    Playables::PlayableAssetData* welcomeToHelp_ = nullptr;
};

/// Lets the player choose the name that the ranked lists show: 3 to 15 characters, which the user service may refuse.
/// `pseudoField` is a `TextInput` that gives up its focus when the player ends editing.
class PseudoChangePopup : public PopupExposer {
    Q_OBJECT
    Q_PROPERTY(Platform::Button* closeButton MEMBER closeButton_ REQUIRED)
    Q_PROPERTY(QQuickItem* pseudoField MEMBER pseudoField_ REQUIRED)
    Q_PROPERTY(QQuickItem* errorMessageText MEMBER errorMessageText_ REQUIRED)
    Q_PROPERTY(QQuickItem* validationMessageText MEMBER validationMessageText_ REQUIRED)
    Q_PROPERTY(QQuickItem* introMessageText MEMBER introMessageText_ REQUIRED)
    Q_PROPERTY(QString nameValidatedMessage MEMBER nameValidatedMessage_ REQUIRED)
    Q_PROPERTY(QString nameGenericErrorMessage MEMBER nameGenericErrorMessage_ REQUIRED)
    Q_PROPERTY(QString nameBadErrorMessage MEMBER nameBadErrorMessage_ REQUIRED)
    Q_PROPERTY(QString nameLengthErrorMessage MEMBER nameLengthErrorMessage_ REQUIRED)
    Q_PROPERTY(QString connectionErrorMessage MEMBER connectionErrorMessage_ REQUIRED)
    Q_PROPERTY(QString serviceUnavailableErrorMessage MEMBER serviceUnavailableErrorMessage_ REQUIRED)

public:
    static constexpr int MinimumLength = 3;
    static constexpr int MaximumLength = 15;

    Platform::Task<> Open(int depth, Platform::CancellationToken cancellation) override;
    Platform::Task<> LivingLoop(PopupToken token, Platform::CancellationToken cancellation) override;

private:
    Platform::Task<> ChangePseudo(Platform::CancellationToken token);
    void ShowOnly(QQuickItem* label, const QString& textId = {});
    void SetFieldInteractable(bool interactable);

    Platform::Button* closeButton_ = nullptr;
    QQuickItem* pseudoField_ = nullptr;
    QQuickItem* errorMessageText_ = nullptr;
    QQuickItem* validationMessageText_ = nullptr;
    QQuickItem* introMessageText_ = nullptr;
    QString nameValidatedMessage_;
    QString nameGenericErrorMessage_;
    QString nameBadErrorMessage_;
    QString nameLengthErrorMessage_;
    QString connectionErrorMessage_;
    QString serviceUnavailableErrorMessage_;
};

} // namespace Game
