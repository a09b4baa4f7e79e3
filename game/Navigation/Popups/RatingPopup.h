#pragma once

#include "game/Navigation/PopupExposer.h"
#include "platform/scene/Button.h"

namespace Game {

/// The store's review flow. There is no store on a desktop, so this stand-in says so, and the popup falls back to
/// the store page.
class ReviewManager {
public:
    enum class ReviewErrorCode { NoError = 0, PlayStoreNotFound = 1 };

    struct Operation {
        bool IsDone = false;
        ReviewErrorCode Error = ReviewErrorCode::NoError;
    };

    Operation RequestReviewFlow() const { return {true, ReviewErrorCode::PlayStoreNotFound}; }
    Operation LaunchReviewFlow() const { return {true, ReviewErrorCode::PlayStoreNotFound}; }
};

/// Asks for one to five stars. Five lead to the store's review; any answer, closing included, stops the question for
/// good.
class RatingPopup : public PopupExposer {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<Platform::Button> starButtons READ StarButtons)
    Q_PROPERTY(QQmlListProperty<QQuickItem> starFullImage READ StarFullImage)
    Q_PROPERTY(Platform::Button* rateButton MEMBER rateButton_ REQUIRED)
    Q_PROPERTY(Platform::Button* closeButton MEMBER closeButton_ REQUIRED)

public:
    /// Games to be started before the next question.
    static constexpr int ShowPopupInterval = 10;

    void Loaded(PopupEntityId popupEntityId) override;
    Platform::Task<> LivingLoop(PopupToken token, Platform::CancellationToken cancellation) override;

    /// None is chosen at first.
    int SelectedStar() const { return selectedStar_; }

private:
    QQmlListProperty<Platform::Button> StarButtons() { return {this, &starButtons_}; }
    QQmlListProperty<QQuickItem> StarFullImage() { return {this, &starFullImages_}; }
    void SelectStar(int star);
    void HandleConfirm();
    static void HandleAcceptToRateApplication();

    QList<Platform::Button*> starButtons_;
    QList<QQuickItem*> starFullImages_;
    Platform::Button* rateButton_ = nullptr;
    Platform::Button* closeButton_ = nullptr;

    ReviewManager reviewManager_;
    int selectedStar_ = -1;
};

} // namespace Game
