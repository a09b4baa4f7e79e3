/*
 * Reads the current readiness once at start, then follows the event; without an AdsManager neither
 * happens and the items stay untouched.
 */
#include "game/UI/RewardedButtonBehaviour.h"

#include "game/Ads/AdsManager.h"

namespace Game {

void RewardedButtonBehaviour::OnStart()
{
    CheckAvailability();
    if (AdsManager* ads = AdsManager::Instance())
        Keep(ads->OnRewardedAdAvailable.Subscribe([this](bool available) { SetAvailable(available); }));
}

void RewardedButtonBehaviour::CheckAvailability()
{
    if (const AdsManager* ads = AdsManager::Instance())
        SetAvailable(ads->IsRewardedAdAvailable());
}

void RewardedButtonBehaviour::SetAvailable(bool available)
{
    // Exactly one of the two items is visible after each call.
    available_->setVisible(available);
    unavailable_->setVisible(!available);
    button_->SetInteractable(available);
}

} // namespace Game
