#pragma once

#include "libs/ads/MediationConfig.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/core/TaskScope.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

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
/// outside popups and the leaderboard and trophy screens, an interstitial at most every 180 s, and rewarded
/// advertisements on request. It starts advertising once a game has ended before, or once the board has started
/// one, and reloads every format after use or failure with a growing back-off. Main thread only; the service's
/// callbacks come over to it.
///
/// A process-wide object that outlives scene loads. There is none when advertising is off, so callers test
/// `Instance()` before use.
class AdsManager {
public:
    using MediationConfig = Ad::Mediation::Config::MediationConfig;

    static constexpr double InterstitialCooldown = 180.0;
    static constexpr double MinInterstitialCooldownAfterRewarded = 60.0;

    /// The one that exists, or null.
    static AdsManager* Instance();

    /// Makes the application's one `AdsManager` over `mediationConfig`, and starts it.
    static AdsManager& Create(std::unique_ptr<MediationConfig> mediationConfig);

    explicit AdsManager(std::unique_ptr<MediationConfig> mediationConfig);
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;
    ~AdsManager();

    /// The start gate. The board sets it when a match is restored or a new one has started.
    bool IsReadyToInitialize = false;

    /// Lets the banner show from now on, where it may. Calling it again changes nothing.
    void ActivateBanner() { bannerAvailable_ = true; }

    /// Shows an interstitial if 180 s have passed since the last one and one is loaded. When none is loaded, it
    /// reports the missed opportunity at `placement` and returns false.
    bool ShowInterstitialAd(std::string_view placement);

    /// Shows a rewarded advertisement and ends once it has closed, with whether the reward was earned. With none
    /// ready, or when the display fails, it ends with false. Cancelling `token` ends the wait as cancelled.
    ///
    /// `onPaid` is called once, on the main thread, as the service reports the reward: what the reward pays for is
    /// stored there, in the frame in which the advertisement can first show it as earned, and not when it closes. It
    /// is not called once this task has ended.
    Platform::Task<bool> ShowRewardedAdAsync(std::string placement, Platform::CancellationToken token = {},
                                             std::function<void()> onPaid = {});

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

    /// Opens the mediation service's own debugging screen.
    void ShowAdReport() { mediationConfig_->ShowSdkReport(); }

    /// Whether the banner switch is on and the banner has been activated.
    bool IsBannerVisible() const { return bannerAvailable_ && showBanner_; }
    bool CanBeBannerVisible() const { return showBanner_; }

    /// Whether advertising has started.
    bool IsInitialized() const { return isInit_; }

    MediationConfig& Mediation() { return *mediationConfig_; }

private:
    enum class Format { Interstitial, Rewarded };

    void RegisterCallbacks();

    /// Runs `action` on the main thread while this object lives.
    void OnMainThread(std::function<void(AdsManager&)> action);

    Platform::Task<> Initialize();
    Platform::Task<> BannerLoop();
    bool IsBannerWanted() const;
    Platform::Task<> Reload(Format format, Platform::Seconds delay);
    Platform::Task<> CloseRewarded();
    void UpdateRewardedAvailability();
    void ReceiveReward(const Ad::Mediation::AdInfo& info);
    static Platform::Seconds BackOff(int attempt);

    std::unique_ptr<MediationConfig> mediationConfig_;
    std::string lastRewardReceivedNetwork_;
    bool showBanner_ = true;
    bool bannerAvailable_ = false;
    bool bannerVisible_ = false;
    bool isBannerCreated_ = false;
    bool isInit_ = false;
    bool rewardedPaid_ = false;
    bool rewardedClosed_ = false;
    bool rewardedFailed_ = false;
    bool rewardedAdAvailable_ = false;
    /// What the advertisement on screen pays for, while its caller waits.
    std::function<void()> onRewardPaid_;
    std::thread::id mainThread_ = std::this_thread::get_id();
    int rewardedRetryAttempt_ = 0;
    int interstitialRetryAttempt_ = 0;
    std::optional<Platform::UtcTime> lastTimeInterstitialDisplayed_;

    /// Posted callbacks hold it weakly, so none runs once this object has gone.
    std::shared_ptr<AdsManager*> self_ = std::make_shared<AdsManager*>(this);
    std::vector<Ad::Mediation::ServiceEvent<>::Subscription> sdkCallbacks_;
    std::vector<Ad::Mediation::ServiceEvent<std::string, Ad::Mediation::AdInfo>::Subscription> adCallbacks_;
    std::vector<Ad::Mediation::ServiceEvent<std::string, Ad::Mediation::ErrorInfo>::Subscription> errorCallbacks_;
    Platform::Subscription adidKnown_;
    Platform::TaskScope scope_;
};

} // namespace Game
