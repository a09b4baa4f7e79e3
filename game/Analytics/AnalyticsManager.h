#pragma once

#include "engine/Model/Language.h"
#include "engine/Model/Values.h"
#include "game/Analytics/AdInfo.h"
#include "libs/analytics/IEventLogger.h"
#include "libs/analytics/ParameterListPool.h"
#include "platform/core/Event.h"
#include "platform/core/TaskScope.h"

#include <map>
#include <memory>

namespace Game {

/// Everything that the game reports goes through here: to its own analytics client and, for milestones and revenue,
/// to the attribution and cloud analytics services. Main thread only.
///
/// A report before `Initialize` is dropped, and the monitoring service is told.
class AnalyticsManager {
public:
    using Elo = Pelko::Engine::Elo;

    enum class EndGameStatus { Won = 0, Lost = 1, Cancelled = 2 };
    enum class Currency { SuggestedWord = 0, WordGauge = 1, Rewind = 2 };
    enum class Reason { UseStock = 0, UseRewarded = 1, WelcomePack = 2 };

    static AnalyticsManager& Instance();
    AnalyticsManager();

    /// Starts the three receivers. Later calls do nothing.
    void Initialize();

    /// The advertising id; empty until the attribution service knows it.
    const std::string& Adid() const { return adid_; }

    /// Raised once, when it does.
    Platform::Event<const std::string&> OnAdidKnown;

    /// `levelCount` is the number of games started, this one included.
    void StartGame(int levelCount, int aiLevel);
    void GameEnded(int playerScore, int opponentScore, Elo aiElo, EndGameStatus status);
    void UserPlay(int turn, Elo aiElo);
    void UserPass(int turn, Elo aiElo);
    void BoardReset(bool isVortex, Elo aiElo, bool isPlayer);
    void RackReset(bool isResetBoard, Elo aiElo, bool isPlayer);
    void VirtualCurrency(Currency currency, Reason reason, int nb, int total, bool userAction);

    void RewardedShown(std::string adNetwork, std::string type, int amount);
    void RewardedSeen(int rewardedCount);
    void InterstitialAdDisplayed(std::string_view adUnit, const AdInfo& ad);
    void RewardedAdDisplayed(std::string_view adUnit, const AdInfo& ad);
    void BannerAdDisplayed(std::string_view adUnit, const AdInfo& ad);
    void InterstitialOpportunityMissed(std::string_view placement);
    void RewardedOpportunityMissed(std::string_view placement);
    void AdRevenue(std::string_view adUnit, const AdInfo& ad);

    void SetLanguage(Pelko::Engine::Language pelkoLanguage);
    void SetInExperiment(std::string_view experiment);
    void SetNoExperiment();

private:
    using Parameters = Tamrin::Analytics::ParameterListPool::Lease;

    Platform::Task<> StartCloudAnalytics();
    Platform::Task<> StartAttribution();

    /// Whether the own client exists. If not, it reports that `what` came too early.
    bool CanTrack(std::string_view what) const;
    void SendMilestone(const std::string& name);
    void SendMove(std::string_view moveStatus, int turn, Elo aiElo);
    void SendReset(std::string_view name, const char* reason, Elo aiElo, bool isPlayer);
    Parameters ParametersOf(std::string_view adUnit, const AdInfo& ad);

    std::string adid_;

    /// The attribution service's token for each milestone that has one.
    std::map<std::string, std::string> attributionEventsValue_;
    bool isCloudAnalyticsUsable_ = false;
    bool isAttributionStarted_ = false;
    std::shared_ptr<Tamrin::Analytics::IEventLogger> eventLogger_;
    Tamrin::Analytics::ParameterListPool parameterListPool_;
    Platform::TaskScope scope_;
};

} // namespace Game
