#include "game/Navigation/Popups/RewardedOffer.h"

#include "game/Analytics/AnalyticsManager.h"
#include "game/Navigation/Managers/NavigationManager.h"

namespace Game::RewardedOffer {

using namespace Platform;

bool IsAvailable()
{
    return false; // CONNECT ads: AdsManager::Instance() && AdsManager::Instance()->IsRewardedAdAvailable()
}

void ReportUnavailable(std::string_view placement)
{
    AnalyticsManager::Instance().RewardedOpportunityMissed(placement);
    NavigationManager::Instance()->Open(PopupEntityId::ErrorNoAd);
}

Task<bool> Watch(std::string placement)
{
    // CONNECT ads: co_await AdsManager::Instance()->ShowRewardedAdAsync(placement, {}), and on a reward
    // AnalyticsManager::Instance().RewardedShown(AdsManager::Instance()->LastRewardReceivedNetwork(), placement, 1)
    static_cast<void>(placement);
    co_return false;
}

} // namespace Game::RewardedOffer
