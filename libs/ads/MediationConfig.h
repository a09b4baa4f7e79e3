#pragma once

#include "libs/ads/AdConfig.h"
#include "libs/ads/CeilingData.h"
#include "libs/ads/DeviceCapability.h"
#include "libs/ads/MediationService.h"
#include "libs/ads/PartnerConfigs.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Ad::Mediation::Config {

/// The ad unit ids. An empty one turns its format off.
struct AdUnitConfig {
    std::string BannerAdUnit;
    std::string InterstitialAdUnit;
    std::string RewardedAdUnit;
};

/// What the person who installs the game sets.
struct MediationSettings {
    AdUnitConfig Units;
    /// The service key; it has no built-in value.
    std::string SdkKey;
    bool AgeRestricted = false;
    bool DoNotSell = true;
    LogLevelEnum LogLevel = LogLevelEnum::NONE;
};

/// The game's only access to the ad-mediation service: it starts the service for the device's ad category, sends
/// the hashed player ids, loads and shows the three formats (after a partner's pre-bid where one is set), keeps the
/// price ceiling and opens the consent form again on request. Main thread only.
class MediationConfig : public IAdConfig {
public:
    using Category = Tamrin::Performance::Devices::DeviceCapability::Category;

    static constexpr std::string_view CustomDataSeparator = "_-_";
    static constexpr std::int64_t UpdateConsentTimeout = 100000000; ///< 10 s in ticks of 100 ns.

    /// `service` outlives the wrapper.
    MediationConfig(IMediationService& service, MediationSettings settings,
                    std::shared_ptr<ExternalPartnerConfig> externalPartnerConfig = nullptr,
                    std::vector<std::shared_ptr<PostInitExternalPartnerConfig>> postInitExternalPartnerConfigs = {});
    ~MediationConfig() override;

    IMediationService& Service() const { return service_; }

    std::optional<bool> IsConsentFormApplicable() const override;
    const std::string& BannerAdUnit() const { return settings_.Units.BannerAdUnit; }
    const std::string& InterstitialAdUnit() const { return settings_.Units.InterstitialAdUnit; }
    const std::string& RewardedAdUnit() const { return settings_.Units.RewardedAdUnit; }
    Category DeviceCategoryTarget() const { return deviceCategoryTarget_; }
    bool IsNoBanner() const { return deviceCategoryTarget_ == Category::NoBanner; }
    bool IsExcluded() const { return deviceCategoryTarget_ == Category::Excluded; }

    /// Starts the service, once, with the units that the category allows.
    void InitializeAds(Category deviceCategory, const std::vector<std::string>& keywords = {});

    /// Sends the pair as the service's user id: the SHA-256 of each in hex, joined by "_-_"; "" when both are empty.
    void SetIds(const std::pair<std::string, std::string>& ids);

    /// The service's user id for the pair.
    static std::string CustomUserId(const std::string& userId, const std::string& adid);

    void LoadBanner(BannerPosition position, BannerFormat overrideSize);
    void LoadInterstitial();
    void LoadRewarded();

    /// A new GUID as text.
    static std::string GenerateHash();

    /// Show the configured unit at the placement with new custom data, and return that.
    std::string ShowInterstitial(const std::string& placement);
    std::string ShowInterstitial(const std::string& adUnit, const std::string& placement, const std::string& hash);
    std::string ShowRewarded(const std::string& placement);
    std::string ShowRewarded(const std::string& adUnit, const std::string& placement, const std::string& hash);

    bool IsInterstitialReady() const { return IsInterstitialReady(InterstitialAdUnit()); }
    bool IsInterstitialReady(const std::string& adUnit) const;
    bool IsRewardedReady() const { return IsRewardedReady(RewardedAdUnit()); }
    bool IsRewardedReady(const std::string& adUnit) const;

    void ShowBanner() { ShowBanner(BannerAdUnit()); }
    void ShowBanner(const std::string& adUnit);
    void HideBanner() { HideBanner(BannerAdUnit()); }
    void HideBanner(const std::string& adUnit);
    void SetBannerBackgroundColor(Color color) { SetBannerBackgroundColor(BannerAdUnit(), color); }
    void SetBannerBackgroundColor(const std::string& adUnit, Color color);
    void UpdateBannerPosition(BannerPosition position) { UpdateBannerPosition(BannerAdUnit(), position); }
    void UpdateBannerPosition(const std::string& adUnit, BannerPosition position);
    void StartBannerAutoRefresh() { StartBannerAutoRefresh(BannerAdUnit()); }
    void StartBannerAutoRefresh(const std::string& adUnit);
    void StopBannerAutoRefresh() { StopBannerAutoRefresh(BannerAdUnit()); }
    void StopBannerAutoRefresh(const std::string& adUnit);

    /// Opens the consent form again where consent applies. A request under way blocks another for 10 s.
    void UpdateConsent();

    void ShowCreativeReport();
    void ShowSdkReport();

private:
    void OnSdkInitialized();
    void LoadBannerNow(const std::string& unit, BannerPosition position, BannerFormat overrideSize);

    IMediationService& service_;
    MediationSettings settings_;
    std::shared_ptr<ExternalPartnerConfig> externalPartnerConfig_;
    std::vector<std::shared_ptr<PostInitExternalPartnerConfig>> postInitExternalPartnerConfigs_;
    Category deviceCategoryTarget_ = Category::Other;
    CeilingDataOptimizationDelegate ceilingDataOptimizationDelegate_;
    std::optional<std::int64_t> updateConsentLastRequest_;
    /// Cleared when the wrapper goes, so that late callbacks do nothing.
    std::shared_ptr<MediationConfig*> self_ = std::make_shared<MediationConfig*>(this);
    ServiceEvent<>::Subscription sdkInitialized_;
};

} // namespace Ad::Mediation::Config
