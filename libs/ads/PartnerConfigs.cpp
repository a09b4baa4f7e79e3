/*
 * Fetches a pre-bid from the partner before the mediation service loads an ad unit, and attaches
 * the partner's answer to that unit as a local extra parameter. The banner, interstitial and
 * rewarded paths each check the partner's state and the configured ids, then meet in
 * `LoadRequest`, which stores the payload and calls `onDone` so that the load can go ahead. A path
 * that skips the pre-bid calls `onDone` straight away. Only banners wait for a partner that has
 * not started yet. The consent check at the end is separate: it reads what the mediation service
 * knows and logs a problem without stopping anything.
 */
#include "libs/ads/PartnerConfigs.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Waits.h"

namespace Ad::Mediation::PreBid {

using namespace Platform;
using Mediation::Config::BannerFormat;
using Mediation::Config::LogLevelEnum;

namespace {

#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

constexpr std::string_view NotInitialized = "Pre-bid partner not initialized";

} // namespace

PreBidConfig::PreBidConfig(IPreBidPartner& partner, IMediationService& service, PreBid::Config ids,
                           bool isTestModeOnDebugBuilds)
    : partner_(partner), service_(service), ids_(std::move(ids)), isTestModeOnDebugBuilds_(isTestModeOnDebugBuilds)
{}

void PreBidConfig::Init(LogLevelEnum logLevel)
{
    // Without an app id the partner is never started from here, and the request methods then fall
    // through to a plain load.
    if (ids_.AppId.empty())
        return;
    partner_.Initialize(ids_.AppId);
    partner_.SetMediationNetworkInfo();
    partner_.SetTestMode(IsDebugBuild && isTestModeOnDebugBuilds_);
    // Only DEBUG and NONE are accepted; another level throws after the partner has already been
    // initialized.
    switch (logLevel) {
    case LogLevelEnum::DEBUG: partner_.SetLogging(true); break;
    case LogLevelEnum::NONE: partner_.SetLogging(false); break;
    default: throw ArgumentOutOfRangeException("logLevel");
    }
}

void PreBidConfig::RequestInterstitial(const std::string& interstitialAdId, Done onDone)
{
    // This return comes before the first-load flag is touched, so a later load can still get the
    // one pre-bid once the partner has started.
    if (!partner_.IsInitialized()) {
        onDone();
        Log::Warning(NotInitialized);
        return;
    }
    // `std::exchange` yields the old value: true on the first call, which goes on, and false on
    // later ones, which load without a pre-bid.
    if (!std::exchange(isInterstitialFirstLoad_, false)) {
        onDone();
        return;
    }
    RequestFirstLoad(AdFormat::Interstitial, interstitialAdId, ids_.InterstitialSlotId, ids_.UseVideoInterstitial,
                     std::move(onDone));
}

void PreBidConfig::RequestRewardedVideo(const std::string& rewardedAdId, Done onDone)
{
    if (!partner_.IsInitialized()) {
        onDone();
        Log::Warning(NotInitialized);
        return;
    }
    if (!std::exchange(isRewardedFirstLoad_, false)) {
        onDone();
        return;
    }
    RequestFirstLoad(AdFormat::Rewarded, rewardedAdId, ids_.RewardedVideoSlotId, true, std::move(onDone));
}

void PreBidConfig::RequestFirstLoad(AdFormat format, const std::string& unit, const std::string& slotId, bool isVideo,
                                    Done onDone)
{
    if (ids_.AppId.empty() || slotId.empty()) {
        onDone();
        return;
    }
    LoadRequest(isVideo ? partner_.VideoRequest(320, 480, slotId) : partner_.InterstitialRequest(slotId), format, unit,
                std::move(onDone));
}

void PreBidConfig::LoadRequest(const std::shared_ptr<IPreBidRequest>& request, AdFormat format, const std::string& unit,
                               Done onDone)
{
    // The two callbacks share the one `onDone`, which only the first of them may call.
    auto done = std::make_shared<Done>(std::move(onDone));
    // The stored function is emptied before it is called, so a repeated or nested call finds
    // nothing to run.
    const auto finish = [done] {
        if (*done)
            std::exchange(*done, nullptr)();
    };
    request->Load(
        [this, format, unit, finish](std::any response) {
            // The payload must be set before `finish`, because `onDone` starts the load that is to
            // use it.
            service_.SetLocalExtraParameter(format, unit, std::string(ResponseKey), std::move(response));
            finish();
        },
        [this, format, unit, finish](std::any error) {
            // A failed pre-bid is passed on too, and the unit still loads.
            service_.SetLocalExtraParameter(format, unit, std::string(ErrorKey), std::move(error));
            finish();
        });
}

void PreBidConfig::RequestBanner(const std::string& bannerAdUnitId, BannerFormat overrideSize, Done onDone)
{
    if (partner_.IsInitialized()) {
        ActuallyRequestBanner(bannerAdUnitId, overrideSize, std::move(onDone));
        return;
    }
    Log::Warning("Pre-bid partner not initialized, waiting a little bit");
    isBannerWaiting_ = true;
    scope_.Spawn(WaitThenRequestBanner(bannerAdUnitId, overrideSize, std::move(onDone)));
}

// Takes the unit by value, since the coroutine outlives the caller's reference. It polls for at
// most five seconds, and `ActuallyRequestBanner` checks the partner again, so a timeout ends in a
// plain load.
Task<> PreBidConfig::WaitThenRequestBanner(std::string unit, BannerFormat overrideSize, Done onDone)
{
    for (int waits = 0; !partner_.IsInitialized() && waits < BannerWaits; ++waits)
        co_await Delay(Seconds(1), TimeKind::Unscaled);
    ActuallyRequestBanner(unit, overrideSize, std::move(onDone));
    co_await Delay(Seconds(1), TimeKind::Unscaled);
    isBannerWaiting_ = false;
}

void PreBidConfig::ActuallyRequestBanner(const std::string& unit, BannerFormat overrideSize, Done onDone)
{
    if (!partner_.IsInitialized()) {
        onDone();
        Log::Warning(NotInitialized);
        return;
    }
    // An explicit size wins over the device: a tablet asks for 728x90 only when the override is
    // None. If that slot id is empty, the 320x50 slot is used instead.
    const bool wantsLeaderboardSize =
        overrideSize == BannerFormat::Format728X90 || (overrideSize == BannerFormat::None && service_.IsTablet());
    const bool isLarge = wantsLeaderboardSize && !ids_.BannerSlotId728x90.empty();
    const std::string& slot = isLarge ? ids_.BannerSlotId728x90 : ids_.BannerSlotId320x50;
    if (ids_.AppId.empty() || slot.empty()) {
        onDone();
        return;
    }
    // The previous banner request is kept in the member so that its fetch manager can be destroyed
    // before a new request replaces it.
    if (bannerAdRequest_)
        bannerAdRequest_->DestroyFetchManager();
    bannerAdRequest_ = isLarge ? partner_.BannerRequest(728, 90, slot) : partner_.BannerRequest(320, 50, slot);
    LoadRequest(bannerAdRequest_, AdFormat::Banner, unit, std::move(onDone));
}

} // namespace Ad::Mediation::PreBid

namespace Ad::Mediation::ConsentPartner {

void ConsentPartnerConfig::Init(const Mediation::Config::IAdConfig& config, Mediation::Config::LogLevelEnum)
{
    const std::optional<bool> applies = config.IsConsentFormApplicable();
    // An empty optional is not equal to false, so an unknown answer carries on to the check below.
    if (applies == false)
        return;
    // Either status, granted or not, counts as known.
    if (service_.AdditionalConsentStatus(VendorId).has_value())
        return;
    // `applies` is tested for holding a value; a held false has already returned, so here it means
    // that consent applies.
    Platform::Log::Exception(std::runtime_error(applies ? "ConsentPartner is missing from AC String. GDPR applies."
                                                        : "ConsentPartner is missing from AC String. Cannot "
                                                          "determine if GDPR applies."));
}

} // namespace Ad::Mediation::ConsentPartner
