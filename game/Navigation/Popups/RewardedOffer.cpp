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

Task<bool> Watch(std::string placement)
{
    const bool rewarded = co_await AdsManager::Instance()->ShowRewardedAdAsync(placement);
    // The manager may have gone with the advertisement.
    if (const AdsManager* ads = AdsManager::Instance(); rewarded && ads)
        AnalyticsManager::Instance().RewardedShown(ads->LastRewardReceivedNetwork(), placement, 1);
    co_return rewarded;
}

} // namespace Game::RewardedOffer
