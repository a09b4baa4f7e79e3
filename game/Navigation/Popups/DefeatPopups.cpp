#include "game/Navigation/Popups/DefeatPopups.h"

#include "game/Ads/AdsManager.h"
#include "game/Navigation/Popups/MatchLinks.h"
#include "game/Navigation/Popups/RewardedOffer.h"
#include "game/UserData/UserDataHelper.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "platform/scene/Items.h"

namespace Game {

using namespace Platform;

namespace {

/// The rewarded button at 0, then the close buttons.
std::vector<Button*> RewardedThenClose(Button* rewarded, const QList<Button*>& close)
{
    std::vector<Button*> buttons{rewarded};
    buttons.insert(buttons.end(), close.begin(), close.end());
    return buttons;
}

} // namespace

void CancelDefeatPopup::Loaded(PopupEntityId popupEntityId)
{
    PopupExposer::Loaded(popupEntityId);
    const int wins = UserStatisticsHelper::GetTotalWin();
    const int losses = UserStatisticsHelper::GetTotalLoss();
    SetText(defeatText_, QString::number(losses));
    SetText(victoryText_, QString::number(wins));
    SetText(newDefeatText_, QString::number(losses - 1));
    ShowWinRatio(positive_, negative_, wins, losses);
    ShowWinRatio(newPositive_, newNegative_, wins, losses - 1);
}

Task<> CancelDefeatPopup::LivingLoop(PopupToken, CancellationToken cancellation)
{
    const std::vector<Button*> buttons = RewardedThenClose(rewardedButton_, closeButtons_);
    while (!cancellation.IsCancellationRequested()) {
        if (co_await WaitForAnyClick(buttons, cancellation) > 0)
            break;
        if (!RewardedOffer::IsAvailable()) {
            RewardedOffer::ReportUnavailable(AdPlacement::CancelDefeat);
            continue;
        }
        rewardedButton_->SetInteractable(false);
        // The defeat goes from the statistics as the reward comes, and the popup shows it once the advertisement has
        // closed.
        bool cancelled = false;
        co_await RewardedOffer::Watch(std::string(AdPlacement::CancelDefeat), [&cancelled] {
            UserStatisticsHelper::CancelDefeatPlayerStat(MatchLinks::DefeatLevel());
            cancelled = true;
        });
        if (!cancelled)
            break;
        // Only a close button can end the popup now.
        co_await rewardedViewIn_->PlayThenWhenPausedAsync();
    }
    co_await PlayOut(cancellation);
    MatchLinks::OpenLeaderboardPopupIfDue();
    MatchLinks::StartNextMatch();
}

Task<> NewGamePopup::LivingLoop(PopupToken, CancellationToken cancellation)
{
    const std::vector<Button*> buttons = RewardedThenClose(rewardedButton_, closeButtons_);
    std::size_t taskIndex = 0;
    bool cancelDefeat = false;
    while (!cancellation.IsCancellationRequested()) {
        taskIndex = co_await WaitForAnyClick(buttons, cancellation);
        if (taskIndex > 0)
            break;
        if (!RewardedOffer::IsAvailable()) {
            RewardedOffer::ReportUnavailable(AdPlacement::CancelNewGame);
            continue;
        }
        rewardedButton_->SetInteractable(false);
        // The match is given up whether or not the advertisement earns its reward; only the reward spares the defeat,
        // and it gives the match up as it comes, so that a relaunch does not bring the match back.
        co_await RewardedOffer::Watch(std::string(AdPlacement::CancelNewGame), [&cancelDefeat] {
            MatchLinks::CancelGame(true);
            cancelDefeat = true;
        });
        break;
    }
    co_await PlayOut(cancellation);
    if (taskIndex == 1)
        co_return;
    if (!cancelDefeat)
        MatchLinks::CancelGame(false);
    MatchLinks::StartNextMatch();
}

} // namespace Game
