/*
 * Sets visibility once by an equality test, so a false activeOnApplicable_ inverts it: without an
 * AdsManager, the item then shows.
 */
#include "game/Ads/UpdateConsentVisibilityBehaviour.h"

#include "game/Ads/AdsManager.h"

namespace Game {

void UpdateConsentVisibilityBehaviour::OnCreate()
{
    const AdsManager* ads = AdsManager::Instance();
    const bool shown = (ads && ads->IsConsentFormApplicable()) == activeOnApplicable_;
    if (target_)
        target_->setVisible(shown);
    else
        SetActive(shown);
}

} // namespace Game
