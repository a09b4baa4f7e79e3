#pragma once

#include "game/Leaderboard/LeaderboardListPirel.h"
#include "game/Navigation/ViewExposer.h"
#include "platform/core/Clock.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {
class IClientBundleIndividualLeaderboardUiService;
} // namespace Tamrin::GameServices::Leaderboard::Bundle

namespace Game::Leaderboard {

/// The leaderboard screen: the player's current group, or the result of the last finished period, with the player's
/// row pinned. A click on that row opens the name popup.
class LeaderboardScreenController : public ViewExposer {
    Q_OBJECT
    Q_PROPERTY(Game::Leaderboard::LeaderboardListPirel* leaderboardListPirel MEMBER leaderboardListPirel_ REQUIRED)
    Q_PROPERTY(QQuickItem* viewport MEMBER viewport_ REQUIRED)
    Q_PROPERTY(QQuickItem* loadingMessage MEMBER loadingMessage_ REQUIRED)
    Q_PROPERTY(QQuickItem* loadingErrorMessage MEMBER loadingErrorMessage_ REQUIRED)
    Q_PROPERTY(QQuickItem* maintenanceErrorMessage MEMBER maintenanceErrorMessage_ REQUIRED)
    Q_PROPERTY(QQuickItem* noMoreResultMessage MEMBER noMoreResultMessage_ REQUIRED)

public:
    LeaderboardScreenController();
    ~LeaderboardScreenController() override;

    static LeaderboardScreenController* Instance() { return Platform::FindInstance<LeaderboardScreenController>(); }
    static bool HasInstance() { return Instance() != nullptr; }

    Platform::Task<> PrepareOpen(ViewEntityId from, Platform::CancellationToken token) override;

    /// Shows the new name on the player's pinned row at once.
    void RefreshUserPseudo(const QString& name);

    LeaderboardListPirel& List() const { return *leaderboardListPirel_; }

protected:
    void OnDestroy() override;

private:
    /// How the list binds a row: the player's row writes its clicks into the channel of the current opening.
    LeaderboardListPirel::UpdateItemViewFromItemModelAsyncFunc UpdateItemViewFromItemModelAsyncFunc();

    Platform::Task<> LoadLeaderboard(Platform::CancellationToken token);
    Platform::Task<> ClickOnUser(Platform::CancellationToken token);
    /// Puts the message in the list's place, for the rest of this opening.
    void ShowMessage(QQuickItem* message);

    LeaderboardListPirel* leaderboardListPirel_ = nullptr;
    QQuickItem* viewport_ = nullptr;
    QQuickItem* loadingMessage_ = nullptr;
    QQuickItem* loadingErrorMessage_ = nullptr;
    QQuickItem* maintenanceErrorMessage_ = nullptr;
    QQuickItem* noMoreResultMessage_ = nullptr;
    Tamrin::GameServices::Leaderboard::Bundle::IClientBundleIndividualLeaderboardUiService*
        individualLeaderboardUiService_ = nullptr;
    std::shared_ptr<ClickChannel> clickUserChannel_;
    std::optional<Platform::CancellationSource> opening_;
};

/// Counts down the running period on a label: the text ids take two arguments, days and hours, hours and minutes, or
/// minutes and seconds.
class LeaderboardTimer : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* text MEMBER text_ REQUIRED)
    Q_PROPERTY(QQuickItem* endText MEMBER endText_)
    Q_PROPERTY(QString timerMinutesLocalizedString MEMBER timerMinutes_ REQUIRED)
    Q_PROPERTY(QString timerHoursLocalizedString MEMBER timerHours_ REQUIRED)
    Q_PROPERTY(QString timerDaysLocalizedString MEMBER timerDays_ REQUIRED)
    Q_PROPERTY(QString timerEndedLocalizedString MEMBER timerEnded_ REQUIRED)

public:
    LeaderboardTimer() { WantUpdates(); }

    static QString LocalizeTimer(Platform::Seconds timeLeft, const QString& minutesId, const QString& hoursId,
                                 const QString& daysId);

protected:
    virtual void Enable() {}
    virtual void Disable() {}
    void OnUpdate() override;

private:
    void SetTimeLeft(Platform::Seconds timeLeft);
    void SetEnded();
    void SetText(const QString& text);

    QQuickItem* text_ = nullptr;
    QQuickItem* endText_ = nullptr;
    QString timerMinutes_;
    QString timerHours_;
    QString timerDays_;
    QString timerEnded_;
    std::optional<int> lastStatus_;
};

/// The entry to the leaderboard screen: hidden until the player plays in a period, or has a result to see.
class LeaderboardButton : public LeaderboardTimer {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* canvasGroup MEMBER canvasGroup_ REQUIRED)

protected:
    void OnCreate() override { Disable(); }
    void Enable() override;
    void Disable() override;

private:
    QQuickItem* canvasGroup_ = nullptr;
};

void RegisterLeaderboardTypes();

} // namespace Game::Leaderboard
