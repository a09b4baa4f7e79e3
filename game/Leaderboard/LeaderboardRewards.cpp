// The manager's work for the player: scores, trophies, the avatar, and the questions of the end-of-match popups.

#include "game/Leaderboard/LeaderboardManager.h"
#include "game/Trophies/TrophyManager.h"
#include "game/UserData/UserDataHelper.h"
#include "libs/leaderboard-bundle/LeaderboardWrapper.h"

namespace Game::Leaderboard {

namespace {

using namespace Platform;
using namespace Tamrin::GameServices::Leaderboard;
using Bundle::GenericError;
using Bundle::LeaderboardWrapper;
using Bundle::SetUserInfoError;

// Throws rather than returning, so the calling coroutine unwinds at that await and runs none of
// its later steps.
void ThrowIfCancelled(const CancellationToken& token)
{
    if (token.IsCancellationRequested())
        throw OperationCanceledException();
}

// Ends the switches over service enums: a value that no case names is reported with its number or
// name instead of being silently ignored. The `auto` parameter lets one helper serve several enum
// types.
[[noreturn]] void ThrowUnexpected(std::string_view what, auto value)
{
    throw ArgumentOutOfRangeException(Format("{0} ({1})", what, value));
}

// An error of kind InnerException may still carry a null pointer. The fallback text then makes
// sure that the failure leaves a trace in the log.
void LogInnerException(const std::exception_ptr& error, std::string_view fallback)
{
    if (error)
        Log::Exception(error);
    else
        Log::Exception(std::runtime_error(std::string(fallback)));
}

/// Each refusal of the user service, alone or with others.
bool IsRefusal(SetUserInfoError error)
{
    constexpr int Refusals =
        static_cast<int>(SetUserInfoError::Error) | static_cast<int>(SetUserInfoError::ShortnameIsBadBehaviour) |
        static_cast<int>(SetUserInfoError::ShortnameIsTooLong) | static_cast<int>(SetUserInfoError::PictureIsTooLong) |
        static_cast<int>(SetUserInfoError::ShortnameIsTooShort);
    const int code = static_cast<int>(error);
    // The codes combine as bits, so the mask must leave nothing over: ShortnameIsTooLong with
    // PictureIsTooLong gives 0 and counts as a refusal, while one extra bit outside the mask does
    // not. Zero would pass the mask too, hence the separate test.
    return code != 0 && (code & ~Refusals) == 0;
}

} // namespace

// A loss is posted as 0 and not skipped, because the reply to a post can also report a new group.
void LeaderboardManager::EndGame(bool won)
{
    if (IsEligible())
        AddScore(won ? 1 : 0);
}

bool LeaderboardManager::IsPeriodActive() const
{
    // `HasValue` is tested first at both levels, so `IsAlive` is asked only of a period that is
    // there.
    return info_.HasValue && info_.CurrentPeriodData.HasValue && info_.CurrentPeriodData.IsAlive();
}

void LeaderboardManager::AddScore(int score)
{
    // A dropped score leaves `endGameScoreAdded_` as it was, so the flag is right only if
    // `ResetEndGameScoreAdded` ran at the start of the match.
    if (!isEnabled_ || !IsPeriodActive())
        return;
    // Set before the service answers, so the end of the match can read it at once: 1 gives true, 0
    // gives false. The reply is recorded separately, in `scoreAccepted_` and `enteringGroup_`.
    endGameScoreAdded_ = score > 0;
    tasks_.Spawn(PostScore(score, cancellation_.Token()));
}

Task<> LeaderboardManager::PostScore(int score, CancellationToken token)
{
    const auto posted = co_await LeaderboardWrapper::IndividualLeaderboardService().SafeIncreaseScoreAsync(
        static_cast<double>(score), token);
    // A post that failed on the way is queued by the client, and sent again later.
    if (posted.IsErr())
        co_return;
    switch (posted.Value().ScoreStatus) {
    // `Info` may still say NotInGroup at this point. The flag lets the popup questions below treat
    // the player as a group member already.
    case SetScoreStatus::NewGroup: enteringGroup_ = true; break;
    case SetScoreStatus::Ok: scoreAccepted_ = true; break;
    case SetScoreStatus::SeasonNotFound:
    case SetScoreStatus::NoActivePeriod:
    case SetScoreStatus::SeasonFinished:
    case SetScoreStatus::InvalidConfiguration: break;
    default: ThrowUnexpected("ScoreStatus", posted.Value().ScoreStatus);
    }
}

void LeaderboardManager::UpdateAvatar()
{
    SetPlayerAvatar();
}

void LeaderboardManager::SetPlayerAvatar()
{
    if (isEnabled_)
        tasks_.Spawn(PushAvatar(cancellation_.Token()));
}

Task<> LeaderboardManager::PushAvatar(CancellationToken token)
{
    // The picture id is the avatar index as decimal text, index 7 being sent as "7". `AvatarOf` in
    // the screen controller parses it back, so both sides must keep the same format.
    const std::string pictureId = std::to_string(UserDataHelper::GetAvatarPlayerIndex());
    const auto pushed = co_await LeaderboardWrapper::UserService().SafeSetUserPictureIdAsync(pictureId, token);
    if (pushed.IsOk())
        co_return;
    // An unavailable service and a plain refusal are dropped without a log entry, and nothing here
    // tries again. An inner exception is logged, and a code outside these groups throws.
    const SetUserInfoError error = pushed.Error().Error;
    if (error == SetUserInfoError::InnerException)
        LogInnerException(pushed.Error().InnerException, "Unknown avatar error");
    else if (error != SetUserInfoError::ServiceUnavailable && !IsRefusal(error))
        ThrowUnexpected("SetUserInfoError", error);
}

// Handles the pending seasons one after another: fetch the result, store the trophy, then tell the
// service that the result was displayed. With seasons 3 and 4 pending and `canAcknowledgeLast`
// false, 3 is acknowledged, while 4 gets its trophy, stays pending and is returned for display.
// With `canAcknowledgeLast` true both are acknowledged and the returned value is empty.
Task<ResultPeriodData> LeaderboardManager::GainRewardsLeft(std::string userId, GetUserStatusResponse response,
                                                           bool canAcknowledgeLast, CancellationToken token)
{
    using Tamrin::GameServices::HasFlags;
    ResultPeriodData result;
    // While the group is still computing, nothing is fetched, even if a previous result is flagged
    // as available.
    if (HasFlags(response.UserStatus, UserStatus::GroupIsComputing) ||
        !HasFlags(response.UserStatus, UserStatus::PreviousPeriodResultAvailable))
        co_return result;
    if (response.PendingResultSeasonIds.empty()) {
        Log::Exception(std::runtime_error("No seasonId for pending result"));
        co_return result;
    }

    const std::vector<int> seasonIds = response.PendingResultSeasonIds;
    for (std::size_t i = 0; i < seasonIds.size(); ++i) {
        const int seasonId = seasonIds[i];
        const bool keepsUnacknowledged = i + 1 == seasonIds.size() && !canAcknowledgeLast;
        auto lastResult =
            co_await LeaderboardWrapper::IndividualLeaderboardService().SafeGetLastPeriodResultAsync(seasonId, token);
        // Checked after the await, so a cancelled run neither stores a trophy nor acknowledges a
        // result.
        ThrowIfCancelled(token);
        if (lastResult.IsErr()) {
            switch (lastResult.Error().Error) {
            // A season that fails is passed over without being acknowledged, so the remaining
            // seasons still get their turn.
            case GenericError::UserNotEligible:
            case GenericError::ServiceUnavailable: continue;
            case GenericError::InnerException:
                LogInnerException(lastResult.Error().InnerException, "Unknown Period Result error InnerException");
                continue;
            }
            ThrowUnexpected("GenericError", lastResult.Error().Error);
        }
        const GetLastPeriodResultResponse& r = lastResult.Value();
        // Without a row for the player there is no reward to store, and the season is not
        // acknowledged either.
        const auto row = std::ranges::find(r.Scores, userId, &RankedScore::UserId);
        if (row == r.Scores.end())
            continue;
        // Set before the trophy is tried, so the result is returned for display even when storing
        // the trophy fails.
        if (keepsUnacknowledged)
            result = ResultPeriodData(r.SeasonId, r.PeriodId);
        Log::Info("Leaderboard - Find reward for season {0} and period {1}, {2} - {3}", seasonId, r.PeriodId,
                  row->Reward, result.ToString());
        // `GainTrophy` stands first in the condition below, so a result that stays unacknowledged
        // still gets its trophy. With the operands swapped it would be skipped.
        const std::int64_t periodId = r.PeriodId;
        const std::string reward = row->Reward;
        // A result is marked as shown only once its trophy is on disk: a failed request or save would have lost it.
        if (!co_await GainTrophy(token, periodId, seasonId, reward) || keepsUnacknowledged)
            continue;
        Log::Info("Leaderboard - Acknowledge result for season {0}", seasonId);
        auto acknowledged =
            co_await LeaderboardWrapper::IndividualLeaderboardService().SafeSetResultDisplayedAsync(seasonId, token);
        // The outcome can be ignored: if the season is still pending at the next pass,
        // `GainTrophy` finds the trophy owned and the acknowledgement is sent again.
        static_cast<void>(acknowledged);
        ThrowIfCancelled(token);
    }
    co_return result;
}

Task<bool> LeaderboardManager::GainTrophy(CancellationToken token, std::int64_t id, int seasonId, std::string reward)
{
    // Trophies are keyed by period id. Testing this before the request makes repeated calls for
    // the same result cheap and keeps a trophy from being stored twice.
    if (TrophyManager::Instance().Owned(id)) {
        Log::Warning("Try to unlock already owned trophy");
        co_return true;
    }
    auto season = co_await LeaderboardWrapper::ConfigurationService().SafeGetSeasonInfoAsync(seasonId, token);
    ThrowIfCancelled(token);
    // False tells `GainRewardsLeft` to leave the result pending, so the trophy can be tried again.
    if (season.IsErr()) {
        const GenericError error = season.Error().Error;
        Log::Error("{0}", error);
        switch (error) {
        case GenericError::UserNotEligible:
        case GenericError::ServiceUnavailable: co_return false;
        case GenericError::InnerException:
            if (season.Error().InnerException)
                Log::Exception(season.Error().InnerException);
            co_return false;
        }
        ThrowUnexpected("GenericError", error);
    }
    const auto& periods = season.Value().Periods;
    // Searches from the back, so the last of several periods with the same id would win. The
    // reversed view gives reverse iterators, which is why the end is `rend`.
    const auto period = std::ranges::find(periods | std::views::reverse, id, &Period::Id);
    if (period == periods.rend()) {
        Log::Warning("Cannot find trophy for season {0} and period {1}", seasonId, id);
        // True although nothing was stored: the season does not list this period, and false would
        // keep the result pending with no trophy to gain.
        co_return true;
    }
    Log::Info("Leaderboard - Gain trophy for season {0} and period {1} {2} - {3}", seasonId, id,
              Tamrin::Common::Json::ToText(period->StartDate), reward);
    if (!TrophyManager::Instance().Gain(*period, reward)) {
        Log::Error("Leaderboard - The trophy for season {0} and period {1} was not stored; its result stays pending",
                   seasonId, id);
        co_return false;
    }
    co_return true;
}

bool LeaderboardManager::CanShowLeaderboardHelp() const
{
    // `enteringGroup_` covers the time between a post that opened a group and the refresh that
    // makes `Info` say InGroup.
    const bool inGroup = info_.Status == Status::InGroup || (info_.Status == Status::NotInGroup && enteringGroup_);
    return inGroup && !UserDataHelper::LeaderboardWelcomeSeen();
}

bool LeaderboardManager::CanShowLeaderboardStarted() const
{
    // Uses the same group test as the help popup but asks per period: with period 12 running, a
    // stored 11 gives true and a stored 12 gives false.
    const bool inGroup = info_.Status == Status::InGroup || (info_.Status == Status::NotInGroup && enteringGroup_);
    return inGroup && info_.CurrentPeriodData.PeriodId != UserDataHelper::LeaderboardPeriodSeen();
}

} // namespace Game::Leaderboard
