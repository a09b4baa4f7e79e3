/*
 * Runs the popups that announce the leaderboard and let the player choose a name. The two
 * announcing popups store what they have told as soon as they are opened, then wait for their
 * buttons. The introduction leads on to the leaderboard screen and the name popup. There, a close
 * click races against an editing loop that takes a name from the field, checks it locally, sends
 * it to the user service and shows one message for the outcome.
 */
#include "game/Navigation/Popups/LeaderboardPopups.h"

#include "game/Leaderboard/LeaderboardManager.h"
#include "game/Leaderboard/LeaderboardScreenController.h"
#include "game/Navigation/Managers/NavigationManager.h"
#include "game/UserData/UserDataHelper.h"
#include "libs/leaderboard-bundle/LeaderboardWrapper.h"
#include "platform/core/Waits.h"
#include "platform/core/WhenAny.h"
#include "platform/scene/Texts.h"

namespace Game {

namespace {

using namespace Platform;
using Leaderboard::LeaderboardManager;
using Tamrin::GameServices::Leaderboard::Bundle::SetUserInfoError;

/// The running period counts as announced.
void StoreAnnouncedPeriod()
{
    // Without leaderboard data or a current period nothing is stored.
    const Leaderboard::LeaderboardInfo& info = LeaderboardManager::Instance().Info();
    if (info.HasValue && info.CurrentPeriodData.HasValue)
        UserDataHelper::SetLeaderboardPeriodSeen(info.CurrentPeriodData.PeriodId);
}

// True only if every bit of `flag` is set, so an error that combines several causes matches each
// of them. A flag of value 0 would match any error.
bool Has(SetUserInfoError error, SetUserInfoError flag)
{
    return (static_cast<int>(error) & static_cast<int>(flag)) == static_cast<int>(flag);
}

} // namespace

Task<> LeaderboardStartedPopup::Open(int depth, CancellationToken cancellation)
{
    // This is no coroutine: the period is stored at the call itself, before the opening animation
    // is awaited, so it counts as told even if the opening is cancelled.
    StoreAnnouncedPeriod();
    return PopupExposer::Open(depth, std::move(cancellation));
}

Task<> LeaderboardStartedPopup::LivingLoop(PopupToken, CancellationToken cancellation)
{
    co_await okButton_->OnClickAsync(cancellation);
    co_await PlayOut(cancellation);
}

Task<> LeaderboardWelcomePopup::Open(int depth, CancellationToken cancellation)
{
    StoreAnnouncedPeriod();
    // Stored on opening, not at the end, so an introduction broken off on its first page still
    // counts as seen.
    UserDataHelper::SetLeaderboardWelcomeSeen(true);
    return PopupExposer::Open(depth, std::move(cancellation));
}

Task<> LeaderboardWelcomePopup::LivingLoop(PopupToken, CancellationToken cancellation)
{
    co_await firstScreenButton_->OnClickAsync(cancellation);
    co_await welcomeToHelp_->PlayThenWhenPausedAsync(cancellation);
    co_await secondScreenButton_->OnClickAsync(cancellation);
    co_await PlayOut(cancellation);
    // Navigation starts only after this popup has played out. The screen is opened first and the
    // name popup after it; without a navigation manager the popup just closes.
    if (NavigationManager* navigation = NavigationManager::Instance()) {
        navigation->Open(ViewEntityId::Leaderboard, /*ignorePause=*/true, /*trashHistory=*/false);
        navigation->Open(PopupEntityId::PseudoChange);
    }
}

Task<> PseudoChangePopup::Open(int depth, CancellationToken cancellation)
{
    // The length rule is the introduction.
    ShowOnly(introMessageText_, nameLengthErrorMessage_);
    return PopupExposer::Open(depth, std::move(cancellation));
}

Task<> PseudoChangePopup::LivingLoop(PopupToken, CancellationToken cancellation)
{
    {
        // The inner source lets the loser of the race be stopped without cancelling the popup's
        // own token, which the closing animation still needs. The popup also closes when the
        // editing ends by itself, for example because the current name could not be read.
        CancellationSource inner(cancellation);
        co_await WhenAny(closeButton_->OnClickAsync(inner.Token()), ChangePseudo(inner.Token()));
        inner.Cancel();
    }
    co_await PlayOut(cancellation);
}

// Exactly one of the three labels stays visible. An empty `textId` keeps the text that the label
// already has.
void PseudoChangePopup::ShowOnly(QQuickItem* label, const QString& textId)
{
    for (QQuickItem* each : {errorMessageText_, validationMessageText_, introMessageText_})
        each->setVisible(each == label);
    if (!textId.isEmpty())
        label->setProperty("text", Localize(textId));
}

void PseudoChangePopup::SetFieldInteractable(bool interactable)
{
    pseudoField_->setEnabled(interactable);
}

// Each round of the loop is one edit: unlock the field, wait for focus to come and go, lock the
// field, then judge the name. `serverName` holds the last name known to be on the server and is
// what a new entry is compared with.
Task<> PseudoChangePopup::ChangePseudo(CancellationToken token)
try {
    auto& users = Tamrin::GameServices::Leaderboard::Bundle::LeaderboardWrapper::UserService();
    SetFieldInteractable(false);
    const auto read = co_await users.SafeGetUserNameAsync(token);
    if (token.IsCancellationRequested())
        co_return;
    if (read.IsErr()) {
        Log::Error("{0}", read.Error().ToString());
        co_return;
    }
    QString serverName = QString::fromStdString(read.Value());
    pseudoField_->setProperty("text", serverName);
    bool start = true;

    while (!token.IsCancellationRequested()) {
        SetFieldInteractable(true);
        // The first round empties the field and takes the focus for the player. Later rounds wait
        // until the player returns to the field, so the message about the previous attempt stays
        // readable until then.
        if (start) {
            start = false;
            pseudoField_->setProperty("text", QString());
            pseudoField_->forceActiveFocus();
        } else {
            co_await WaitUntil([field = QPointer(pseudoField_)] { return field && field->hasActiveFocus(); }, token);
            ShowOnly(introMessageText_);
        }
        // Losing the focus is what ends an edit. The guarded pointer lets the wait finish if the
        // field is destroyed meanwhile.
        co_await WaitUntil([field = QPointer(pseudoField_)] { return !field || !field->hasActiveFocus(); }, token);
        const QString newName = pseudoField_->property("text").toString();
        co_await Yield(FramePoint::Update, token);
        SetFieldInteractable(false);

        // Leaving the field empty counts as giving up the edit: the known name comes back and
        // nothing is sent.
        if (newName.isEmpty()) {
            pseudoField_->setProperty("text", serverName);
            continue;
        }
        // Both limits are included: 3 and 15 pass, 2 and 16 are refused without asking the server.
        // The refused text stays in the field to be corrected.
        if (newName.size() < MinimumLength || newName.size() > MaximumLength) {
            ShowOnly(errorMessageText_, nameLengthErrorMessage_);
            continue;
        }
        if (newName == serverName)
            continue;

        const auto set = co_await users.SafeSetUserNameAsync(newName.toStdString(), token);
        if (token.IsCancellationRequested())
            co_return;
        if (set.IsOk()) {
            // Only a name that the server took is the one on the server: after a failure it may be sent again.
            serverName = newName;
            ShowOnly(validationMessageText_, nameValidatedMessage_);
            if (auto* screen = Leaderboard::LeaderboardScreenController::Instance())
                screen->RefreshUserPseudo(serverName);
            continue;
        }
        // The first two codes are compared whole, the others as flags, so the order decides which
        // message a combined error shows: a name both too short and badly worded gets the length
        // message.
        const SetUserInfoError code = set.Error().Error;
        Log::Error("{0}", set.Error().ToString());
        if (code == SetUserInfoError::ServiceUnavailable)
            ShowOnly(errorMessageText_, serviceUnavailableErrorMessage_);
        else if (code == SetUserInfoError::InnerException)
            ShowOnly(errorMessageText_, connectionErrorMessage_);
        else if (Has(code, SetUserInfoError::ShortnameIsTooLong) || Has(code, SetUserInfoError::ShortnameIsTooShort))
            ShowOnly(errorMessageText_, nameLengthErrorMessage_);
        else if (Has(code, SetUserInfoError::ShortnameIsBadBehaviour))
            ShowOnly(errorMessageText_, nameBadErrorMessage_);
        else if (Has(code, SetUserInfoError::Error) || Has(code, SetUserInfoError::PictureIsTooLong))
            ShowOnly(errorMessageText_, nameGenericErrorMessage_);
        else
            Log::Exception(ArgumentOutOfRangeException(Format("SetUserInfoError ({0})", code)));
    }
} catch (const OperationCanceledException&) {
} catch (const std::exception& error) {
    // Failures end here, so the race in `LivingLoop` sees a normal end and the popup still plays
    // out.
    Log::Exception(error);
}

} // namespace Game
