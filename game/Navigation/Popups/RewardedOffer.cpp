/*
 * Links the popups' rewarded offers to the advertisements, the analytics and the error popup.
 * Callers ask IsAvailable before Watch, which needs an AdsManager to exist.
 */
#include "game/Navigation/Popups/RewardedOffer.h"

#include "game/Ads/AdsManager.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Navigation/Managers/NavigationManager.h"

namespace Game::RewardedOffer {

using namespace Platform;

bool IsAvailable()
{
    const AdsManager* ads = AdsManager::Instance();
    return ads && ads->IsRewardedAdAvailable();
}

void ReportUnavailable(std::string_view placement)
{
    AnalyticsManager::Instance().RewardedOpportunityMissed(placement);
    NavigationManager::Instance()->Open(PopupEntityId::ErrorNoAd);
}

Task<bool> Watch(std::string placement, std::function<void()> onPaid)
{
    // The callback owns its placement and onPaid, so it does not lean on the parameters of this
    // coroutine.
    const auto paid = [placement, onPaid = std::move(onPaid)] {
        if (const AdsManager* ads = AdsManager::Instance())
            AnalyticsManager::Instance().RewardedShown(ads->LastRewardReceivedNetwork(), placement, 1);
        onPaid();
    };
    co_return co_await AdsManager::Instance()->ShowRewardedAdAsync(placement, {}, paid);
}

} // namespace Game::RewardedOffer
