/*
 * Drives banner, interstitial and rewarded advertisements through the mediation config. The
 * service's callbacks are posted to the main thread, where they set flags, report to analytics and
 * spawn reloads; a reward already reported on that thread is handled at once. The constructor
 * spawns two coroutines: one waits for the start gate and initializes the service, the other
 * compares the wanted banner state with the current one each frame. `ShowRewardedAdAsync` connects
 * to the callbacks only through the `rewarded...` flags and `onRewardPaid_`, so it follows one
 * advertisement at a time.
 */
#include "game/Ads/AdsManager.h"

#include "game/Analytics/AnalyticsManager.h"
#include "game/Navigation/Managers/NavigationManager.h"
#include "game/UserData/UserDataHelper.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/Waits.h"

namespace Game {

using namespace Platform;
using ServiceAdInfo = Ad::Mediation::AdInfo;
using Ad::Mediation::ErrorInfo;
using Tamrin::Performance::Devices::DeviceCapability;

namespace {

constexpr Seconds StartDelay{1};
constexpr Seconds ReloadAfterDisplay{1};
constexpr Seconds RewardedCloseDelay{0.5};
constexpr int MaximumBackOffExponent = 6;

// Copies the service's record into the analytics type. Both are called `AdInfo`, hence the alias
// `ServiceAdInfo` above.
AdInfo ForAnalytics(const ServiceAdInfo& info)
{
    return {.AdFormat = info.AdFormat,
            .Revenue = info.Revenue,
            .RevenuePrecision = info.RevenuePrecision,
            .Placement = info.Placement,
            .NetworkName = info.NetworkName,
            .NetworkPlacement = info.NetworkPlacement,
            .CreativeId = info.CreativeIdentifier};
}

double SecondsSince(UtcTime time)
{
    return std::chrono::duration<double>(UtcNow() - time).count();
}

} // namespace

AdsManager* AdsManager::Instance()
{
    return Application::Current().Find<AdsManager>();
}

AdsManager& AdsManager::Create(std::unique_ptr<MediationConfig> mediationConfig)
{
    // With a manager already there, the config passed in is dropped and the existing one stays in
    // use.
    if (AdsManager* existing = Instance())
        return *existing;
    return Application::Current().Add(std::make_unique<AdsManager>(std::move(mediationConfig)));
}

AdsManager::AdsManager(std::unique_ptr<MediationConfig> mediationConfig) : mediationConfig_(std::move(mediationConfig))
{
    // The callbacks come before `Initialize` is spawned, because the first loads hang on
    // `OnSdkInitialized`.
    RegisterCallbacks();
    adidKnown_ = AnalyticsManager::Instance().OnAdidKnown.Subscribe([this](const std::string& adid) { SetAdid(adid); });
    // A player who has ended a game before passes the gate at once; for others it stays shut until
    // it is set from outside.
    IsReadyToInitialize = UserStatisticsHelper::GetRealGameEnded() > 0;
    scope_.Spawn(Initialize());
    scope_.Spawn(BannerLoop());
}

AdsManager::~AdsManager()
{
    // First, since the callbacks use this object: a call under way on the service's thread ends here.
    sdkCallbacks_.clear();
    adCallbacks_.clear();
    errorCallbacks_.clear();
    *self_ = nullptr;
    isInit_ = false;
}

void AdsManager::OnMainThread(std::function<void(AdsManager&)> action)
{
    // The weak pointer alone is not enough: the destructor sets the pointer inside to null while
    // `self_` itself still exists, so both are tested.
    Frames().Post([self = std::weak_ptr(self_), action = std::move(action)] {
        if (const auto alive = self.lock(); alive && *alive)
            action(**alive);
    });
}

void AdsManager::RegisterCallbacks()
{
    Ad::Mediation::IMediationService& service = mediationConfig_->Service();
    // Handlers are plain function pointers and so cannot capture `this`; they get the manager that
    // `OnMainThread` has found alive. The unit and the info are copied into the posted action,
    // since it runs after the service's call has returned.
    const auto onAd = [this](auto& event, void (*handler)(AdsManager&, const std::string&, const ServiceAdInfo&)) {
        adCallbacks_.push_back(event.Subscribe([this, handler](const std::string& unit, const ServiceAdInfo& info) {
            OnMainThread([handler, unit, info](AdsManager& self) { handler(self, unit, info); });
        }));
    };
    const auto onError = [this](auto& event, void (*handler)(AdsManager&, const std::string&, const ErrorInfo&)) {
        errorCallbacks_.push_back(event.Subscribe([this, handler](const std::string& unit, const ErrorInfo& error) {
            OnMainThread([handler, unit, error](AdsManager& self) { handler(self, unit, error); });
        }));
    };

    sdkCallbacks_.push_back(service.OnSdkInitialized.Subscribe([this] {
        // The first load of each format. Later loads of interstitials and rewarded advertisements
        // come from `Reload` and `CloseRewarded`.
        OnMainThread([](AdsManager& self) {
            MediationConfig& mediation = *self.mediationConfig_;
            mediation.LoadBanner(Ad::Mediation::BannerPosition::BottomCenter,
                                 Ad::Mediation::Config::BannerFormat::None);
            mediation.LoadInterstitial();
            mediation.LoadRewarded();
        });
    }));

    onAd(service.OnBannerRevenuePaid, [](AdsManager&, const std::string& unit, const ServiceAdInfo& info) {
        AnalyticsManager::Instance().AdRevenue(unit, ForAnalytics(info));
    });
    onAd(service.OnBannerLoaded, [](AdsManager& self, const std::string& unit, const ServiceAdInfo& info) {
        // A show that came before the banner existed is sent again.
        if (!std::exchange(self.isBannerCreated_, true) && self.bannerVisible_)
            self.mediationConfig_->ShowBanner();
        AnalyticsManager::Instance().BannerAdDisplayed(unit, ForAnalytics(info));
    });

    onError(service.OnRewardedLoadFailed, [](AdsManager& self, const std::string&, const ErrorInfo&) {
        // The counter is read before it grows, so the first failure waits 1 s, the next 2 s, then
        // 4 s. A successful load sets it back to zero.
        self.scope_.Spawn(self.Reload(Format::Rewarded, BackOff(self.rewardedRetryAttempt_++)));
        self.UpdateRewardedAvailability();
    });
    onAd(service.OnRewardedLoaded, [](AdsManager& self, const std::string&, const ServiceAdInfo&) {
        self.rewardedRetryAttempt_ = 0;
        self.UpdateRewardedAvailability();
    });
    onAd(service.OnRewardedDisplayed, [](AdsManager& self, const std::string& unit, const ServiceAdInfo& info) {
        AnalyticsManager::Instance().RewardedAdDisplayed(unit, ForAnalytics(info));
        self.UpdateRewardedAvailability();
    });
    onError(service.OnRewardedDisplayFailed, [](AdsManager& self, const std::string&, const ErrorInfo& error) {
        Log::Warning("Rewarded ad failed to display: {0}", error.Message);
        // This flag ends the wait in `ShowRewardedAdAsync`. `rewardedClosed_` stays false, which
        // is how that method tells a failed display from a closed advertisement.
        self.rewardedFailed_ = true;
        self.scope_.Spawn(self.Reload(Format::Rewarded, ReloadAfterDisplay));
        self.UpdateRewardedAvailability();
    });
    onAd(service.OnRewardedHidden,
         [](AdsManager& self, const std::string&, const ServiceAdInfo&) { self.scope_.Spawn(self.CloseRewarded()); });
    // A reward is taken at once on the main thread, in the frame that may show it as earned, so that what it pays
    // for is stored before that frame is drawn.
    adCallbacks_.push_back(service.OnRewardReceived.Subscribe([this](const std::string&, const ServiceAdInfo& info) {
        // Only the main thread may touch the reward state, so a report from another thread is
        // posted like the other callbacks.
        if (std::this_thread::get_id() == mainThread_)
            ReceiveReward(info);
        else
            OnMainThread([info](AdsManager& self) { self.ReceiveReward(info); });
    }));
    onAd(service.OnRewardedRevenuePaid, [](AdsManager&, const std::string& unit, const ServiceAdInfo& info) {
        AnalyticsManager::Instance().AdRevenue(unit, ForAnalytics(info));
    });

    onError(service.OnInterstitialLoadFailed, [](AdsManager& self, const std::string&, const ErrorInfo&) {
        self.scope_.Spawn(self.Reload(Format::Interstitial, BackOff(self.interstitialRetryAttempt_++)));
    });
    onAd(service.OnInterstitialLoaded,
         [](AdsManager& self, const std::string&, const ServiceAdInfo&) { self.interstitialRetryAttempt_ = 0; });
    onAd(service.OnInterstitialDisplayed, [](AdsManager& self, const std::string& unit, const ServiceAdInfo& info) {
        // The cooldown starts when the advertisement is displayed and not when it is requested, so
        // a failed display does not use it up.
        self.lastTimeInterstitialDisplayed_ = UtcNow();
        AnalyticsManager::Instance().InterstitialAdDisplayed(unit, ForAnalytics(info));
    });
    onError(service.OnInterstitialDisplayFailed, [](AdsManager& self, const std::string&, const ErrorInfo&) {
        self.scope_.Spawn(self.Reload(Format::Interstitial, ReloadAfterDisplay));
    });
    onAd(service.OnInterstitialHidden, [](AdsManager& self, const std::string&, const ServiceAdInfo&) {
        self.scope_.Spawn(self.Reload(Format::Interstitial, ReloadAfterDisplay));
    });
    onAd(service.OnInterstitialRevenuePaid, [](AdsManager&, const std::string& unit, const ServiceAdInfo& info) {
        AnalyticsManager::Instance().AdRevenue(unit, ForAnalytics(info));
    });
}

Task<> AdsManager::Initialize()
{
    const Seconds start = Frames().Now(TimeKind::Unscaled);
    // Both conditions must hold: the gate is open and a second of unscaled time, less the
    // tolerance, has passed since the start. Opening the gate later than that adds no further
    // delay.
    co_await WaitUntil([this, start] {
        return IsReadyToInitialize && Frames().Now(TimeKind::Unscaled) - start >= StartDelay - TimeTolerance;
    });
    const DeviceCapability::Category category = co_await DeviceCapability::GetDeviceCategory();
    // The ids are set before the service is initialized. An advertising id that becomes known
    // later is sent through `SetAdid`.
    mediationConfig_->SetIds({UserDataHelper::UserId(), AnalyticsManager::Instance().Adid()});
    mediationConfig_->InitializeAds(category);
    // Says that initialization has been requested, not that an advertisement is loaded; showing
    // one also asks the config whether it is ready.
    isInit_ = true;
}

// The banner.

bool AdsManager::IsBannerWanted() const
{
    if (!showBanner_)
        return false;
    // Between scenes there is no navigation, and nothing for the banner to sit under.
    NavigationManager* navigation = NavigationManager::Instance();
    if (!navigation)
        return false;
    // A popup hides the banner whatever view lies under it.
    if (navigation->PopupManager().CurrentState().HasValue())
        return false;
    const auto view = navigation->ViewManager().ViewState();
    // With no current view there is no screen to exclude, so the banner may show.
    if (!view.HasValue())
        return true;
    const ViewEntityId current = view.Current->Id();
    return current != ViewEntityId::Leaderboard && current != ViewEntityId::Trophy;
}

Task<> AdsManager::BannerLoop()
{
    for (;;) {
        // Runs after the late update, so the popup and view states are those that the frame's
        // updates have left.
        co_await Yield(FramePoint::AfterLateUpdate);
        if (!bannerAvailable_ || !isInit_)
            continue;
        const bool wanted = IsBannerWanted();
        // The service is called only on a change. `bannerVisible_` holds the last request, which
        // the banner's first load reads to repeat a show that came too early.
        if (wanted == bannerVisible_)
            continue;
        bannerVisible_ = wanted;
        if (wanted)
            mediationConfig_->ShowBanner();
        else
            mediationConfig_->HideBanner();
    }
}

// Interstitials.

bool AdsManager::ShowInterstitialAd(std::string_view placement)
{
    // A refusal for the cooldown returns before analytics, so it does not count as a missed
    // opportunity.
    if (lastTimeInterstitialDisplayed_ && SecondsSince(*lastTimeInterstitialDisplayed_) < InterstitialCooldown)
        return false;
    if (isInit_ && mediationConfig_->IsInterstitialReady()) {
        mediationConfig_->ShowInterstitial(std::string(placement));
        return true;
    }
    AnalyticsManager::Instance().InterstitialOpportunityMissed(placement);
    return false;
}

// Rewarded advertisements.

Task<bool> AdsManager::ShowRewardedAdAsync(std::string placement, CancellationToken token, std::function<void()> onPaid)
{
    if (!IsRewardedAdAvailable()) {
        Log::Warning("Rewarded ad not ready");
        co_return false;
    }
    // The flags are cleared and the callback stored before `ShowRewarded`, because a reward can be
    // reported on this thread without passing through the posted queue. Clearing them afterwards
    // could lose it.
    rewardedPaid_ = false;
    rewardedClosed_ = false;
    rewardedFailed_ = false;
    onRewardPaid_ = std::move(onPaid);
    // However the wait ends, nothing is paid to a caller that has stopped waiting.
    const ScopeExit forget([this] { onRewardPaid_ = nullptr; });
    mediationConfig_->ShowRewarded(placement);
    // A reward alone does not end the wait; the caller goes on only after the advertisement has
    // closed or failed to display.
    co_await WaitUntil([this] { return rewardedClosed_ || rewardedFailed_; }, std::move(token));
    if (!rewardedClosed_)
        co_return false; // It never showed.

    const UtcTime now = UtcNow();
    // Leaves at least 60 s before the next interstitial. With the last one 150 s ago, only 30 s
    // would remain, so the stamp moves to 120 s ago and 60 of the 180 s are left. With the last
    // one 100 s ago, 80 s remain and the stamp stands.
    if (!lastTimeInterstitialDisplayed_ ||
        SecondsSince(*lastTimeInterstitialDisplayed_) > InterstitialCooldown - MinInterstitialCooldownAfterRewarded)
        lastTimeInterstitialDisplayed_ = now - std::chrono::duration_cast<UtcTime::duration>(Seconds(
                                                   InterstitialCooldown - MinInterstitialCooldownAfterRewarded));
    // Counts each advertisement that closed, whether or not it earned the reward.
    AnalyticsManager::Instance().RewardedSeen(UserDataHelper::NewRewardedSeen());
    co_return rewardedPaid_;
}

Task<> AdsManager::CloseRewarded()
{
    // The caller reads `rewardedPaid_` only after `rewardedClosed_` is set, so a reward that
    // arrives within this half second of hiding still counts.
    co_await Delay(RewardedCloseDelay);
    rewardedClosed_ = true;
    // The next load starts a second after hiding, once the waiting caller has had half a second to
    // go on.
    co_await Delay(RewardedCloseDelay);
    mediationConfig_->LoadRewarded();
}

void AdsManager::ReceiveReward(const ServiceAdInfo& info)
{
    lastRewardReceivedNetwork_ = info.NetworkName;
    // One reward an advertisement, however often the service reports it.
    if (std::exchange(rewardedPaid_, true))
        return;
    // The callback is taken out of the member before it runs, so nothing it sets off can call it a
    // second time.
    if (const std::function<void()> paid = std::exchange(onRewardPaid_, nullptr)) {
        // An exception is logged and goes no further into the code that reported the reward.
        // `rewardedPaid_` is already true, so `ShowRewardedAdAsync` still reports the reward as
        // earned.
        try {
            paid();
        } catch (const std::exception& error) {
            Log::Exception(InvalidOperationException(std::string("What a reward pays for failed: ") + error.what()));
        }
    }
}

bool AdsManager::IsRewardedAdAvailable() const
{
    return isInit_ && mediationConfig_->IsRewardedReady();
}

void AdsManager::UpdateRewardedAvailability()
{
    const bool available = IsRewardedAdAvailable();
    if (available == rewardedAdAvailable_)
        return;
    // Stored before the event is raised, so a handler that leads back here finds no change and
    // raises nothing twice.
    rewardedAdAvailable_ = available;
    OnRewardedAdAvailable.Raise(available);
}

// Reloading.

Seconds AdsManager::BackOff(int attempt)
{
    // Doubles from 1 s: attempt 3 waits 8 s, attempt 6 and all later ones 64 s. The cap also keeps
    // the shift within an `int` however long the failures last.
    return Seconds(1 << std::min(attempt, MaximumBackOffExponent));
}

Task<> AdsManager::Reload(Format format, Seconds delay)
{
    co_await Delay(delay);
    if (format == Format::Interstitial)
        mediationConfig_->LoadInterstitial();
    else
        mediationConfig_->LoadRewarded();
}

// Ids and consent.

void AdsManager::SetAdid(const std::string& adid)
{
    // The ids are set as a pair, so the user id goes along again.
    mediationConfig_->SetIds({UserDataHelper::UserId(), adid});
}

void AdsManager::UpdateConsent()
{
    mediationConfig_->UpdateConsent();
}

bool AdsManager::IsConsentFormApplicable() const
{
    // An answer that is not there counts as no.
    return mediationConfig_->IsConsentFormApplicable().value_or(false);
}

} // namespace Game
