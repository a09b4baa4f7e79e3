#pragma once

#include "game/Ads/LocalAdView.h"
#include "libs/ads/MediationService.h"

#include <QPointer>

#include <set>

namespace Game {

/// The advertisement provider of the desktop: it shows the game's own tips in the game's look, and asks for nothing
/// over the network. The banner is a quiet line at the bottom; an interstitial closes at once; a rewarded card pays
/// after a five-second countdown, and may be left before without its reward. Where the setting says that consent
/// applies, it asks for it once, before it starts. It reports no revenue.
///
/// Its cards lie on the stage above every scene. Its events come on the main thread: a rewarded card's reward in the
/// frame in which the card turns to paid, a card's close as it is answered, and the others a frame after their cause.
class LocalMediationService final : public Ad::Mediation::IMediationService {
public:
    static constexpr std::string_view NetworkName = "Pelko";
    static constexpr int TipCount = 12;

    explicit LocalMediationService(bool consentApplies);
    ~LocalMediationService() override;

    void SetSdkKey(const std::string&) override {}
    void SetIsAgeRestrictedUser(bool) override {}
    void SetDoNotSell(bool) override {}
    void SetVerboseLogging(bool) override {}
    void Initialize(const std::vector<std::string>& adUnitIds) override;
    void SetTargetingKeywords(const std::vector<std::string>&) override {}
    std::optional<Ad::Mediation::ConsentFlowUserGeography> ConsentGeography() const override;
    void ShowConsentFormForExistingUser(std::function<void(std::optional<std::string> error)> done) override;
    std::optional<bool> AdditionalConsentStatus(int vendorId) const override;
    void SetUserId(const std::string&) override {}
    bool IsTablet() const override { return false; }

    void LoadInterstitial(const std::string& adUnit) override;
    void LoadRewarded(const std::string& adUnit) override;
    bool IsInterstitialReady(const std::string& adUnit) const override;
    bool IsRewardedReady(const std::string& adUnit) const override;
    void ShowInterstitial(const std::string& adUnit, const std::string& placement,
                          const std::string& customData) override;
    void ShowRewarded(const std::string& adUnit, const std::string& placement, const std::string& customData) override;

    void CreateBanner(const std::string& adUnit, Ad::Mediation::BannerPosition position) override;
    void SetBannerWidth(const std::string&, float) override {}
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void SetBannerBackgroundColor(const std::string&, Ad::Mediation::Color) override {}
    void UpdateBannerPosition(const std::string& adUnit, Ad::Mediation::BannerPosition position) override;
    void StartBannerAutoRefresh(const std::string&) override {}
    void StopBannerAutoRefresh(const std::string&) override {}

    void SetExtraParameter(Ad::Mediation::AdFormat, const std::string&, const std::string&, const std::string&) override
    {}
    void SetLocalExtraParameter(Ad::Mediation::AdFormat, const std::string&, const std::string&, std::any) override {}

    void ShowCreativeDebugger() override;
    void ShowMediationDebugger() override;

    /// What is on screen, for tests and pictures.
    LocalAdView* Banner() const { return banner_; }
    LocalAdView* Card() const { return card_; }

private:
    struct Unit {
        bool IsLoading = false;
        bool IsReady = false;
    };

    Ad::Mediation::AdInfo InfoOf(const std::string& adUnit, std::string_view format,
                                 const std::string& placement = {}) const;
    bool Serves(const std::string& adUnit) const { return units_.contains(adUnit); }
    void Load(std::map<std::string, Unit>& units, const std::string& adUnit, bool isRewarded);
    Platform::Task<> LoadLater(std::string adUnit, bool isRewarded);
    Platform::Task<> Later(std::function<void()> action);
    LocalAdView* ShowCard(std::string_view address);
    void AskConsent(std::function<void()> then);
    int NextTip();

    bool consentApplies_;
    bool isInitialized_ = false;
    std::set<std::string> units_;
    std::map<std::string, Unit> interstitials_;
    std::map<std::string, Unit> rewardeds_;
    std::string bannerUnit_;
    QPointer<LocalAdView> banner_;
    QPointer<LocalAdView> card_;
    int nextTip_ = 0;
    Platform::TaskScope scope_;
};

} // namespace Game
