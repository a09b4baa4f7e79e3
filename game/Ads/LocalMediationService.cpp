/*
 * Plays the part of a mediation service without a network: it keeps a loading and a ready flag per
 * ad unit and answers requests with events. Initialize fixes the set of units served, and a load
 * of any other unit fails. A load sets the ready flag after a yield, a show spends it and puts a
 * card on the stage, and the player's answer raises the hidden event. The current card and the
 * banner are held by QPointer, so each reads as null once its view is destroyed. Events that
 * answer a call go through Later or LoadLater, so the caller has returned before its handlers run.
 */
#include "game/Ads/LocalMediationService.h"

#include "game/UserData/StoredKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Waits.h"
#include "platform/scene/Stage.h"

namespace Game {

using namespace Platform;
using namespace Ad::Mediation;

namespace {

/// Above the scene and its popups.
constexpr double BannerLayer = 900;
constexpr double CardLayer = 1000;

} // namespace

// The first tip is drawn at random; from there NextTip goes round in order.
LocalMediationService::LocalMediationService(bool consentApplies)
    : consentApplies_(consentApplies), nextTip_(static_cast<int>(SharedRandom().Next(TipCount)))
{}

LocalMediationService::~LocalMediationService() = default;

// Takes the action by value, so that it lives in the coroutine across the yield, after the
// caller's own copy is gone.
Task<> LocalMediationService::Later(std::function<void()> action)
{
    co_await Yield();
    action();
}

void LocalMediationService::Initialize(const std::vector<std::string>& adUnitIds)
{
    units_ = {adUnitIds.begin(), adUnitIds.end()};
    const auto start = [this] {
        isInitialized_ = true;
        OnSdkInitialized.Raise();
    };
    // A stored refusal counts as an answer too, since the key is tested and not its value. When
    // the card is shown, initialization waits for the player's answer.
    if (consentApplies_ && !Prefs().HasKey(StoredKeys::LocalAdsConsent))
        AskConsent(start);
    else
        scope_.Spawn(Later(start));
}

// Has no answer until initialization is done, which may include the consent card.
std::optional<ConsentFlowUserGeography> LocalMediationService::ConsentGeography() const
{
    if (!isInitialized_)
        return std::nullopt;
    return consentApplies_ ? ConsentFlowUserGeography::Gdpr : ConsentFlowUserGeography::Other;
}

// Three results: nothing stored gives nullopt, 1 gives true and 0 gives false. The one stored
// answer stands for every vendor.
std::optional<bool> LocalMediationService::AdditionalConsentStatus(int /*vendorId*/) const
{
    if (!Prefs().HasKey(StoredKeys::LocalAdsConsent))
        return std::nullopt;
    return Prefs().GetInt(StoredKeys::LocalAdsConsent) == 1;
}

// With a card on screen, `done` gets its error at once, inside this call. Otherwise it runs after
// the answer, and nullopt then means that the form was shown, not that consent was given.
void LocalMediationService::ShowConsentFormForExistingUser(std::function<void(std::optional<std::string>)> done)
{
    if (card_) {
        done("Another card is on screen");
        return;
    }
    AskConsent([done = std::move(done)] { done(std::nullopt); });
}

void LocalMediationService::AskConsent(std::function<void()> then)
{
    LocalAdView* card = ShowCard("AdConsent");
    card->WhenAnswered([then = std::move(then)](bool accepted) {
        // Stored before `then` runs, so that whatever it starts can already read the answer
        // through AdditionalConsentStatus.
        Prefs().SetInt(StoredKeys::LocalAdsConsent, accepted ? 1 : 0);
        then();
    });
}

// Reads nextTip_ without advancing it, so the creative is the tip that the next NextTip call will
// hand out.
AdInfo LocalMediationService::InfoOf(const std::string& adUnit, std::string_view format,
                                     const std::string& placement) const
{
    return {.AdUnitIdentifier = adUnit,
            .AdFormat = std::string(format),
            .Revenue = 0,
            .RevenuePrecision = "undefined",
            .Placement = placement,
            .NetworkName = std::string(NetworkName),
            .NetworkPlacement = adUnit,
            .CreativeIdentifier = "tip-" + std::to_string(nextTip_)};
}

// Returns the current tip and moves on, wrapping at the end: with 12 tips, 11 is followed by 0.
int LocalMediationService::NextTip()
{
    const int tip = nextTip_;
    nextTip_ = (nextTip_ + 1) % TipCount;
    return tip;
}

// Interstitials and rewarded cards.

void LocalMediationService::Load(std::map<std::string, Unit>& units, const std::string& adUnit, bool isRewarded)
{
    Unit& unit = units[adUnit];
    // A repeated load raises no event of its own; the event of the first load serves for both.
    if (unit.IsLoading || unit.IsReady)
        return;
    unit.IsLoading = true;
    scope_.Spawn(LoadLater(adUnit, isRewarded));
}

// The ad unit is a copy, because the caller's string may be gone when the coroutine resumes.
Task<> LocalMediationService::LoadLater(std::string adUnit, bool isRewarded)
{
    co_await Yield();
    Unit& unit = (isRewarded ? rewardeds_ : interstitials_)[adUnit];
    // Cleared before either event, so that a handler of the failure can ask for a new load at
    // once; Load would otherwise ignore it.
    unit.IsLoading = false;
    if (!Serves(adUnit)) {
        const ErrorInfo error{.Code = 204, .Message = "No such ad unit"};
        (isRewarded ? OnRewardedLoadFailed : OnInterstitialLoadFailed).Raise(adUnit, error);
        co_return;
    }
    unit.IsReady = true;
    if (isRewarded)
        OnRewardedLoaded.Raise(adUnit, InfoOf(adUnit, "REWARDED"));
    else
        OnInterstitialLoaded.Raise(adUnit, InfoOf(adUnit, "INTER"));
}

void LocalMediationService::LoadInterstitial(const std::string& adUnit)
{
    Load(interstitials_, adUnit, false);
}

void LocalMediationService::LoadRewarded(const std::string& adUnit)
{
    Load(rewardeds_, adUnit, true);
}

// Uses find, so that merely asking about a unit adds no entry for it.
bool LocalMediationService::IsInterstitialReady(const std::string& adUnit) const
{
    const auto unit = interstitials_.find(adUnit);
    return unit != interstitials_.end() && unit->second.IsReady;
}

bool LocalMediationService::IsRewardedReady(const std::string& adUnit) const
{
    const auto unit = rewardeds_.find(adUnit);
    return unit != rewardeds_.end() && unit->second.IsReady;
}

// Takes a tip for whichever card it shows, the consent card included, and records it in card_,
// which blocks further shows until the card is gone.
LocalAdView* LocalMediationService::ShowCard(std::string_view address)
{
    Stage& stage = Stage::Instance();
    auto* card = qobject_cast<LocalAdView*>(stage.Instantiate(address, &stage.Root(), {{"tipIndex", NextTip()}}));
    if (!card)
        throw InvalidOperationException(std::string(address) + " is no advertisement card");
    card->setZ(CardLayer);
    card_ = card;
    return card;
}

void LocalMediationService::ShowInterstitial(const std::string& adUnit, const std::string& placement,
                                             const std::string& /*customData*/)
{
    // A refusal leaves the ready flag as it is, so a unit turned down because of another card can
    // still be shown later.
    if (!IsInterstitialReady(adUnit) || card_) {
        scope_.Spawn(Later([this, adUnit] {
            OnInterstitialDisplayFailed.Raise(adUnit, {.Code = -1, .Message = "No interstitial is ready"});
        }));
        return;
    }
    interstitials_[adUnit].IsReady = false;
    // Made before ShowCard takes its tip, so that both agree: with nextTip_ at 3 the info says
    // "tip-3" and the card shows tip 3.
    const AdInfo info = InfoOf(adUnit, "INTER", placement);
    ShowCard("AdInterstitial")->WhenAnswered([this, adUnit, info](bool) { OnInterstitialHidden.Raise(adUnit, info); });
    scope_.Spawn(Later([this, adUnit, info] { OnInterstitialDisplayed.Raise(adUnit, info); }));
}

void LocalMediationService::ShowRewarded(const std::string& adUnit, const std::string& placement,
                                         const std::string& /*customData*/)
{
    if (!IsRewardedReady(adUnit) || card_) {
        scope_.Spawn(Later([this, adUnit] {
            OnRewardedDisplayFailed.Raise(adUnit, {.Code = -1, .Message = "No rewarded advertisement is ready"});
        }));
        return;
    }
    rewardeds_[adUnit].IsReady = false;
    const AdInfo info = InfoOf(adUnit, "REWARDED", placement);
    LocalAdView* card = ShowCard("AdRewarded");
    card->StartCountdown([this, adUnit, info] { OnRewardReceived.Raise(adUnit, info); });
    // Closing and the reward are independent: a card left with two seconds to go raises the hidden
    // event alone.
    card->WhenAnswered([this, adUnit, info](bool) { OnRewardedHidden.Raise(adUnit, info); });
    scope_.Spawn(Later([this, adUnit, info] { OnRewardedDisplayed.Raise(adUnit, info); }));
}

// The banner.

void LocalMediationService::CreateBanner(const std::string& adUnit, BannerPosition position)
{
    // Ignored without an event for a unit that is not served, which before Initialize is every
    // unit, or while a banner exists.
    if (!Serves(adUnit) || banner_)
        return;
    Stage& stage = Stage::Instance();
    banner_ = qobject_cast<LocalAdView*>(stage.Instantiate("AdBanner", &stage.Root(), {{"tipIndex", NextTip()}}));
    if (!banner_)
        throw InvalidOperationException("AdBanner is no advertisement banner");
    // Must be set before UpdateBannerPosition, which ignores units other than this one.
    bannerUnit_ = adUnit;
    banner_->setZ(BannerLayer);
    banner_->setVisible(false);
    UpdateBannerPosition(adUnit, position);
    scope_.Spawn(Later([this, adUnit] { OnBannerLoaded.Raise(adUnit, InfoOf(adUnit, "BANNER")); }));
}

void LocalMediationService::ShowBanner(const std::string& adUnit)
{
    // Only a hidden banner can be shown: show, show, hide, show uses two tips, not three.
    if (!banner_ || adUnit != bannerUnit_ || banner_->isVisible())
        return;
    // Each showing is a new tip, and a new display.
    banner_->SetTipIndex(NextTip());
    banner_->setVisible(true);
    scope_.Spawn(Later([this, adUnit] { OnBannerLoaded.Raise(adUnit, InfoOf(adUnit, "BANNER")); }));
}

void LocalMediationService::HideBanner(const std::string& adUnit)
{
    if (banner_ && adUnit == bannerUnit_)
        banner_->setVisible(false);
}

void LocalMediationService::UpdateBannerPosition(const std::string& adUnit, BannerPosition position)
{
    if (banner_ && adUnit == bannerUnit_)
        banner_->setProperty("atTop", position == BannerPosition::TopCenter);
}

void LocalMediationService::ShowCreativeDebugger()
{
    Log::Info("The local advertisements have no creative debugger");
}

void LocalMediationService::ShowMediationDebugger()
{
    Log::Info("The local advertisements have no mediation debugger; ad units: {0}", units_.size());
}

} // namespace Game
