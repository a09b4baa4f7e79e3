/*
 * Turns a choice of stars into a visit to the store. Loaded wires each star to SelectStar, which
 * keeps the choice in selectedStar_ and enables the rate button; LivingLoop reads that choice once
 * a button ends the wait. Only a high one goes on to HandleConfirm, whose failures end at the
 * store page.
 */
#include "game/Navigation/Popups/RatingPopup.h"

#include "game/UserData/UserDataHelper.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace Game {

using namespace Platform;

namespace {

std::string_view NameOf(ReviewManager::ReviewErrorCode error)
{
    return error == ReviewManager::ReviewErrorCode::NoError ? "NoError" : "PlayStoreNotFound";
}

} // namespace

void RatingPopup::Loaded(PopupEntityId popupEntityId)
{
    PopupExposer::Loaded(popupEntityId);
    rateButton_->SetInteractable(false);
    // Put off as soon as the popup loads, whatever the player then does: with 12 games started,
    // the next question is set for game 22.
    UserDataHelper::SetNextGameForRating(UserStatisticsHelper::GetRealGameStarted() + ShowPopupInterval);
    for (int star = 0; star < starButtons_.size(); ++star)
        Keep(starButtons_[star]->OnClick.Subscribe([this, star] { SelectStar(star); }));
    for (QQuickItem* image : starFullImages_)
        image->setVisible(false);
}

Task<> RatingPopup::LivingLoop(PopupToken, CancellationToken cancellation)
{
    // The result is an index into this list: 0 closes, 1 rates.
    const bool isRate = co_await WaitForAnyClick({closeButton_, rateButton_}, cancellation) == 1;
    UserDataHelper::SetHasRatedGame(true);
    // Stars count from zero, so 4 is the fifth.
    if (isRate && selectedStar_ >= 4)
        HandleConfirm();
    co_await PlayOut(cancellation);
}

void RatingPopup::SelectStar(int star)
{
    // The choice starts at -1, so a first tap on star 0 still passes.
    if (selectedStar_ == star)
        return;
    selectedStar_ = star;
    rateButton_->SetInteractable(true);
    // Choosing star 2 shows images 0, 1 and 2 and hides the rest.
    for (int index = 0; index < starFullImages_.size(); ++index)
        starFullImages_[index]->setVisible(index <= star);
}

void RatingPopup::HandleConfirm()
{
    // Each operation of the flow is done when it returns; a store that answers later would be polled once a frame.
    if (const ReviewManager::Operation request = reviewManager_.RequestReviewFlow();
        !request.IsDone || request.Error != ReviewManager::ReviewErrorCode::NoError) {
        if (request.Error != ReviewManager::ReviewErrorCode::NoError)
            Log::Exception(
                std::runtime_error(Format("StoreReview requestReviewOperation Error: {0}", NameOf(request.Error))));
        // Returning here keeps the launch from being tried after a failed request.
        return HandleAcceptToRateApplication();
    }
    if (const ReviewManager::Operation launch = reviewManager_.LaunchReviewFlow();
        launch.Error != ReviewManager::ReviewErrorCode::NoError) {
        Log::Exception(
            std::runtime_error(Format("StoreReview launchReviewOperation Error: {0}", NameOf(launch.Error))));
        HandleAcceptToRateApplication();
    }
}

void RatingPopup::HandleAcceptToRateApplication()
{
    const Application& application = Application::Current();
    if (const std::string& page = application.Settings().GetString("storePage"); !page.empty())
        application.Device().OpenUrl(page);
}

} // namespace Game
