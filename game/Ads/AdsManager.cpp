#include "game/Ads/AdsManager.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace Ad::Mediation::Config {
class MediationConfig {};
} // namespace Ad::Mediation::Config

namespace Game {

using namespace Platform;

AdsManager* AdsManager::Instance()
{
    return Application::Current().Find<AdsManager>();
}

AdsManager& AdsManager::Create(std::unique_ptr<Ad::Mediation::Config::MediationConfig> mediationConfig)
{
    return Application::Current().Add(std::make_unique<AdsManager>(std::move(mediationConfig)));
}

AdsManager::AdsManager(std::unique_ptr<Ad::Mediation::Config::MediationConfig> mediationConfig)
    : mediationConfig_(std::move(mediationConfig))
{
}

AdsManager::~AdsManager() = default;

void AdsManager::ActivateBanner()
{
    bannerAvailable_ = true;
}

bool AdsManager::ShowInterstitialAd(std::string_view /*placement*/)
{
    return false;
}

Task<bool> AdsManager::ShowRewardedAdAsync(std::string /*placement*/, CancellationToken /*token*/)
{
    Log::Warning("Rewarded ad not ready");
    co_return false;
}

bool AdsManager::IsRewardedAdAvailable() const
{
    return isInit_;
}

void AdsManager::SetAdid(const std::string& /*adid*/) {}

void AdsManager::UpdateConsent() {}

bool AdsManager::IsConsentFormApplicable() const
{
    return false;
}

} // namespace Game
