#pragma once

#include "game/Leaderboard/LeaderboardInfo.h"
#include "libs/common/io/IoService.h"
#include "libs/gameservices/user/UserModels.h"
#include "libs/leaderboard-bundle/Contracts.h"
#include "platform/core/Event.h"
#include "platform/core/TaskScope.h"

namespace Game::Leaderboard {

/// The game's view of the seasonal leaderboard: it follows where the player stands, posts the score of every match,
/// and turns the results of finished periods into trophies. Main thread only.
///
/// With no service address set it stays `Unknown` and makes no request: the leaderboard is then hidden.
class LeaderboardManager {
public:
    static LeaderboardManager& Instance();

    LeaderboardManager();
    ~LeaderboardManager();
    LeaderboardManager(const LeaderboardManager&) = delete;
    LeaderboardManager& operator=(const LeaderboardManager&) = delete;

    /// Builds the leaderboard client and starts the refresh loop. `defaultLeaderboardName` is the id of a text with
    /// one placeholder, for the number that stands in for a missing name. Later calls do nothing.
    void Initialize(std::string defaultLeaderboardName);

    /// Ends every task of the manager.
    void Dispose();

    bool IsEnabled() const { return isEnabled_; }
    const LeaderboardInfo& Info() const { return info_; }
    /// The player's leaderboard id; empty while it is not known.
    const std::string& UserId() const { return userId_; }
    /// Whether the last match was a win whose point went to a running period.
    bool EndGameScoreAdded() const { return endGameScoreAdded_; }

    /// The leaderboard screen has shown the last period's result.
    void SetLastResultSeen(bool seen) { lastResultSeen_ = seen; }
    void SetLastResultAcknowledge(bool acknowledged) { lastResultAcknowledge_ = acknowledged; }

    /// More than 9 games have been started.
    static bool IsEligible();

    // Calls of the statistics helper at the start and the end of every match. They never wait for the service.
    void ResetEndGameScoreAdded() { endGameScoreAdded_ = false; }
    void EndGame(bool won);
    void AddScore(int score);

    /// Sends the chosen avatar as the player's leaderboard picture, without waiting.
    void UpdateAvatar();

    /// Asked by the end-of-match popups.
    bool CanShowLeaderboardHelp() const;
    bool CanShowLeaderboardStarted() const;

    /// The number from 1 to 9999 in the default name of a user.
    static int GetUserDefaultNumber(const std::string& uid);

    /// Raised whenever `Info` changes.
    Platform::Event<> InfoChanged;

private:
    Platform::Task<> RefreshLoop(Platform::CancellationToken token);
    Platform::Task<> WaitAfter(LeaderboardInfo info, Platform::CancellationToken token);
    Platform::Task<LeaderboardInfo> RefreshStatus(std::string userId, Platform::CancellationToken token);
    static Platform::Task<LeaderboardInfo> GetCurrentSeasonInfo(bool isInGroup, Platform::CancellationToken token);
    static Platform::Task<LeaderboardInfo> LoadNextSeasonInfo(Platform::CancellationToken token);
    bool IsResultAcknowledged();
    void SetInfo(LeaderboardInfo info);
    bool IsPeriodActive() const;

    Platform::Task<> PostScore(int score, Platform::CancellationToken token);
    void SetPlayerAvatar();
    static Platform::Task<> PushAvatar(Platform::CancellationToken token);
    static Platform::Task<ResultPeriodData>
    GainRewardsLeft(std::string userId, Tamrin::GameServices::Leaderboard::GetUserStatusResponse response,
                    bool canAcknowledgeLast, Platform::CancellationToken token);
    /// Whether the trophy is stored now, or known not to be due.
    static Platform::Task<bool> GainTrophy(Platform::CancellationToken token, std::int64_t id, int seasonId,
                                           std::string reward);

    static Platform::Task<std::string> GetUserDisplayNameIfEmptyFunc(Tamrin::GameServices::User::UserInfo userInfo,
                                                                     std::string defaultLeaderboardName,
                                                                     Platform::CancellationToken token);

    bool isEnabled_ = false;
    bool isDisposed_ = false;
    bool lastResultAcknowledge_ = false;
    bool lastResultSeen_ = false;
    bool endGameScoreAdded_ = false;
    bool enteringGroup_ = false;
    bool scoreAccepted_ = false;
    LeaderboardInfo info_;
    std::string userId_;
    std::unique_ptr<::Common::IO::IoService> ioService_;
    Platform::CancellationSource cancellation_;
    Platform::Subscription onClosing_;
    Platform::TaskScope tasks_;
};

} // namespace Game::Leaderboard
