/*
 * Fills the leaderboard screen and drives the countdown of the running period. `PrepareOpen`
 * resets the view, builds the list service and then starts two tasks on one token: one loads the
 * ranking, the other turns clicks on a row into the name popup. The load waits out the gap between
 * two periods, then asks for the last result or the current group, and ends with either the list
 * or one message. The service's data becomes an item model first, and a row is configured from
 * that model. The timer works apart from this and reads the manager's `Info` at each update.
 */
#include "game/Leaderboard/LeaderboardScreenController.h"

#include "game/Leaderboard/LeaderboardManager.h"
#include "game/Navigation/Managers/NavigationManager.h"
#include "game/UI/AvatarList.h"
#include "libs/leaderboard-bundle/ranking/IndividualLeaderboardUiServiceBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Waits.h"
#include "platform/scene/QmlTypes.h"
#include "platform/scene/Texts.h"

#include <charconv>
#include <cmath>

namespace Game::Leaderboard {

namespace {

using namespace Platform;
using Bundle::IndividualLeaderboardUiServiceBuilder;
using Bundle::PrepareToShowCurrentGroupRankedListError;
using Bundle::PrepareToShowLastPeriodResultRankedListError;

QString AvatarOf(const std::optional<std::string>& pictureId)
{
    const AvatarList& avatars = AvatarList::Instance();
    int id = -1;
    if (pictureId) {
        const char* end = pictureId->data() + pictureId->size();
        // The whole text must be a number: "12" gives 12, while "12a" stops early and is reset to
        // -1. Empty text and a number too big for int leave `id` at -1, so these also end at the
        // undefined avatar.
        if (std::from_chars(pictureId->data(), end, id).ptr != end)
            id = -1;
    }
    return id < 0 ? avatars.UndefinedPlayerAvatar : avatars.GetAvatarPlayer(id);
}

/// A score that does not fit is clamped, and a fraction cut off.
int ScoreOf(double score)
{
    // NaN has to go first, since clamping would let it through and converting it to int is
    // undefined.
    if (std::isnan(score))
        return 0;
    // Clamped while still a double, because converting an out-of-range double to int is undefined.
    // 3.9 gives 3, -3.9 gives -3 and 1e12 gives the largest int.
    return static_cast<int>(std::clamp(std::trunc(score), static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

Bundle::CreateIndividualLeaderboardItemModelFromWebServicesInfosFunc<LeaderboardItemModel>
CreateItemModelFromWebServicesInfosFunc()
{
    return [](int rank, const std::string& userId, double userScore, std::int64_t /*lastPlayedTimeStamp*/,
              const std::string& displayName, const std::optional<std::string>& pictureId,
              const std::optional<std::string>& /*reward*/) {
        // Read when the row is built, not when the function is made, so an id learned in between
        // counts. The empty test keeps a row with an empty id from being taken for the player
        // while the id is unknown.
        const std::string& me = LeaderboardManager::Instance().UserId();
        return LeaderboardItemModel{.UserId = userId,
                                    .IsActualUser = !me.empty() && userId == me,
                                    .Rank = rank,
                                    .Score = ScoreOf(userScore),
                                    .Avatar = AvatarOf(pictureId),
                                    .DisplayName = QString::fromStdString(displayName)};
    };
}

// Pads only, never cuts: 7 gives "07", 12 stays "12" and 123 stays "123".
QString TwoDigits(std::int64_t value)
{
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

LeaderboardScreenController::LeaderboardScreenController()
{
    PublishInstance();
}

LeaderboardScreenController::~LeaderboardScreenController() = default;

Task<> LeaderboardScreenController::PrepareOpen(ViewEntityId from, CancellationToken token)
{
    co_await ViewExposer::PrepareOpen(from, token);

    // Each opening starts clean: the list in view and still empty, no message but the one that says it is loading,
    // and nothing left of an earlier opening.
    viewport_->setVisible(true);
    for (QQuickItem* message : {loadingErrorMessage_, maintenanceErrorMessage_, noMoreResultMessage_})
        message->setVisible(false);
    loadingMessage_->setVisible(true);
    // Stops the load and the click loop of an earlier opening before their source is replaced, so
    // they cannot act on the view that was just reset.
    if (opening_)
        opening_->Cancel();
    opening_.emplace(DestroyToken());
    // A new channel for each opening leaves unread clicks behind in the old one. It must exist
    // before `ClickOnUser` starts, which takes its own reference to it.
    clickUserChannel_ = std::make_shared<ClickChannel>();
    // Nothing is built while the leaderboard is disabled. A service pointer that is still null
    // makes `LoadLeaderboard` show the loading error.
    if (LeaderboardManager::Instance().IsEnabled())
        individualLeaderboardUiService_ = &IndividualLeaderboardUiServiceBuilder::Build<LeaderboardListItemExposer>(
            *leaderboardListPirel_, CreateItemModelFromWebServicesInfosFunc(), UpdateItemViewFromItemModelAsyncFunc());
    Spawn(LoadLeaderboard(opening_->Token()));
    Spawn(ClickOnUser(opening_->Token()));
}

void LeaderboardScreenController::OnDestroy()
{
    // The tasks are cancelled first, then the pointer is cleared, and the builder destroys its
    // service last. The pointer does not own the service and must not outlive it.
    if (opening_)
        opening_->Cancel();
    individualLeaderboardUiService_ = nullptr;
    IndividualLeaderboardUiServiceBuilder::Destroy();
}

LeaderboardListPirel::UpdateItemViewFromItemModelAsyncFunc
LeaderboardScreenController::UpdateItemViewFromItemModelAsyncFunc()
{
    // The channel is read through `this` at each call, so a row configured now sends its clicks to
    // the current opening.
    return [this](int /*index*/, LeaderboardListItemExposer& exposer, const LeaderboardItemModel& model, bool sticky,
                  CancellationToken token) { return exposer.Configure(sticky, model, clickUserChannel_, token); };
}

// Swaps both the loading message and the list for `message`. The list stays hidden until
// `PrepareOpen` shows it again.
void LeaderboardScreenController::ShowMessage(QQuickItem* message)
{
    loadingMessage_->setVisible(false);
    message->setVisible(true);
    viewport_->setVisible(false);
}

void LeaderboardScreenController::RefreshUserPseudo(const QString& name)
{
    // The pinned row of the player is an item apart from the list and may be absent, so the new
    // name goes to both places.
    if (LeaderboardListItemExposer* pinned = leaderboardListPirel_->PlayerListItemExposer())
        pinned->UpdatePlayerName(name);
    leaderboardListPirel_->UpdatePlayerName(name);
}

Task<> LeaderboardScreenController::LoadLeaderboard(CancellationToken token)
{
    LeaderboardManager& manager = LeaderboardManager::Instance();
    // Fetches `Info` anew at each call, so the wait ends once the manager has moved on. A period
    // that has run out while the status is still InGroup counts as a gap too, and the loading
    // message stays up meanwhile.
    const auto isBetweenPeriods = [&manager] {
        const LeaderboardInfo& info = manager.Info();
        return (info.Status == Status::InGroup && !info.CurrentPeriodData.IsAlive()) ||
               info.Status == Status::WaitForResult;
    };
    if (isBetweenPeriods())
        co_await WaitWhile(isBetweenPeriods, token);
    if (!individualLeaderboardUiService_) {
        ShowMessage(loadingErrorMessage_);
        co_return;
    }

    // A finished period's result goes before the current group; all other statuses fall through to
    // the group request below.
    if (manager.Info().Status == Status::HasResult) {
        using Error = PrepareToShowLastPeriodResultRankedListError;
        const auto shown = co_await individualLeaderboardUiService_->SafePrepareToShowLastPeriodResultRankedListAsync(
            manager.Info().ResultPeriodData.SeasonId, token);
        // After a cancel the messages may already belong to a newer opening, so nothing may be
        // touched.
        if (token.IsCancellationRequested())
            co_return;
        if (shown.IsOk()) {
            loadingMessage_->setVisible(false);
            manager.SetLastResultSeen(true);
            co_return;
        }
        const auto& error = shown.Error();
        Log::Error("{0}", error.Error);
        switch (error.Error) {
        case Error::NoResultToDisplay:
        case Error::UserNotEligible:
            // The service has no list for this player, so the result counts as seen although an
            // error is shown. An unavailable service or an inner exception leaves it unseen.
            manager.SetLastResultSeen(true);
            ShowMessage(loadingErrorMessage_);
            co_return;
        case Error::ServiceUnavailable: ShowMessage(maintenanceErrorMessage_); co_return;
        case Error::InnerException:
            if (error.InnerException)
                Log::Exception(error.InnerException);
            ShowMessage(loadingErrorMessage_);
            co_return;
        }
        throw ArgumentOutOfRangeException(Format("PrepareToShowLastPeriodResultRankedListError ({0})", error.Error));
    }

    using Error = PrepareToShowCurrentGroupRankedListError;
    const auto shown = co_await individualLeaderboardUiService_->SafePrepareToShowCurrentGroupRankedListAsync(token);
    if (token.IsCancellationRequested())
        co_return;
    if (shown.IsOk()) {
        loadingMessage_->setVisible(false);
        co_return;
    }
    const auto& error = shown.Error();
    Log::Error("{0}", error.Error);
    switch (error.Error) {
    // The errors are sorted by the message they lead to: a general loading error, no more results
    // once the period or season is over, and maintenance when the service is unavailable.
    case Error::GameIdNotFound:
    case Error::SeasonNotFound:
    case Error::GroupNotFound:
    case Error::InvalidConfiguration:
    case Error::UserHasNotPlayedThisPeriod:
    case Error::NoActivePeriod:
    case Error::UserNotEligible: ShowMessage(loadingErrorMessage_); co_return;
    case Error::PeriodFinished:
    case Error::SeasonFinished: ShowMessage(noMoreResultMessage_); co_return;
    case Error::ServiceUnavailable: ShowMessage(maintenanceErrorMessage_); co_return;
    case Error::InnerException:
        if (error.InnerException)
            Log::Exception(error.InnerException);
        ShowMessage(loadingErrorMessage_);
        co_return;
    }
    throw ArgumentOutOfRangeException(Format("PrepareToShowCurrentGroupRankedListError ({0})", error.Error));
}

Task<> LeaderboardScreenController::ClickOnUser(CancellationToken token)
{
    // The local reference keeps this channel alive across the awaits, even after `PrepareOpen` has
    // put a new one in the member.
    const std::shared_ptr<ClickChannel> clicks = clickUserChannel_;
    while (true) {
        co_await clicks->Read(token);
        // Without a navigation manager the click is used up and has no effect.
        if (NavigationManager* navigation = NavigationManager::Instance())
            navigation->Open(PopupEntityId::PseudoChange);
    }
}

QString LeaderboardTimer::LocalizeTimer(Seconds timeLeft, const QString& minutesId, const QString& hoursId,
                                        const QString& daysId)
{
    using namespace std::chrono;
    // Time below zero counts as zero, and fractions of a second are cut. The text then shows the
    // two largest units: 90061 seconds give 1 day and "01" hours, 3725 give "01" and "02", 65 give
    // "01" and "05".
    const auto left = floor<seconds>(std::max(timeLeft, Seconds(0)));
    // The remainder after whole days keeps the hours between 0 and 23, so the days are not counted
    // twice.
    const hh_mm_ss time(left % days(1));
    if (left >= days(1))
        return Localize(daysId, QString::number(floor<days>(left).count()), TwoDigits(time.hours().count()));
    if (left >= hours(1))
        return Localize(hoursId, TwoDigits(time.hours().count()), TwoDigits(time.minutes().count()));
    return Localize(minutesId, TwoDigits(time.minutes().count()), TwoDigits(time.seconds().count()));
}

void LeaderboardTimer::OnUpdate()
{
    const LeaderboardInfo& info = LeaderboardManager::Instance().Info();
    const int status = static_cast<int>(info.Status);
    // Compares by number, so WaitForMinLevel has to stay the highest status. A new one placed
    // after it would throw here until the bound is moved.
    if (status > static_cast<int>(Status::WaitForMinLevel))
        throw ArgumentOutOfRangeException(Format("Status ({0})", status));
    // The button is switched only when the status changes, whereas the InGroup countdown is
    // written at each update because time moves on under the same status.
    const bool changed = lastStatus_ != status;
    lastStatus_ = status;
    switch (info.Status) {
    case Status::InGroup:
        if (changed)
            Enable();
        // The period can run out before the manager refreshes its status, and the ended text fills
        // that time.
        if (info.CurrentPeriodData.HasValue && info.CurrentPeriodData.IsAlive())
            SetTimeLeft(info.CurrentPeriodData.TimeLeft());
        else
            SetEnded();
        break;
    case Status::HasResult:
        // The button stays available so that the result can be opened. The text is fixed, so
        // setting it once is enough.
        if (changed) {
            Enable();
            SetEnded();
        }
        break;
    default:
        if (changed) {
            Disable();
            SetEnded();
        }
        break;
    }
}

void LeaderboardTimer::SetTimeLeft(Seconds timeLeft)
{
    SetText(LocalizeTimer(timeLeft, timerMinutes_, timerHours_, timerDays_));
    // `endText_` is optional. It accompanies a running countdown and is hidden by `SetEnded`.
    if (endText_)
        endText_->setVisible(true);
}

void LeaderboardTimer::SetEnded()
{
    SetText(Localize(timerEnded_));
    if (endText_)
        endText_->setVisible(false);
}

void LeaderboardTimer::SetText(const QString& text)
{
    // The same text again would only make the scene draw.
    if (text_->property("text").toString() != text)
        text_->setProperty("text", text);
}

void LeaderboardButton::Enable()
{
    canvasGroup_->setVisible(true);
}

void LeaderboardButton::Disable()
{
    canvasGroup_->setVisible(false);
}

void RegisterLeaderboardTypes()
{
    // QML can create these types only after they are registered, so this has to run before a scene
    // that uses them is loaded.
    RegisterQmlTypes<LeaderboardButton, LeaderboardListItemExposer, LeaderboardListPirel, LeaderboardScreenController,
                     LeaderboardTimer>();
}

} // namespace Game::Leaderboard
