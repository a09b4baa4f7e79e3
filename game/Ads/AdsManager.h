#pragma once

#include "platform/core/Cancellation.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"

#include <memory>
#include <string>
#include <string_view>

namespace Ad::Mediation::Config {
class MediationConfig;
}

namespace Game {

/// Where the game asks for advertisements; the same names are analytics locations.
namespace AdPlacement {
inline constexpr std::string_view InGame = "InGame";
inline constexpr std::string_view Rewind = "Rewind";
inline constexpr std::string_view SuggestWord = "SuggestWord";
inline constexpr std::string_view WordGauge = "WordGauge";
inline constexpr std::string_view CancelDefeat = "CancelDefeat";
inline constexpr std::string_view CancelNewGame = "CancelNewGame";
inline constexpr std::string_view DoubleCups = "DoubleCups";
} // namespace AdPlacement

/// Decides when the game asks for advertisements and what it does with the answers: one bottom banner, shown only
/// where it covers nothing that matters, an interstitial at most every 180 s, and rewarded advertisements on request.
/// It starts advertising only once a game has ended before, or once the board has started one. Main thread only.
///
/// A process-wide object that outlives scene loads; there is none when advertising is off, so callers test
/// `Instance()` before use.
class AdsManager {
public:
    static constexpr double InterstitialCooldown = 180.0;
    static constexpr double MinInterstitialCooldownAfterRewarded = 60.0;

    /// The one that exists, or null.
    static AdsManager* Instance();

    /// Makes the application's one `AdsManager` over `mediationConfig`, and starts it.
    static AdsManager& Create(std::unique_ptr<Ad::Mediation::Config::MediationConfig> mediationConfig);

    explicit AdsManager(std::unique_ptr<Ad::Mediation::Config::MediationConfig> mediationConfig);
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;
    ~AdsManager();

    /// The start gate. The board sets it when a match is restored or a new one has started.
    bool IsReadyToInitialize = false;

    /// Lets the banner show from now on, where it may. Calling it again changes nothing.
    void ActivateBanner();

    /// Shows an interstitial if 180 s have passed since the last one and one is loaded. When none is loaded, it
    /// reports the missed opportunity at `placement` and returns false.
    bool ShowInterstitialAd(std::string_view placement);

    /// Shows a rewarded advertisement and ends once it has closed, with whether the reward was earned. With none
    /// ready, or when the display fails, it ends with false. Cancelling `token` ends the wait as cancelled.
    Platform::Task<bool> ShowRewardedAdAsync(std::string placement, Platform::CancellationToken token = {});

    /// Whether advertising has started and a rewarded advertisement is loaded.
    bool IsRewardedAdAvailable() const;

    /// Raised on the main thread whenever `IsRewardedAdAvailable` changes.
    Platform::Event<bool> OnRewardedAdAvailable;

    /// The network that paid the last reward, for `AnalyticsManager::RewardedShown`.
    const std::string& LastRewardReceivedNetwork() const { return lastRewardReceivedNetwork_; }

    /// Sends the player's ids again, with the advertising id that has just become known.
    void SetAdid(const std::string& adid);

    /// Opens the consent form again, where consent applies.
    void UpdateConsent();

    /// Whether the consent form applies to this player: what shows or hides the consent item of the options.
    bool IsConsentFormApplicable() const;

    /// Whether the banner switch is on and the banner has been activated.
    bool IsBannerVisible() const { return bannerAvailable_ && showBanner_; }
    bool CanBeBannerVisible() const { return showBanner_; }

private:
    std::unique_ptr<Ad::Mediation::Config::MediationConfig> mediationConfig_;
    std::string lastRewardReceivedNetwork_;
    bool showBanner_ = true;
    bool bannerAvailable_ = false;
    bool isInit_ = false;
};

} // namespace Game
