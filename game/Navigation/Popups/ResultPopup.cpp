#include "game/Navigation/Popups/ResultPopup.h"

#include "game/Ads/AdsManager.h"
#include "game/Navigation/Popups/MatchLinks.h"
#include "game/Navigation/Popups/RewardedOffer.h"
#include "game/Sounds/SoundManager.h"
#include "game/UserData/UserDataHelper.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"
#include "platform/scene/Items.h"

namespace Game {

using namespace Platform;
using Pelko::Engine::PlayerIndex;

void ResultPopup::Loaded(PopupEntityId popupEntityId)
{
    PopupExposer::Loaded(popupEntityId);
    const BadgesList& badgesList = BadgesList::Instance();

    // The match that ends has been counted already: badges are introduced at the end of the first.
    const bool explained = UserDataHelper::WasBadgesExplained();
    const bool isWin = SetGameResultDataAndGetIsWin();
    std::optional<LadderMove> move = MatchLinks::EndedMatchLadderMove();
    if (!move) {
        // Opened without a match that has ended on the board: the ladder moves here, and is on disk before it shows.
        move = badgesList.CommitProgress(explained && isWin);
    }
    kind_ = SetupBadgeGauge(*move);
    viewInData_ = isWin ? viewInWin_ : viewInLose_;
    if (explained) {
        buttonState_ = !isWin                                             ? ButtonStates::Defeat
                       : kind_ == Kind::Progress || kind_ == Kind::Unlock ? ButtonStates::Rewarded
                                                                          : ButtonStates::NewGame;
    } else {
        viewInData_ = viewInBadgesTuto_;
        buttonState_ = ButtonStates::NewGame;
        SetupBigBadge(badgesList.Status().CurrentBadge);
    }
    viewInData_->EvaluateFirstFrame();
    if (buttonState_ == ButtonStates::Rewarded)
        Keep(rewardedButton_->OnClick.Subscribe([this] { OnRewardedButton(); }));
}

Task<> ResultPopup::Open(int depth, CancellationToken cancellation)
{
    SetDepth(depth);
    setEnabled(false);
    co_await PlayViewIn(std::move(cancellation));
    setEnabled(true);
}

Task<> ResultPopup::LivingLoop(PopupToken, CancellationToken cancellation)
{
    std::vector<Button*> buttons{cancelDefeatButton_};
    buttons.insert(buttons.end(), closeButtons_.begin(), closeButtons_.end());
    const bool restart = co_await WaitForAnyClick(buttons, cancellation) > 0;
    co_await PlayOut(cancellation);
    if (!restart)
        co_return;
    MatchLinks::OpenLeaderboardPopupIfDue();
    MatchLinks::StartNextMatch();
}

bool ResultPopup::SetGameResultDataAndGetIsWin()
{
    const Pelko::Engine::IGame* game = MatchLinks::CurrentGame();
    const unsigned player = game ? game->Score(PlayerIndex::One).Points : 0;
    const unsigned computer = game ? game->Score(PlayerIndex::Two).Points : 0;
    SetText(scoreP1_, QString::number(player));
    SetText(scoreP2_, QString::number(computer));
    // A tie counts as a win.
    return player >= computer;
}

ResultPopup::Kind ResultPopup::SetupBadgeGauge(const LadderMove& move)
{
    const BadgesStatus& old = move.Old;
    badgeGauge_->Setup(old);
    if (!move.Next)
        return Kind::None;

    const BadgesStatus& next = *move.Next;
    const Badge& badge = next.Complete ? next.NextBadge : next.CurrentBadge;
    const bool isUnlocked = next.CurrentBadge.Index > old.CurrentBadge.Index;
    // The gauge counts the cups that the win really added: those beyond the next badge are dropped.
    const int cupsReached = isUnlocked || next.Complete ? old.NextBadge.CupsToUnlock : next.Cups;
    animatedBadgeGauge_->Setup(old, next, isUnlocked ? 1.0f : next.Progress, cupsReached - old.Cups);
    SetupBigBadge(badge);
    return next.Complete ? Kind::UnlockLast : isUnlocked ? Kind::Unlock : Kind::Progress;
}

void ResultPopup::SetupBigBadge(const Badge& badge)
{
    for (BadgeBehaviour* picture : {bigBadgeTuto_, bigBadge_, bigBadgeGreyed_})
        picture->Init(badge.Type, badge.Rank, badge.Step);
}

Task<> ResultPopup::PlayViewIn(CancellationToken cancellation)
{
    co_await viewInData_->PlayThenWhenPausedAsync(cancellation);
    if (MatchLinks::EndGameScoreAdded()) {
        co_await tournamentCup_->PlayThenWhenPausedAsync(cancellation);
        if (ISoundManager* sounds = SoundManager::Instance())
            sounds->Play(Sound::Star);
    }
    if (kind_ != Kind::None) {
        co_await gaugeProgress_->PlayThenWhenPausedAsync(cancellation);
        if (kind_ == Kind::Unlock || kind_ == Kind::UnlockLast) {
            // The buttons come when the badge is collected.
            co_await PlayUnlockBadgeIn(cancellation);
            co_return;
        }
    }
    co_await ButtonContinuation(buttonState_, cancellation);
}

Playables::PlayableAssetData& ResultPopup::ButtonsTimeline(ButtonStates state) const
{
    switch (state) {
    case ButtonStates::NewGame: return *newGameButton_;
    case ButtonStates::Defeat: return *defeatButtons_;
    case ButtonStates::Rewarded: return *rewardedButtons_;
    case ButtonStates::RewardedText: return *rewardedText_;
    }
    throw ArgumentOutOfRangeException("state");
}

Task<> ResultPopup::ButtonContinuation(ButtonStates state, CancellationToken cancellation)
{
    return ButtonsTimeline(state).PlayThenWhenPausedAsync(std::move(cancellation));
}

Task<> ResultPopup::PlayUnlockBadgeIn(CancellationToken cancellation)
{
    co_await unlockBadgeIn_->PlayThenWhenPausedAsync(std::move(cancellation));
    isBadgeToCollect_ = true;
}

Task<> ResultPopup::CollectBadge()
{
    // One collect for each badge that has come in: not before, and not twice.
    if (!std::exchange(isBadgeToCollect_, false))
        co_return;
    if (kind_ == Kind::UnlockLast)
        co_await unlockLastOut_->PlayThenWhenPausedAsync();
    else if (kind_ == Kind::Unlock)
        co_await unlockBadgeOut_->PlayThenWhenPausedAsync();
    co_await ButtonContinuation(buttonState_, {});
}

void ResultPopup::OnRewardedButton()
{
    if (!RewardedOffer::IsAvailable()) {
        RewardedOffer::ReportUnavailable(AdPlacement::DoubleCups);
        return;
    }
    rewardedButton_->SetInteractable(false);
    Spawn(SeeRewardedToDoubleCups());
}

Task<> ResultPopup::SeeRewardedToDoubleCups()
{
    // The advertisement tells of its close a little after its card has gone: until its reward has come in, nothing
    // takes a press, so that no tap closes the popup and the reward with it.
    const bool wasEnabled = isEnabled();
    setEnabled(false);
    const ScopeExit enable([this, wasEnabled] { setEnabled(wasEnabled); });
    // The stored position holds the first win already, and receives the cups of another as the reward comes: it is
    // on disk before the advertisement shows the reward as earned, and the gauge tells of it once it has closed.
    std::optional<LadderMove> doubled;
    co_await RewardedOffer::Watch(std::string(AdPlacement::DoubleCups),
                                  [&doubled] { doubled = BadgesList::Instance().CommitProgress(true); });
    if (doubled) {
        co_await DoubleCups(*doubled);
        co_return;
    }
    buttonState_ = ButtonStates::NewGame;
    co_await newGameButton_->PlayThenWhenPausedAsync();
}

Task<> ResultPopup::DoubleCups(LadderMove doubled)
{
    kind_ = SetupBadgeGauge(doubled);
    buttonState_ = ButtonStates::RewardedText;
    co_await gaugeProgress_->PlayThenWhenPausedAsync();
    if (kind_ == Kind::Unlock || kind_ == Kind::UnlockLast)
        co_await PlayUnlockBadgeIn({});
    else
        co_await ButtonContinuation(ButtonStates::RewardedText, {});
}

} // namespace Game
