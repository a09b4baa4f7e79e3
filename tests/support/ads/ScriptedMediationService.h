/*
 * Stands in for the ad mediation service, turning calls into text lines and answering queries from
 * public fields. A test sets the fields, runs the code that uses the service, then searches the
 * recorded lines with Count or CallsOf. Nothing happens by itself: loading an ad does not make it
 * ready, and a consent form stays open until the test calls the stored callback.
 */
#pragma once

#include "libs/ads/MediationService.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Testing {

/// A mediation service that a test drives: it records each call as a line ("LoadRewarded rewarded"), answers from
/// its fields, and raises only the events that the test raises.
class ScriptedMediationService final : public Ad::Mediation::IMediationService {
public:
    using AdInfo = Ad::Mediation::AdInfo;
    using ErrorInfo = Ad::Mediation::ErrorInfo;

    // In call order. The user id and the extra parameters go to fields of their own and add no
    // line here.
    std::vector<std::string> Calls;
    // By ad unit, for interstitial and rewarded ads alike. A unit without an entry is not ready.
    std::map<std::string, bool, std::less<>> Ready;
    std::optional<Ad::Mediation::ConsentFlowUserGeography> Geography;
    std::optional<bool> AdditionalConsent;
    // Empty until a consent form is shown, and calling an empty std::function throws. A further
    // form replaces the callback of the one before.
    std::function<void(std::optional<std::string>)> PendingConsent;
    bool Tablet = false;
    std::string UserId;

    struct Parameter {
        Ad::Mediation::AdFormat Format;
        std::string AdUnit;
        std::string Key;
        std::string Value;
    };
    std::vector<Parameter> ExtraParameters;
    std::vector<Parameter> LocalExtraParameters; ///< The value is the payload's text.

    int Count(std::string_view call) const
    {
        // Compares whole lines, arguments included: "LoadRewarded" alone does not count
        // "LoadRewarded rewarded".
        return static_cast<int>(std::ranges::count_if(Calls, [call](const std::string& line) { return line == call; }));
    }

    /// The calls whose line begins with `prefix`.
    std::vector<std::string> CallsOf(std::string_view prefix) const
    {
        std::vector<std::string> found;
        // Copies the lines in call order, so the result stays as it is when more calls arrive. A
        // plain prefix also catches longer names: "Show" finds both "ShowBanner" and
        // "ShowRewarded" lines.
        std::ranges::copy_if(Calls, std::back_inserter(found),
                             [prefix](const std::string& line) { return line.starts_with(prefix); });
        return found;
    }

    void SetSdkKey(const std::string& key) override { Calls.push_back("SetSdkKey " + key); }
    void SetIsAgeRestrictedUser(bool value) override { Calls.push_back(Flag("SetIsAgeRestrictedUser", value)); }
    void SetDoNotSell(bool value) override { Calls.push_back(Flag("SetDoNotSell", value)); }
    void SetVerboseLogging(bool value) override { Calls.push_back(Flag("SetVerboseLogging", value)); }

    void Initialize(const std::vector<std::string>& adUnitIds) override
    {
        // Units "a" and "b" give "Initialize a b", and an empty list gives just "Initialize".
        std::string line = "Initialize";
        for (const std::string& unit : adUnitIds)
            line += " " + unit;
        Calls.push_back(line);
    }

    void SetTargetingKeywords(const std::vector<std::string>& keywords) override
    {
        // Keeps the number of keywords, not their text: three of them give "SetTargetingKeywords
        // 3".
        Calls.push_back("SetTargetingKeywords " + std::to_string(keywords.size()));
    }

    std::optional<Ad::Mediation::ConsentFlowUserGeography> ConsentGeography() const override { return Geography; }

    void ShowConsentFormForExistingUser(std::function<void(std::optional<std::string>)> done) override
    {
        Calls.push_back("ShowConsentForm");
        PendingConsent = std::move(done);
    }

    // The same answer for any argument. An empty optional means that no status is known.
    std::optional<bool> AdditionalConsentStatus(int) const override { return AdditionalConsent; }
    void SetUserId(const std::string& userId) override { UserId = userId; }
    bool IsTablet() const override { return Tablet; }

    void LoadInterstitial(const std::string& unit) override { Calls.push_back("LoadInterstitial " + unit); }
    void LoadRewarded(const std::string& unit) override { Calls.push_back("LoadRewarded " + unit); }
    bool IsInterstitialReady(const std::string& unit) const override { return IsReady(unit); }
    bool IsRewardedReady(const std::string& unit) const override { return IsReady(unit); }

    void ShowInterstitial(const std::string& unit, const std::string& placement, const std::string&) override
    {
        // The last argument is left out of the line. An empty placement still leaves the space
        // before it, which an exact Count has to include.
        Calls.push_back("ShowInterstitial " + unit + " " + placement);
    }

    void ShowRewarded(const std::string& unit, const std::string& placement, const std::string&) override
    {
        Calls.push_back("ShowRewarded " + unit + " " + placement);
    }

    void CreateBanner(const std::string& unit, Ad::Mediation::BannerPosition) override
    {
        Calls.push_back("CreateBanner " + unit);
    }

    void SetBannerWidth(const std::string& unit, float width) override
    {
        // The cast drops the fraction, so a width of 320.7 is recorded as 320.
        Calls.push_back("SetBannerWidth " + unit + " " + std::to_string(static_cast<int>(width)));
    }

    void ShowBanner(const std::string& unit) override { Calls.push_back("ShowBanner " + unit); }
    void HideBanner(const std::string& unit) override { Calls.push_back("HideBanner " + unit); }
    // This call and the three after it leave no trace, so a test cannot tell whether they were
    // made.
    void SetBannerBackgroundColor(const std::string&, Ad::Mediation::Color) override {}
    void UpdateBannerPosition(const std::string&, Ad::Mediation::BannerPosition) override {}
    void StartBannerAutoRefresh(const std::string&) override {}
    void StopBannerAutoRefresh(const std::string&) override {}

    void SetExtraParameter(Ad::Mediation::AdFormat format, const std::string& unit, const std::string& key,
                           const std::string& value) override
    {
        ExtraParameters.push_back({format, unit, key, value});
    }

    void SetLocalExtraParameter(Ad::Mediation::AdFormat format, const std::string& unit, const std::string& key,
                                std::any value) override
    {
        // The pointer form of any_cast gives null for another type instead of throwing. The type
        // must match exactly: a std::any made from a string literal holds a const char* and is
        // recorded as "?".
        const auto* text = std::any_cast<std::string>(&value);
        LocalExtraParameters.push_back({format, unit, key, text ? *text : "?"});
    }

    void ShowCreativeDebugger() override { Calls.push_back("ShowCreativeDebugger"); }
    void ShowMediationDebugger() override { Calls.push_back("ShowMediationDebugger"); }

    // Builds the ad details for an event that the test raises, with zero revenue unless given.
    static AdInfo Info(std::string network = "Network", double revenue = 0)
    {
        return {.AdFormat = "TEST", .Revenue = revenue, .NetworkName = std::move(network)};
    }

private:
    static std::string Flag(const std::string& name, bool value) { return name + (value ? " true" : " false"); }

    bool IsReady(const std::string& unit) const
    {
        // Uses find because operator[] would insert a missing unit and is not available on a const
        // map.
        const auto found = Ready.find(unit);
        return found != Ready.end() && found->second;
    }
};

} // namespace Testing
