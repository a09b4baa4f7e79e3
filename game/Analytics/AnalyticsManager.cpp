/*
 * Turns the game's reports into events for its own logger, and passes milestones and advertisement
 * revenue on to the attribution and cloud analytics services. Initialize builds the logger at once
 * and spawns one task for each of the other two. Each receiver has its own test, a null check or a
 * flag, so one that is not up does not hold back the others. Game reports to the logger pass
 * CanTrack first, and most draw their parameters from one shared pool. Nothing is queued here:
 * what a receiver misses before it is up is not sent to it later.
 */
#include "game/Analytics/AnalyticsManager.h"

#include "game/UserData/UserDataHelper.h"
#include "libs/analytics/AttributionService.h"
#include "libs/analytics/CloudAnalyticsService.h"
#include "libs/analytics/EventLoggerBuilder.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/Waits.h"

#include <algorithm>

namespace Game {
namespace {

using namespace Platform;
using namespace Tamrin::Analytics;

// The game has one level, on one kind of board.
constexpr std::string_view LevelId = "1";
constexpr int LevelIndex = 1;
constexpr const char* LatticeType = "Normal";

constexpr const char* RevenueCurrency = "USD";
constexpr Seconds AdidPollPeriod{0.5};

// Must stay in ascending order, since StartGame uses a binary search. The constructor also relies
// on which entry comes last.
constexpr std::array GamesPlayedMilestones{10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100};
// Ascending as well, for the binary search in RewardedSeen.
constexpr std::array RewardedMilestones{10, 20, 30, 40, 50, 75, 100};

// In the order of their enumerations. The service knows Spanish as "sp".
constexpr std::array StatusNames{"won", "lost", "cancelled"};
constexpr std::array CurrencyNames{"SuggestedWord", "WordGauge", "Rewind"};
constexpr std::array ReasonNames{"UseStock", "UseRewarded", "WelcomePack"};
constexpr std::array LanguageCodes{"en", "fr", "de", "it", "pt", "sp"};

// Looks a value up by its number: Reason 2 gives "WelcomePack", and 3 throws, naming the
// parameter. A negative value turns into a huge unsigned index, so the one comparison catches both
// ends.
const char* NameOf(auto value, std::span<const char* const> names, const char* parameter)
{
    const auto index = static_cast<std::size_t>(value);
    if (index >= names.size())
        throw ArgumentOutOfRangeException(parameter);
    return names[index];
}

// The result is used in three places and must match in all of them: as the end of the setting's
// name, as the key of attributionEventsValue_ and as the cloud event's name. A count of 10 gives
// "ua_games_played_10".
std::string GamesPlayedMilestone(int count)
{
    return Format("ua_games_played_{0}", count);
}

std::string RewardedMilestone(int count)
{
    return Format("ua_rewarded_{0}", count);
}

NameValue AiLevelOf(int rating)
{
    return {"ai_level", static_cast<float>(rating)};
}

NameValue AiMode()
{
    return {"ai_mode", 0};
}

const std::string& Setting(std::string_view name)
{
    return Application::Current().Settings().GetString(name);
}

} // namespace

AnalyticsManager& AnalyticsManager::Instance()
{
    return Application::Current().Get<AnalyticsManager>();
}

AnalyticsManager::AnalyticsManager()
{
    // Keeps only milestones whose token is set. SendMilestone finds no entry for the rest and
    // leaves attribution out, instead of sending an empty token.
    const auto addToken = [this](const std::string& milestone) {
        if (const std::string& token = Setting("attribution.eventTokens." + milestone); !token.empty())
            attributionEventsValue_[milestone] = token;
    };

    // The last of the games' milestones is for cloud analytics alone.
    for (const int count : std::span(GamesPlayedMilestones).first(GamesPlayedMilestones.size() - 1))
        addToken(GamesPlayedMilestone(count));
    for (const int count : RewardedMilestones)
        addToken(RewardedMilestone(count));
}

void AnalyticsManager::Initialize()
{
    // The logger doubles as the mark that initialization has been done.
    if (eventLogger_)
        return;
    // Comes before the tasks, because StartAttribution uses the logger without a check. The
    // advertising id is normally still empty here and follows through SetAdid.
    eventLogger_ = EventLoggerBuilder::Build(Setting("analyticsApiKey"), true, UserDataHelper::UserId(), adid_);
    scope_.Spawn(StartCloudAnalytics());
    scope_.Spawn(StartAttribution());
}

Task<> AnalyticsManager::StartCloudAnalytics()
{
    const DependencyStatus status = co_await ICloudAnalyticsService::Instance().CheckAndFixDependencies();
    // Stays false until the check has finished, so milestones and revenue reported before that
    // skip cloud analytics.
    isCloudAnalyticsUsable_ = status == DependencyStatus::Available;
    if (!isCloudAnalyticsUsable_)
        Application::Current().Monitoring().LogMessage(
            Format("Could not resolve all cloud analytics dependencies: {0}", status), MonitoringSeverity::Warning);
}

Task<> AnalyticsManager::StartAttribution()
{
    // Does not wait for the advertising id: milestones and revenue go to attribution while the
    // loop below is still polling.
    isAttributionStarted_ = true;
    IAttributionService::Instance().Start({.AppToken = Setting("attribution.appToken"),
                                           .Environment = AttributionEnvironment::Production,
                                           .SuppressesLogging = true,
                                           .SendsInBackground = true,
                                           .BuffersEvents = true,
                                           .OpensDeferredDeepLinks = false});

    // Asks first and waits after, so an id that is there already costs no delay. There is no limit
    // on the tries: without an id the loop goes on every half second, and OnAdidKnown is not
    // raised.
    while ((adid_ = IAttributionService::Instance().Adid()).empty())
        co_await Delay(AdidPollPeriod);
    // The logger gets the id before the event is raised, so that whatever the handlers report
    // comes after it.
    eventLogger_->SetAdid(adid_);
    OnAdidKnown.Raise(adid_);
}

void AnalyticsManager::StartGame(int levelCount, int aiLevel)
{
    // Matches exact counts only: game 15 is a milestone and game 16 is not, and a count that was
    // jumped over is not made up for. This does not depend on CanTrack, since SendMilestone has
    // its own checks.
    if (std::ranges::binary_search(GamesPlayedMilestones, levelCount))
        SendMilestone(GamesPlayedMilestone(levelCount));
    if (CanTrack("game started"))
        eventLogger_->GameStarted(LevelId, LevelIndex, LatticeType,
                                  parameterListPool_.Get(AiLevelOf(aiLevel), AiMode()));
}

void AnalyticsManager::GameEnded(int playerScore, int opponentScore, Elo aiElo, EndGameStatus status)
{
    if (CanTrack("game ended"))
        eventLogger_->GameEnded(
            LevelId, LevelIndex, LatticeType, std::int64_t{playerScore} - opponentScore,
            parameterListPool_.Get(AiLevelOf(aiElo), AiMode(),
                                   NameValue("game_status", NameOf(status, StatusNames, "status"))));
}

void AnalyticsManager::UserPlay(int turn, Elo aiElo)
{
    if (CanTrack("user play"))
        SendMove("Play", turn, aiElo);
}

void AnalyticsManager::UserPass(int turn, Elo aiElo)
{
    if (CanTrack("user pass"))
        SendMove("Pass", turn, aiElo);
}

// The reason has two values: a vortex, or else "Pass_3_time". RackReset works the same way with
// its own pair.
void AnalyticsManager::BoardReset(bool isVortex, Elo aiElo, bool isPlayer)
{
    if (CanTrack("board reset"))
        SendReset("reset_board", isVortex ? "Vortex" : "Pass_3_time", aiElo, isPlayer);
}

void AnalyticsManager::RackReset(bool isResetBoard, Elo aiElo, bool isPlayer)
{
    if (CanTrack("rack reset"))
        SendReset("reset_deck", isResetBoard ? "Reset_board" : "Pass_2_time", aiElo, isPlayer);
}

// The names are looked up only once the logger exists, so a value outside its enumeration throws
// after Initialize but not before.
void AnalyticsManager::VirtualCurrency(Currency currency, Reason reason, int nb, int total, bool userAction)
{
    if (CanTrack("virtual currency"))
        eventLogger_->VirtualCurrency(NameOf(reason, ReasonNames, "reason"),
                                      NameOf(currency, CurrencyNames, "currency"), nb, total, userAction, LatticeType,
                                      LevelIndex);
}

// The strings are taken by value and moved into the parameters, which saves a copy.
void AnalyticsManager::RewardedShown(std::string adNetwork, std::string type, int amount)
{
    if (CanTrack("rewarded shown"))
        eventLogger_->CustomEvent("rewarded_video_shown", false,
                                  parameterListPool_.Get(NameValue("ad_network", std::move(adNetwork)),
                                                         NameValue("reward_type", std::move(type)),
                                                         NameValue("reward_amount", amount)));
}

// Goes to attribution and cloud analytics but not to the logger. Before Initialize both flags are
// false, so nothing is sent.
void AnalyticsManager::RewardedSeen(int rewardedCount)
{
    if (std::ranges::binary_search(RewardedMilestones, rewardedCount))
        SendMilestone(RewardedMilestone(rewardedCount));
}

void AnalyticsManager::InterstitialAdDisplayed(std::string_view adUnit, const AdInfo& ad)
{
    if (CanTrack("interstitial ad displayed"))
        eventLogger_->InterstitialDisplay(ad.Placement, ParametersOf(adUnit, ad));
}

void AnalyticsManager::RewardedAdDisplayed(std::string_view adUnit, const AdInfo& ad)
{
    if (CanTrack("rewarded ad displayed"))
        eventLogger_->RewardedDisplay(ad.Placement, ParametersOf(adUnit, ad));
}

// Passes on no placement, unlike the interstitial and rewarded reports.
void AnalyticsManager::BannerAdDisplayed(std::string_view adUnit, const AdInfo& ad)
{
    if (CanTrack("banner ad displayed"))
        eventLogger_->BannerDisplay(ParametersOf(adUnit, ad));
}

void AnalyticsManager::InterstitialOpportunityMissed(std::string_view placement)
{
    if (CanTrack("interstitial opportunity missed"))
        eventLogger_->InterstitialOpportunityMissed(placement);
}

void AnalyticsManager::RewardedOpportunityMissed(std::string_view placement)
{
    if (CanTrack("rewarded opportunity missed"))
        eventLogger_->RewardedOpportunityMissed(placement);
}

// Serves the three receivers one after the other, each under its own condition. Revenue is
// reported in US dollars throughout, so a caller with another currency must convert first.
void AnalyticsManager::AdRevenue(std::string_view adUnit, const AdInfo& ad)
{
    if (CanTrack("banner revenue"))
        eventLogger_->AdvertisementRevenueEvent(adUnit, ad.AdFormat, ad.Revenue, ad.RevenuePrecision, ad.Placement,
                                                ad.NetworkName, ad.NetworkPlacement, ad.CreativeId);

    if (isCloudAnalyticsUsable_) {
        // Built from its name alone and then filled through DoubleValue, so that the revenue goes
        // in as a double and not as a float, as the AI level does.
        NameValue value(AdImpression::Value);
        value.DoubleValue = ad.Revenue;
        const std::array parameters{NameValue(AdImpression::AdPlatform, "Mediation"),
                                    NameValue(AdImpression::AdSource, ad.NetworkName),
                                    NameValue(AdImpression::AdUnitName, std::string(adUnit)),
                                    NameValue(AdImpression::AdFormat, ad.AdFormat),
                                    std::move(value),
                                    NameValue(AdImpression::Currency, RevenueCurrency)};
        ICloudAnalyticsService::Instance().LogEvent(AdImpression::Event, parameters);
    }

    if (isAttributionStarted_)
        IAttributionService::Instance().TrackAdRevenue({.Source = std::string(AttributionAdRevenue::MediationSource),
                                                        .Revenue = ad.Revenue,
                                                        .Currency = RevenueCurrency,
                                                        .Network = ad.NetworkName,
                                                        .AdUnit = std::string(adUnit),
                                                        .Placement = ad.Placement});
}

void AnalyticsManager::SetLanguage(Pelko::Engine::Language pelkoLanguage)
{
    // Looked up before CanTrack, so an unknown language throws even when there is no logger yet.
    // The last known one, index 5, gives "sp".
    const char* code = NameOf(pelkoLanguage, LanguageCodes, "pelkoLanguage");
    if (CanTrack("language"))
        eventLogger_->SetGameLanguage(code);
}

void AnalyticsManager::SetInExperiment(std::string_view experiment)
{
    if (CanTrack("experiment"))
        eventLogger_->SetExperiment(experiment);
}

void AnalyticsManager::SetNoExperiment()
{
    if (CanTrack("experiment"))
        eventLogger_->SetNoExperiment();
}

// Reports the early call but does not throw, so callers must test the result before they touch
// eventLogger_.
bool AnalyticsManager::CanTrack(std::string_view what) const
{
    if (!eventLogger_)
        Application::Current().Monitoring().LogMessage(Format("Try to track {0} before Tessil initialized", what),
                                                       MonitoringSeverity::Error);
    return eventLogger_ != nullptr;
}

// The two services are independent. A milestone without a token, such as "ua_games_played_100",
// goes to cloud analytics alone.
void AnalyticsManager::SendMilestone(const std::string& name)
{
    if (const auto token = attributionEventsValue_.find(name);
        isAttributionStarted_ && token != attributionEventsValue_.end())
        IAttributionService::Instance().TrackEvent(token->second);
    if (isCloudAnalyticsUsable_)
        ICloudAnalyticsService::Instance().LogEvent(name);
}

// Uses eventLogger_ unchecked, as SendReset does: call either only after CanTrack has returned
// true.
void AnalyticsManager::SendMove(std::string_view moveStatus, int turn, Elo aiElo)
{
    eventLogger_->UserPlay(LevelId, LevelIndex, LatticeType, moveStatus, "",
                           parameterListPool_.Get(NameValue("turn", turn), AiLevelOf(aiElo), AiMode()));
}

void AnalyticsManager::SendReset(std::string_view name, const char* reason, Elo aiElo, bool isPlayer)
{
    eventLogger_->CustomEvent(name, isPlayer,
                              parameterListPool_.Get(AiLevelOf(aiElo), NameValue("lattice_type", LatticeType),
                                                     NameValue("reason", reason), AiMode()));
}

// Copies the ad unit and the network into strings of the parameters' own, so the view need not
// outlive the call.
AnalyticsManager::Parameters AnalyticsManager::ParametersOf(std::string_view adUnit, const AdInfo& ad)
{
    return parameterListPool_.Get(NameValue("ad_unit", std::string(adUnit)), NameValue("ad_network", ad.NetworkName));
}

} // namespace Game
