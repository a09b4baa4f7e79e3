/*
 * Keeps the player's leaderboard status up to date in one long-running task. Initialize builds the
 * service client and spawns RefreshLoop, which first obtains a user id and then repeats:
 * RefreshStatus asks the service, SetInfo publishes the answer, and WaitAfter holds the next
 * request back until the status can have changed. After an error a growing delay takes its place.
 * Flags such as lastResultSeen_ and enteringGroup_ can end a wait early. Dispose cancels the
 * loop's token and then clears the tasks.
 */
#include "game/Leaderboard/LeaderboardManager.h"

#include "game/Navigation/Managers/NavigationManager.h"
#include "game/Notifications/NotificationManager.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "libs/common/io/FileKey.h"
#include "libs/common/json/TextForm.h"
#include "libs/leaderboard-bundle/ClientBundleServiceBuilder.h"
#include "libs/leaderboard-bundle/LeaderboardWrapper.h"
#include "platform/core/Application.h"
#include "platform/core/Waits.h"
#include "platform/scene/Texts.h"

namespace Game::Leaderboard {

namespace {

using namespace std::chrono_literals;
using namespace Platform;
using namespace Tamrin::GameServices::Leaderboard;
using Bundle::GenericError;
using Bundle::GetCurrentSeasonInfoError;
using Bundle::GetNextSeasonInfoError;
using Bundle::LeaderboardWrapper;
using Tamrin::Common::Json::DurationText;

// In seconds. Repeated errors wait 60, 120, 240, 480 and then 600 each time; a refresh without an
// error starts again at 60.
constexpr int FirstErrorDelay = 60;
constexpr int LastErrorDelay = 600;
constexpr Seconds NoNextPeriodDelay = 120s;
/// A period whose start has passed already is asked for again after this, and not at once.
constexpr Seconds ShortestRefreshDelay = 5s;

std::string Duration(Seconds duration)
{
    return DurationText(std::chrono::floor<std::chrono::seconds>(duration));
}

// Called after the service requests: they report failure as a value, so a cancelled one could
// otherwise be taken for an answer or an error and published.
void ThrowIfCancelled(const CancellationToken& token)
{
    if (token.IsCancellationRequested())
        throw OperationCanceledException();
}

template <typename TError>
LeaderboardInfo ErrorState(TError error)
{
    switch (static_cast<int>(error)) {
    case static_cast<int>(GenericError::UserNotEligible): return LeaderboardInfo(Status::None);
    case static_cast<int>(GenericError::ServiceUnavailable): return LeaderboardInfo(Status::ServerMaintenance);
    case static_cast<int>(GenericError::InnerException): return LeaderboardInfo(Status::ServiceError);
    default: break;
    }
    // Guarded at compile time: for another error type these comparisons would not compile.
    if constexpr (std::is_same_v<TError, GetCurrentSeasonInfoError>)
        if (error == GetCurrentSeasonInfoError::GameIdNotFound || error == GetCurrentSeasonInfoError::NoActiveSeason ||
            error == GetCurrentSeasonInfoError::NoActivePeriod)
            return LeaderboardInfo(Status::ServiceError);
    Log::Exception(std::runtime_error(Format("Unhandled error: {0}", error)));
    return LeaderboardInfo(Status::InnerError);
}

bool NavigationShowsHome()
{
    const NavigationManager* navigation = NavigationManager::Instance();
    return navigation && navigation->CurrentView() == ViewEntityId::Home;
}

bool IsServiceConfigured()
{
    const Settings& settings = Application::Current().Settings();
    return !settings.GetString("userServiceUrl").empty() && !settings.GetString("leaderboardServiceUrl").empty();
}

} // namespace

LeaderboardManager& LeaderboardManager::Instance()
{
    return Application::Current().Get<LeaderboardManager>();
}

LeaderboardManager::LeaderboardManager()
{
    // The client below goes before this object does; the tasks that use it must end first.
    onClosing_ = Application::Current().OnClosing.Subscribe([this] { Dispose(); });
}

LeaderboardManager::~LeaderboardManager()
{
    // OnClosing normally disposes first. Reaching this point undisposed is logged as an error, and
    // the tasks are ended here after all.
    if (!isDisposed_) {
        Log::Exception(std::logic_error("Destroying non disposed LeaderboardManager"));
        Dispose();
    }
}

void LeaderboardManager::Dispose()
{
    // Set first, so that Initialize starts nothing from now on. The tasks are told to stop before
    // they are cleared.
    isDisposed_ = true;
    cancellation_.Cancel();
    tasks_.Clear();
}

void LeaderboardManager::Initialize(std::string defaultLeaderboardName)
{
    // A second call is ignored and the first default name stays. isEnabled_ is left false when no
    // service is configured, so a later call may still succeed.
    if (isEnabled_ || isDisposed_ || !IsServiceConfigured())
        return;
    isEnabled_ = true;

    Bundle::DelegateManager::Instance().GetUserDisplayNameIfEmptyFunc =
        [defaultLeaderboardName](const Tamrin::GameServices::User::UserInfo& userInfo, CancellationToken token) {
            return GetUserDisplayNameIfEmptyFunc(userInfo, defaultLeaderboardName, std::move(token));
        };
    const ::Common::IO::FileKey key = ::Common::IO::LoadFileKey();
    ioService_ = std::make_unique<::Common::IO::IoService>(key.Key, key.Vector);
    Bundle::ClientBundleServiceBuilder::Build(/*isProductionEnvironment=*/true, *ioService_);
    tasks_.Spawn(RefreshLoop(cancellation_.Token()));
}

bool LeaderboardManager::IsEligible()
{
    return UserStatisticsHelper::GetRealGameStarted() > 9;
}

void LeaderboardManager::SetInfo(LeaderboardInfo info)
{
    info_ = info;
    InfoChanged.Raise();
}

Task<> LeaderboardManager::RefreshLoop(CancellationToken token)
{
    int errorTiming = FirstErrorDelay;
    SetInfo(LeaderboardInfo(Status::Loading));
    std::string userId;
    // The status loop begins only with a user id; until then each failed attempt is published and
    // followed by a growing delay.
    while (userId.empty()) {
        auto id = co_await LeaderboardWrapper::UserService().SafeGetUserIdAsync(token);
        ThrowIfCancelled(token);
        if (id.IsOk())
            userId = id.Value();
        if (userId.empty()) {
            // An empty id is no answer either: asking again at once would only repeat it.
            SetInfo(id.IsErr() ? ErrorState(id.Error().Error) : LeaderboardInfo(Status::ServiceError));
            SetPlayerAvatar();
            co_await Delay(Seconds(errorTiming), TimeKind::Unscaled, token);
            errorTiming = std::min(LastErrorDelay, 2 * errorTiming);
            continue;
        }
        SetPlayerAvatar();
    }
    userId_ = userId;

    errorTiming = FirstErrorDelay;
    while (!token.IsCancellationRequested()) {
        // RefreshStatus may leave a reward task running behind it. It gets this cycle's token, so
        // cancelling at the end of the pass stops that task before the next refresh starts
        // another.
        CancellationSource cycle(token);
        // Cleared before the request, not after: a group entered or a score accepted while the
        // refresh runs then still ends the wait for NotInGroup.
        enteringGroup_ = false;
        scoreAccepted_ = false;
        // Between the end of a period and the answer of the service the status is WaitForResult,
        // with the old period kept. An error state carries no period, so it stays as it is.
        if (info_.HasValue && info_.CurrentPeriodData.HasValue && !info_.CurrentPeriodData.IsAlive())
            SetInfo(LeaderboardInfo(Status::WaitForResult, info_.CurrentPeriodData, info_.NextPeriodData));
        Log::Info("Leaderboard - Refresh status");
        SetInfo(co_await RefreshStatus(userId, cycle.Token()));
        if (info_.IsError()) {
            Log::Info("Leaderboard - Error, try later {0}", errorTiming);
            co_await Delay(Seconds(errorTiming), TimeKind::Unscaled, token);
            errorTiming = std::min(LastErrorDelay, 2 * errorTiming);
        } else {
            errorTiming = FirstErrorDelay;
            // Gets the loop's token and not the cycle's, so that what it schedules is not
            // cancelled with the cycle.
            co_await WaitAfter(info_, token);
        }
        cycle.Cancel();
    }
}

Task<> LeaderboardManager::WaitAfter(LeaderboardInfo info, CancellationToken token)
{
    const std::string status = ToString(info.Status);
    switch (info.Status) {
    case Status::None:
    case Status::HasResult: {
        // Both ends go by the wall clock, so that a pause of the application does not make them late.
        UtcTime end;
        if (info.NextPeriodData.HasValue) {
            const Seconds toStart = info.NextPeriodData.TimeToStart();
            if (NotificationManager* notifications = NotificationManager::Instance())
                notifications->ScheduleLeaderboard(toStart, token);
            Log::Info("Leaderboard - {0}, refresh on next period start {1} or when LastResultAcknowledge", status,
                      Duration(toStart));
            // A start 2 s away, or already passed, still gives a wait of 5 s.
            end = UtcNow() + std::chrono::round<std::chrono::nanoseconds>(std::max(toStart, ShortestRefreshDelay));
        } else {
            if (NotificationManager* notifications = NotificationManager::Instance())
                notifications->CancelLeaderboard();
            Log::Info("Leaderboard - {0}, refresh in {1} or when LastResultAcknowledge", status,
                      NoNextPeriodDelay.count());
            end = UtcNow() + std::chrono::round<std::chrono::nanoseconds>(NoNextPeriodDelay);
        }
        co_await WaitUntil([this, end] { return IsResultAcknowledged() || UtcNow() >= end; }, token);
        Log::Info("Refresh after result");
        break;
    }
    case Status::InGroup: {
        if (NotificationManager* notifications = NotificationManager::Instance())
            notifications->CancelLeaderboard();
        Log::Info("Leaderboard - {0}, refresh in end period {1}", status, Duration(info.CurrentPeriodData.TimeLeft()));
        const CurrentPeriodData period = info.CurrentPeriodData;
        co_await WaitUntil([period] { return !period.IsAlive(); }, token);
        break;
    }
    case Status::NotInGroup: {
        Log::Info("Leaderboard - {0}, refresh when in group", status);
        const CurrentPeriodData period = info.CurrentPeriodData;
        // Besides the end of the period, two flags end this wait, since either can mean that the
        // player now has a group.
        co_await WaitUntil([this, period] { return enteringGroup_ || scoreAccepted_ || !period.IsAlive(); }, token);
        enteringGroup_ = false;
        break;
    }
    case Status::WaitForMinLevel:
        Log::Info("Leaderboard - {0}, refresh when Is Eligible", status);
        co_await WaitUntil(&LeaderboardManager::IsEligible, token);
        break;
    default:
        // No other status comes out of a refresh; a frame keeps a mistake from becoming a loop of requests.
        co_await Delay(ShortestRefreshDelay, TimeKind::Unscaled, token);
        break;
    }
}

// Acts as well as asks: WaitAfter polls it, and a seen result becomes acknowledged once Home is
// the current view. The answer then stays true until RefreshStatus has used it.
bool LeaderboardManager::IsResultAcknowledged()
{
    if (lastResultSeen_ && NavigationShowsHome()) {
        lastResultAcknowledge_ = true;
        lastResultSeen_ = false;
    }
    return lastResultAcknowledge_;
}

Task<LeaderboardInfo> LeaderboardManager::RefreshStatus(std::string userId, CancellationToken token)
{
    // Decided here without a request; WaitAfter then watches the same test.
    if (!IsEligible())
        co_return LeaderboardInfo(Status::WaitForMinLevel);

    auto status =
        co_await LeaderboardWrapper::IndividualLeaderboardService().SafeGetUserStatusAsync(std::nullopt, token);
    ThrowIfCancelled(token);
    if (status.IsErr())
        co_return ErrorState(status.Error().Error);
    const GetUserStatusResponse& response = status.Value();
    const bool isInGroup = Tamrin::GameServices::HasFlags(response.UserStatus, UserStatus::AlreadyInGroupThisPeriod);

    const LeaderboardInfo info = co_await GetCurrentSeasonInfo(isInGroup, token);
    if (info.HasValue && info.CurrentPeriodData.HasValue) {
        // Here every pending result is acknowledged, the shown one among them. The player's word covered that one
        // only: kept, it would acknowledge the next result before it is ever shown.
        lastResultAcknowledge_ = false;
        lastResultSeen_ = false;
        // Not awaited, so that the running period is shown without waiting for the rewards.
        tasks_.Spawn(GainRewardsLeft(userId, response, true, token));
        co_return info;
    }
    // Awaited here, because a result left over decides the status: HasResult then replaces the
    // season's status, even an error.
    const ResultPeriodData result = co_await GainRewardsLeft(userId, response, lastResultAcknowledge_, token);
    lastResultAcknowledge_ = false;
    if (result.HasValue)
        co_return LeaderboardInfo(Status::HasResult, info.CurrentPeriodData, info.NextPeriodData, result);
    co_return info;
}

Task<LeaderboardInfo> LeaderboardManager::GetCurrentSeasonInfo(bool isInGroup, CancellationToken token)
{
    auto season = co_await LeaderboardWrapper::ConfigurationService().SafeGetCurrentSeasonInfoAsync(
        LeaderboardType::Individual, token);
    ThrowIfCancelled(token);
    if (season.IsErr()) {
        // No active season is an expected gap and not a failure; the next season tells when to ask
        // again.
        if (season.Error().Error == GetCurrentSeasonInfoError::NoActiveSeason)
            co_return co_await LoadNextSeasonInfo(token);
        co_return ErrorState(season.Error().Error);
    }
    const Bundle::GetCurrentSeasonInfoResult& value = season.Value();
    const CurrentPeriodData current(value.CurrentPeriod, value.CurrentPeriod ? value.CurrentPeriod->Id : 0);
    const NextPeriodData next(value.NextPeriod);
    // A period that has ended counts as None even for a player in a group. The group matters only
    // while the period runs.
    const Status status = !current.IsAlive() ? Status::None : isInGroup ? Status::InGroup : Status::NotInGroup;
    co_return LeaderboardInfo(status, current, next);
}

Task<LeaderboardInfo> LeaderboardManager::LoadNextSeasonInfo(CancellationToken token)
{
    auto season = co_await LeaderboardWrapper::ConfigurationService().SafeGetNextSeasonInfoAsync(
        LeaderboardType::Individual, token);
    ThrowIfCancelled(token);
    if (season.IsErr()) {
        if (season.Error().Error == GetNextSeasonInfoError::NoNextSeason)
            co_return LeaderboardInfo(Status::None);
        co_return ErrorState(season.Error().Error);
    }
    // Without a start to wait for, WaitAfter lets the loop ask again after 120 s.
    if (season.Value().Periods.empty())
        co_return LeaderboardInfo(Status::None);
    co_return LeaderboardInfo(Status::None, {}, NextPeriodData(season.Value().Periods.front()));
}

Task<std::string> LeaderboardManager::GetUserDisplayNameIfEmptyFunc(Tamrin::GameServices::User::UserInfo userInfo,
                                                                    std::string defaultLeaderboardName,
                                                                    CancellationToken token)
{
    ThrowIfCancelled(token);
    // The number comes from the user id, so a player without a name gets the same one each time.
    co_return Localize(QString::fromStdString(defaultLeaderboardName), GetUserDefaultNumber(userInfo.UserId))
        .toStdString();
}

int LeaderboardManager::GetUserDefaultNumber(const std::string& uid)
{
    const std::u16string units = QString::fromStdString(uid).toStdU16String();
    const std::size_t start = units.size() > 16 ? units.size() - 16 : 0;
    std::uint32_t sum = 0;
    // The last 16 UTF-16 units are summed with weights taken from i, the index in the whole id.
    // For "AB" the weights are 15 ^ 27 = 20 and 14 ^ 27 = 21, so the sum is 20 * 65 + 21 * 66 =
    // 2686 and the result 2687.
    for (std::size_t i = start; i < units.size(); ++i) {
        // In an id longer than 16 units 15 - i turns negative, and the sum wraps modulo 2^32.
        // Unsigned arithmetic defines this, so the same id still gives the same number.
        const auto weight = static_cast<std::uint32_t>((15 - static_cast<std::int32_t>(i)) ^ 27);
        sum += weight * units[i];
    }
    // Gives 1 to 9999, and 1 for an empty id; different ids may share a number.
    return static_cast<int>(sum % 9999) + 1;
}

} // namespace Game::Leaderboard
