/*
 * Shows the player's profile and lets the player pick an avatar. The profile reads stored
 * statistics on loading and again whenever it is asked to update, while its badge browser keeps
 * its own index and redraws the gauge after each step. The avatar popup builds a group of
 * exclusive toggles by hand: switching one on clears the others, stores the choice and raises an
 * action for the rest of the game.
 */
#include "game/Navigation/Popups/ProfilePopups.h"

#include "game/Navigation/Managers/ActionManager.h"
#include "game/UI/AvatarList.h"
#include "game/UserData/UserDataHelper.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/Items.h"

namespace Game {

using namespace Platform;

namespace {

// Dims the graphics together with the button, since they are separate items that do not follow its
// state by themselves here.
void SetEnabled(Button& button, const QList<QQuickItem*>& graphics, bool enabled)
{
    button.SetInteractable(enabled);
    for (QQuickItem* graphic : graphics)
        graphic->setOpacity(enabled ? 1 : 0.3);
}

} // namespace

// A popup that exists but has not been loaded, or whose loop has ended, is reported as null, so
// callers get only one that is on show.
ProfilePopup* ProfilePopup::Instance()
{
    ProfilePopup* popup = FindInstance<ProfilePopup>();
    return popup && popup->isOpen_ ? popup : nullptr;
}

void ProfilePopup::Loaded(PopupEntityId popupEntityId)
{
    isOpen_ = true;
    SimpleQuitPopup::Loaded(popupEntityId);
    const BadgesList& badgesList = BadgesList::Instance();
    // Old victories are converted before the badge status is read below, so that the browser
    // starts from the converted state.
    badgesList.ConvertVictoriesIfNeeded();
    UserDataHelper::SetProfileSeen();
    UpdateData();
    badgeIndex_ = badgesList.Status().CurrentBadge.Index;
    SetupBadgeGauge();
    Keep(nextButton_->OnClick.Subscribe([this] { NextBadge(); }));
    Keep(previousButton_->OnClick.Subscribe([this] { PreviousBadge(); }));
}

Task<> ProfilePopup::LivingLoop(PopupToken token, CancellationToken cancellation)
{
    co_await SimpleQuitPopup::LivingLoop(token, std::move(cancellation));
    isOpen_ = false;
}

void ProfilePopup::UpdateData()
{
    // The number of games is not read but summed: 30 wins and 20 losses show 50.
    const int wins = UserStatisticsHelper::GetTotalWin();
    const int losses = UserStatisticsHelper::GetTotalLoss();
    SetText(totalGameText_, QString::number(wins + losses));
    SetText(totalWinText_, QString::number(wins));
    SetText(totalLossText_, QString::number(losses));
    ShowWinRatio(positive_, negative_, wins, losses);
    SetPicture(avatarImage_, AvatarList::Instance().GetAvatarPlayer(UserDataHelper::GetAvatarPlayerIndex()));
}

void ProfilePopup::PreviousBadge()
{
    badgeIndex_ = std::max(0, badgeIndex_ - 1);
    SetupBadgeGauge();
}

// The clamp alone would let the index reach the last badge, but the button goes off one step
// earlier: with 5 badges it works at 0, 1 and 2, and clicking stops at 3, the step towards badge
// 4.
void ProfilePopup::NextBadge()
{
    badgeIndex_ = std::min(BadgesList::Instance().BadgesCount() - 1, badgeIndex_ + 1);
    SetupBadgeGauge();
}

void ProfilePopup::SetupBadgeGauge()
{
    const BadgesList& badgesList = BadgesList::Instance();
    const BadgesStatus status = badgesList.Status(badgeIndex_);
    // The last step shown is the one that leads to the last badge.
    SetEnabled(*previousButton_, previousGraphics_, status.CurrentBadge.Index > 0);
    SetEnabled(*nextButton_, nextGraphics_, status.CurrentBadge.Index < badgesList.BadgesCount() - 2);
    badgeGauge_->Setup(status);
}

void AvatarsPopup::Loaded(PopupEntityId popupEntityId)
{
    PopupExposer::Loaded(popupEntityId);
    const AvatarList& avatars = AvatarList::Instance();
    // A player who never chose an avatar may leave all toggles off; this ends with the first
    // choice.
    allowSwitchOff_ = !UserDataHelper::WasAvatarChanged();
    const std::vector<ImprovedToggle*> toggles = FindAll<ImprovedToggle>(grid_);
    for (int order = static_cast<int>(toggles.size()) - 1; order >= 0; --order) {
        ImprovedToggle& toggle = *toggles[order];
        // Places beyond the number of avatars are hidden and get neither picture nor handler.
        toggle.setVisible(order < avatars.Length());
        if (!toggle.isVisible())
            continue;
        const auto [id, picture] = avatars.GetAvatarPlayerByOrder(order);
        if (auto* image = toggle.property("picture").value<QQuickItem*>())
            SetPicture(image, picture);
        // Before the handler, so that loading chooses nothing.
        toggle.Initialize(avatars.IsAvatarPlayer(id));
        Keep(toggle.OnToggleEvent.Subscribe([this, &toggle, id](bool isOn) { OnToggled(toggle, id, isOn); }));
    }

    // The id under which the popup was opened selects the entrance animation, here and again in
    // `Open`. Any other id is an error.
    if (popupEntityId == PopupEntityId::FromProfileAvatar)
        isFromProfile_ = true;
    else if (popupEntityId == PopupEntityId::DirectAvatar)
        isFromProfile_ = false;
    else
        throw ArgumentOutOfRangeException("popupEntityId");
    Q_EMIT isFromProfileChanged();
    (isFromProfile_ ? fromProfileViewIn_ : directViewIn_)->EvaluateFirstFrame();
    // Locked until an avatar is switched on, so this way out requires a choice.
    directButton_->SetInteractable(false);
}

Task<> AvatarsPopup::Open(int depth, CancellationToken cancellation)
{
    SetDepth(depth);
    // Takes no input until the entrance animation has finished.
    setEnabled(false);
    co_await (isFromProfile_ ? fromProfileViewIn_ : directViewIn_)->PlayThenWhenPausedAsync(std::move(cancellation));
    setEnabled(true);
}

Task<> AvatarsPopup::LivingLoop(PopupToken, CancellationToken cancellation)
{
    co_await WaitForAnyClick({closeButtons_.begin(), closeButtons_.end()}, cancellation);
    co_await PlayOut(cancellation);
}

void AvatarsPopup::OnToggled(ImprovedToggle& toggle, int avatarId, bool isOn)
{
    if (!isOn) {
        // A group that no longer allows all off keeps the chosen one on.
        if (!allowSwitchOff_)
            toggle.Initialize(true);
        return;
    }
    // Cleared at the first choice, so that from here on a click on the chosen toggle is undone by
    // the branch above.
    allowSwitchOff_ = false;
    for (ImprovedToggle* other : FindAll<ImprovedToggle>(grid_))
        if (other != &toggle)
            other->Initialize(false);
    if (directButton_->isVisible() && !directButton_->IsInteractable())
        directButton_->SetInteractable(true);
    SelectAvatar(avatarId);
}

void AvatarsPopup::SelectAvatar(int index)
{
    // Stored before the action is raised, so that whoever reacts to it already reads the new
    // avatar.
    UserDataHelper::SetAvatarIndex(index);
    ActionManager::Instance().RaiseAction(ActionIdEnum::SelectAvatar);
}

} // namespace Game
