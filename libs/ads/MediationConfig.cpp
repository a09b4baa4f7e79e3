/*
 * Sets up the mediation service from the settings and passes loading, showing and consent requests
 * on to it. InitializeAds comes first: it subscribes to the service's start event, configures the
 * service and starts it with the ad units this device may use. When the event comes, the partners
 * are initialised on the frame loop. Load requests go through the external partner if there is
 * one, which gets the actual load as a callback. Callbacks that may run late check a shared self
 * pointer, which the destructor clears.
 */
#include "libs/ads/MediationConfig.h"

#include "platform/core/Application.h"
#include "platform/core/Encoding.h"
#include "platform/core/Guid.h"
#include "platform/core/Log.h"

#include <openssl/evp.h>

#include <array>

namespace Ad::Mediation::Config {

using namespace Platform;

namespace {

// Gives 64 hexadecimal digits for any input, as the digest has 32 bytes.
std::string Sha256Hex(std::string_view text)
{
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
    return ToHex(ByteView(digest.data(), size));
}

// Counts 100 ns ticks, the unit in which UpdateConsent compares its times.
std::int64_t UtcTicks()
{
    using Tick = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Tick>(UtcNow().time_since_epoch()).count();
}

CeilingDataOptimizationDelegate::Context CeilingContext(IMediationService& service)
{
    Application& application = Application::Current();
    return {service,
            application.Files(),
            application.Clock(),
            application.Pool(),
            application.Frames(),
            application.PersistentDataFolder()};
}

} // namespace

// Stores the parts and builds the ceiling delegate, but subscribes to nothing; that waits for
// InitializeAds.
MediationConfig::MediationConfig(
    IMediationService& service, MediationSettings settings,
    std::shared_ptr<ExternalPartnerConfig> externalPartnerConfig,
    std::vector<std::shared_ptr<PostInitExternalPartnerConfig>> postInitExternalPartnerConfigs)
    : service_(service),
      settings_(std::move(settings)),
      externalPartnerConfig_(std::move(externalPartnerConfig)),
      postInitExternalPartnerConfigs_(std::move(postInitExternalPartnerConfigs)),
      ceilingDataOptimizationDelegate_(CeilingContext(service))
{}

MediationConfig::~MediationConfig()
{
    *self_ = nullptr;
    // Comes after the self pointer has been cleared, so a callback already posted to the frame
    // loop finds null and does nothing.
    sdkInitialized_.Reset();
    ceilingDataOptimizationDelegate_.Stop();
}

std::optional<bool> MediationConfig::IsConsentFormApplicable() const
{
    // Always holds a value here: any geography other than Gdpr, an undetermined one included,
    // gives false.
    return service_.ConsentGeography() == ConsentFlowUserGeography::Gdpr;
}

void MediationConfig::InitializeAds(Category deviceCategory, const std::vector<std::string>& keywords)
{
    deviceCategoryTarget_ = deviceCategory;
    // Subscribed before Initialize is called, so that the start event cannot be missed. The
    // handler just posts to the frame loop, whatever thread raises the event, and the weak self
    // pointer is checked when the posted work runs.
    sdkInitialized_ = service_.OnSdkInitialized.Subscribe([self = std::weak_ptr(self_)] {
        Frames().Post([self] {
            if (const auto alive = self.lock(); alive && *alive)
                (*alive)->OnSdkInitialized();
        });
    });
    // Also before Initialize, because the delegate loads its stored table on the same event.
    ceilingDataOptimizationDelegate_.Start();

    const bool isVerbose = settings_.LogLevel == LogLevelEnum::DEBUG;
    if (isVerbose)
        Log::Error("Verbose logging is switched on in the advertising settings, but the mediation wrapper itself "
                   "has no verbose logging");
    // The key, the privacy flags and the log setting are handed over before Initialize, so they
    // are in place when the service starts.
    service_.SetSdkKey(settings_.SdkKey);
    service_.SetIsAgeRestrictedUser(settings_.AgeRestricted);
    service_.SetDoNotSell(settings_.DoNotSell);
    service_.SetVerboseLogging(isVerbose);

    std::vector<std::string> units;
    // A unit left empty in the settings is not in use and must not reach the service.
    const auto add = [&units](const std::string& unit) {
        if (!unit.empty())
            units.push_back(unit);
    };
    // A NoBanner device registers the interstitial and rewarded units, and an excluded one
    // registers none. The service is initialised in either case, so the start event and the
    // partners do not depend on the category.
    if (!IsNoBanner() && !IsExcluded())
        add(BannerAdUnit());
    if (!IsExcluded()) {
        add(InterstitialAdUnit());
        add(RewardedAdUnit());
    }
    service_.Initialize(units);
    service_.SetTargetingKeywords(keywords);
}

void MediationConfig::OnSdkInitialized()
{
    if (externalPartnerConfig_)
        externalPartnerConfig_->Init(settings_.LogLevel);
    // Runs from the last partner to the first: of three, the third is initialised first. Whoever
    // builds the list must add them with that in mind.
    for (auto partner = postInitExternalPartnerConfigs_.rbegin(); partner != postInitExternalPartnerConfigs_.rend();
         ++partner)
        (*partner)->Init(*this, settings_.LogLevel);
}

// Joins the hashes of both ids, so the plain ids are not passed on. The separator stays when one
// is missing, which shows which half is present: a user id alone gives 64 digits and the
// separator, an adid alone the separator and 64 digits. With neither the result is empty.
std::string MediationConfig::CustomUserId(const std::string& userId, const std::string& adid)
{
    if (userId.empty() && adid.empty())
        return {};
    std::string id;
    if (!userId.empty())
        id += Sha256Hex(userId);
    id += CustomDataSeparator;
    if (!adid.empty())
        id += Sha256Hex(adid);
    return id;
}

void MediationConfig::SetIds(const std::pair<std::string, std::string>& ids)
{
    service_.SetUserId(CustomUserId(ids.first, ids.second));
}

// Loading.

void MediationConfig::LoadInterstitial()
{
    const std::string& unit = InterstitialAdUnit();
    if (IsExcluded() || unit.empty())
        return;
    // The unit is captured by value, because the partner may call this after the method has
    // returned. For the same reason the self pointer is tested before service_ is used.
    auto load = [this, unit, self = std::weak_ptr(self_)] {
        if (const auto alive = self.lock(); alive && *alive)
            service_.LoadInterstitial(unit);
    };
    // With a partner, the load waits until the partner calls it back; without one it runs at once.
    if (externalPartnerConfig_)
        externalPartnerConfig_->RequestInterstitial(unit, std::move(load));
    else
        load();
}

void MediationConfig::LoadRewarded()
{
    const std::string& unit = RewardedAdUnit();
    if (IsExcluded() || unit.empty())
        return;
    // Follows the same pattern as LoadInterstitial: a copied unit and a check that this object
    // still exists.
    auto load = [this, unit, self = std::weak_ptr(self_)] {
        if (const auto alive = self.lock(); alive && *alive)
            service_.LoadRewarded(unit);
    };
    if (externalPartnerConfig_)
        externalPartnerConfig_->RequestRewardedVideo(unit, std::move(load));
    else
        load();
}

void MediationConfig::LoadBanner(BannerPosition position, BannerFormat overrideSize)
{
    const std::string& unit = BannerAdUnit();
    // Banners have one condition more than the other formats, as a NoBanner device still gets
    // interstitial and rewarded ads.
    if (IsNoBanner() || IsExcluded() || unit.empty())
        return;
    if (!externalPartnerConfig_) {
        LoadBannerNow(unit, position, overrideSize);
        return;
    }
    // The requested size goes to the partner as well as into the callback, so both work with the
    // same format.
    externalPartnerConfig_->RequestBanner(unit, overrideSize,
                                          [this, unit, position, overrideSize, self = std::weak_ptr(self_)] {
                                              if (const auto alive = self.lock(); alive && *alive)
                                                  LoadBannerNow(unit, position, overrideSize);
                                          });
}

void MediationConfig::LoadBannerNow(const std::string& unit, BannerPosition position, BannerFormat overrideSize)
{
    // The banner has to exist before its width can be set. With None no width is set at all.
    service_.CreateBanner(unit, position);
    switch (overrideSize) {
    case BannerFormat::Format320X50: service_.SetBannerWidth(unit, 320); break;
    case BannerFormat::Format728X90: service_.SetBannerWidth(unit, 768); break;
    case BannerFormat::None: break;
    default: throw ArgumentOutOfRangeException("overrideSize");
    }
}

// Showing.

std::string MediationConfig::GenerateHash()
{
    // A new GUID for each display, so that two displays of one unit can be told apart.
    return Guid::New().ToString();
}

std::string MediationConfig::ShowInterstitial(const std::string& placement)
{
    // The short form fills in the configured unit and a fresh hash; the longer overload takes both
    // from the caller.
    return ShowInterstitial(InterstitialAdUnit(), placement, GenerateHash());
}

std::string MediationConfig::ShowInterstitial(const std::string& adUnit, const std::string& placement,
                                              const std::string& hash)
{
    // The same hash goes to the service and back to the caller, who can use it to recognise this
    // display later.
    service_.ShowInterstitial(adUnit, placement, hash);
    return hash;
}

std::string MediationConfig::ShowRewarded(const std::string& placement)
{
    return ShowRewarded(RewardedAdUnit(), placement, GenerateHash());
}

std::string MediationConfig::ShowRewarded(const std::string& adUnit, const std::string& placement,
                                          const std::string& hash)
{
    service_.ShowRewarded(adUnit, placement, hash);
    return hash;
}

bool MediationConfig::IsInterstitialReady(const std::string& adUnit) const
{
    // An empty unit counts as not ready, and the service is not asked about it.
    return !adUnit.empty() && service_.IsInterstitialReady(adUnit);
}

bool MediationConfig::IsRewardedReady(const std::string& adUnit) const
{
    return !adUnit.empty() && service_.IsRewardedReady(adUnit);
}

void MediationConfig::ShowBanner(const std::string& adUnit)
{
    service_.ShowBanner(adUnit);
}

void MediationConfig::HideBanner(const std::string& adUnit)
{
    service_.HideBanner(adUnit);
}

void MediationConfig::SetBannerBackgroundColor(const std::string& adUnit, Color color)
{
    service_.SetBannerBackgroundColor(adUnit, color);
}

void MediationConfig::UpdateBannerPosition(const std::string& adUnit, BannerPosition position)
{
    service_.UpdateBannerPosition(adUnit, position);
}

void MediationConfig::StartBannerAutoRefresh(const std::string& adUnit)
{
    service_.StartBannerAutoRefresh(adUnit);
}

void MediationConfig::StopBannerAutoRefresh(const std::string& adUnit)
{
    service_.StopBannerAutoRefresh(adUnit);
}

// Consent.

void MediationConfig::UpdateConsent()
{
    // Comparing the optional with true stops both false and an absent value.
    if (IsConsentFormApplicable() != true) {
        Log::Warning("Cannot update consent for this user because he is not in a GDPR country");
        return;
    }
    const std::int64_t now = UtcTicks();
    // While a request is unanswered, further calls within the timeout are ignored, so the form is
    // not requested twice. Once the timeout has passed, a new request is allowed even if the first
    // never got an answer.
    if (updateConsentLastRequest_ && now - *updateConsentLastRequest_ < UpdateConsentTimeout)
        return;
    // Set before the call, so that the callback's reset is not overwritten if the service answers
    // at once.
    updateConsentLastRequest_ = now;
    service_.ShowConsentFormForExistingUser([self = std::weak_ptr(self_)](std::optional<std::string> error) {
        const auto alive = self.lock();
        if (!alive || !*alive)
            return;
        (*alive)->updateConsentLastRequest_.reset();
        // The mark has been cleared by now, with or without an error, so the user can try again
        // without waiting for the timeout.
        if (error)
            Log::Exception(std::runtime_error("Cmp Error " + *error));
    });
}

void MediationConfig::ShowCreativeReport()
{
    service_.ShowCreativeDebugger();
}

void MediationConfig::ShowSdkReport()
{
    service_.ShowMediationDebugger();
}

} // namespace Ad::Mediation::Config
