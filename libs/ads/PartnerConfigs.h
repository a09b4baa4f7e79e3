#pragma once

#include "libs/ads/AdConfig.h"
#include "libs/ads/MediationService.h"
#include "platform/core/TaskScope.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace Ad::Mediation::Config {

/// A partner that is asked before every load of a format, and may add a pre-bid to it. Each request ends by calling
/// `onDone` exactly once, which loads the unit; until then the format stays unloaded. The base asks nothing.
class ExternalPartnerConfig {
public:
    using Done = std::function<void()>;

    virtual ~ExternalPartnerConfig() = default;
    virtual void Init(LogLevelEnum /*logLevel*/) {}
    virtual void RequestBanner(const std::string& /*bannerAdUnitId*/, BannerFormat /*overrideSize*/, Done onDone)
    {
        onDone();
    }
    virtual void RequestInterstitial(const std::string& /*interstitialAdId*/, Done onDone) { onDone(); }
    virtual void RequestRewardedVideo(const std::string& /*rewardedAdId*/, Done onDone) { onDone(); }
};

/// A partner that is set up once, after the mediation service has started.
class PostInitExternalPartnerConfig {
public:
    virtual ~PostInitExternalPartnerConfig() = default;
    virtual void Init(const IAdConfig& /*config*/, LogLevelEnum /*logLevel*/) {}
};

} // namespace Ad::Mediation::Config

namespace Ad::Mediation::PreBid {

/// One pre-bid of the header-bidding partner.
class IPreBidRequest {
public:
    virtual ~IPreBidRequest() = default;
    /// Exactly one of the two is called, on the main thread, with the partner's payload.
    virtual void Load(std::function<void(std::any response)> onSuccess,
                      std::function<void(std::any error)> onFailure) = 0;
    virtual void DestroyFetchManager() = 0;
};

/// The header-bidding partner service.
class IPreBidPartner {
public:
    virtual ~IPreBidPartner() = default;
    virtual void Initialize(const std::string& appId) = 0;
    /// Tells the partner that the mediation service carries its bids.
    virtual void SetMediationNetworkInfo() = 0;
    virtual void SetTestMode(bool enabled) = 0;
    virtual void SetLogging(bool enabled) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::shared_ptr<IPreBidRequest> VideoRequest(int width, int height, const std::string& slotId) = 0;
    virtual std::shared_ptr<IPreBidRequest> InterstitialRequest(const std::string& slotId) = 0;
    virtual std::shared_ptr<IPreBidRequest> BannerRequest(int width, int height, const std::string& slotId) = 0;
};

/// The partner's ids.
struct Config {
    std::string AppId;
    std::string InterstitialSlotId;
    bool UseVideoInterstitial = false;
    std::string RewardedVideoSlotId;
    std::string BannerSlotId320x50;
    std::string BannerSlotId728x90;
};

/// Pre-bids every banner load, and the first interstitial and rewarded load, with the header-bidding partner. A
/// partner that has not started never blocks a load.
class PreBidConfig final : public Mediation::Config::ExternalPartnerConfig {
public:
    static constexpr std::string_view ResponseKey = "prebid_ad_response";
    static constexpr std::string_view ErrorKey = "prebid_ad_error";
    /// How often, a second apart, a banner waits for the partner to start.
    static constexpr int BannerWaits = 5;

    PreBidConfig(IPreBidPartner& partner, IMediationService& service, PreBid::Config ids, bool isTestModeOnDebugBuilds);

    void Init(Mediation::Config::LogLevelEnum logLevel) override;
    void RequestBanner(const std::string& bannerAdUnitId, Mediation::Config::BannerFormat overrideSize,
                       Done onDone) override;
    void RequestInterstitial(const std::string& interstitialAdId, Done onDone) override;
    void RequestRewardedVideo(const std::string& rewardedAdId, Done onDone) override;

    /// Whether a banner is waiting for the partner.
    bool IsBannerWaiting() const { return isBannerWaiting_; }

private:
    Platform::Task<> WaitThenRequestBanner(std::string unit, Mediation::Config::BannerFormat overrideSize, Done onDone);
    void ActuallyRequestBanner(const std::string& unit, Mediation::Config::BannerFormat overrideSize, Done onDone);
    void RequestFirstLoad(AdFormat format, const std::string& unit, const std::string& slotId, bool isVideo,
                          Done onDone);
    void LoadRequest(const std::shared_ptr<IPreBidRequest>& request, AdFormat format, const std::string& unit,
                     Done onDone);

    IPreBidPartner& partner_;
    IMediationService& service_;
    PreBid::Config ids_;
    bool isTestModeOnDebugBuilds_;
    std::shared_ptr<IPreBidRequest> bannerAdRequest_;
    bool isInterstitialFirstLoad_ = true;
    bool isRewardedFirstLoad_ = true;
    bool isBannerWaiting_ = false;
    Platform::TaskScope scope_;
};

} // namespace Ad::Mediation::PreBid

namespace Ad::Mediation::ConsentPartner {

/// A partner that only checks that its additional consent is known where consent applies.
class ConsentPartnerConfig final : public Mediation::Config::PostInitExternalPartnerConfig {
public:
    static constexpr int VendorId = 89;

    explicit ConsentPartnerConfig(IMediationService& service) : service_(service) {}
    void Init(const Mediation::Config::IAdConfig& config, Mediation::Config::LogLevelEnum logLevel) override;

private:
    IMediationService& service_;
};

} // namespace Ad::Mediation::ConsentPartner
