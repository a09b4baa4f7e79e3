#pragma once

#include "libs/ads/ServiceEvent.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Ad::Mediation {

/// What the service tells of an advertisement with its display and revenue callbacks.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    double Revenue = 0; ///< In US dollars; negative when the service does not know it.
    std::string RevenuePrecision;
    std::string Placement;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string CreativeIdentifier;
};

struct ErrorInfo {
    int Code = 0;
    std::string Message;
};

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class BannerPosition { TopCenter, BottomCenter };

/// Where the service places the user, for the consent flow.
enum class ConsentFlowUserGeography { Unknown, Gdpr, Other };

/// A colour as 0xRRGGBB.
using Color = std::uint32_t;

/// The ad-mediation service, as the game's wrapper uses it. A real one lies behind it on a phone; the desktop has a
/// local one. Calls come from the main thread; the events may come on any thread.
class IMediationService {
public:
    virtual ~IMediationService() = default;

    // Before `Initialize`.
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetIsAgeRestrictedUser(bool isAgeRestricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;

    /// Starts the service for these units; `OnSdkInitialized` follows.
    virtual void Initialize(const std::vector<std::string>& adUnitIds) = 0;
    virtual void SetTargetingKeywords(const std::vector<std::string>& keywords) = 0;

    /// Absent until the service has started.
    virtual std::optional<ConsentFlowUserGeography> ConsentGeography() const = 0;

    /// Shows the consent form to a user who has seen it before; `done` gets an error text, or none.
    virtual void ShowConsentFormForExistingUser(std::function<void(std::optional<std::string> error)> done) = 0;

    /// The additional-consent status of a vendor, if the service knows it.
    virtual std::optional<bool> AdditionalConsentStatus(int vendorId) const = 0;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual bool IsTablet() const = 0;

    virtual void LoadInterstitial(const std::string& adUnit) = 0;
    virtual void LoadRewarded(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
    virtual bool IsRewardedReady(const std::string& adUnit) const = 0;
    virtual void ShowInterstitial(const std::string& adUnit, const std::string& placement,
                                  const std::string& customData) = 0;
    virtual void ShowRewarded(const std::string& adUnit, const std::string& placement,
                              const std::string& customData) = 0;

    /// Loads and refreshes the banner by itself; it stays hidden until `ShowBanner`.
    virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual void SetBannerWidth(const std::string& adUnit, float width) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, Color color) = 0;
    virtual void UpdateBannerPosition(const std::string& adUnit, BannerPosition position) = 0;
    virtual void StartBannerAutoRefresh(const std::string& adUnit) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnit) = 0;

    /// Parameters sent to the networks with each request of the unit.
    virtual void SetExtraParameter(AdFormat format, const std::string& adUnit, const std::string& key,
                                   const std::string& value) = 0;
    /// Objects handed to the unit's adapters.
    virtual void SetLocalExtraParameter(AdFormat format, const std::string& adUnit, const std::string& key,
                                        std::any value) = 0;

    virtual void ShowCreativeDebugger() = 0;
    virtual void ShowMediationDebugger() = 0;

    ServiceEvent<> OnSdkInitialized;

    ServiceEvent<std::string, AdInfo> OnBannerLoaded;
    ServiceEvent<std::string, AdInfo> OnBannerRevenuePaid;

    ServiceEvent<std::string, ErrorInfo> OnInterstitialLoadFailed;
    ServiceEvent<std::string, AdInfo> OnInterstitialLoaded;
    ServiceEvent<std::string, AdInfo> OnInterstitialDisplayed;
    ServiceEvent<std::string, ErrorInfo> OnInterstitialDisplayFailed;
    ServiceEvent<std::string, AdInfo> OnInterstitialHidden;
    ServiceEvent<std::string, AdInfo> OnInterstitialRevenuePaid;

    ServiceEvent<std::string, ErrorInfo> OnRewardedLoadFailed;
    ServiceEvent<std::string, AdInfo> OnRewardedLoaded;
    ServiceEvent<std::string, AdInfo> OnRewardedDisplayed;
    ServiceEvent<std::string, ErrorInfo> OnRewardedDisplayFailed;
    ServiceEvent<std::string, AdInfo> OnRewardedHidden;
    ServiceEvent<std::string, AdInfo> OnRewardReceived;
    ServiceEvent<std::string, AdInfo> OnRewardedRevenuePaid;
};

} // namespace Ad::Mediation
