/*
 * Turns the service's period data into moments on the wall clock and answers how much time is
 * left. Durations that the service sends are added to the current time at construction, so a later
 * call measures against a fixed moment and needs no update. The periods' text forms are empty when
 * there is no value.
 */
#include "game/Leaderboard/LeaderboardInfo.h"

#include "libs/common/json/TextForm.h"
#include "platform/core/Application.h"

#include <fmt/format.h>

namespace Game::Leaderboard {

namespace {

using namespace std::chrono;
using Platform::Seconds;
using Platform::UtcNow;

Seconds Until(Platform::UtcTime moment)
{
    // A moment that has passed gives zero, not a negative time.
    return std::max(Seconds(moment - UtcNow()), Seconds(0));
}

} // namespace

std::string ToString(Status status)
{
    // The numbers are those of Status and must be kept in step with it.
    return Tamrin::Common::Json::EnumText(static_cast<int>(status), {{0, "Unknown"},
                                                                     {1, "Loading"},
                                                                     {2, "None"},
                                                                     {3, "ServerMaintenance"},
                                                                     {4, "ServiceError"},
                                                                     {5, "InnerError"},
                                                                     {6, "InGroup"},
                                                                     {7, "NotInGroup"},
                                                                     {8, "WaitForResult"},
                                                                     {9, "HasResult"},
                                                                     {10, "WaitForMinLevel"}});
}

// HasValue is declared first in the struct, so it is set before the end time that tests it; an
// empty optional is never dereferenced.
CurrentPeriodData::CurrentPeriodData(const Tamrin::Optional<Bundle::CurrentPeriodInfo>& currentPeriod, std::int64_t id)
    : HasValue(currentPeriod.HasValue()),
      PeriodEndTime(HasValue ? UtcNow() + currentPeriod->RemainingTime : Platform::UtcTime{}),
      PeriodId(id)
{}

bool CurrentPeriodData::IsAlive() const
{
    return HasValue && UtcNow() < PeriodEndTime;
}

Seconds CurrentPeriodData::TimeLeft() const
{
    return HasValue ? Until(PeriodEndTime) : Seconds(0);
}

std::string CurrentPeriodData::TimeLeftString() const
{
    const auto left = floor<seconds>(TimeLeft());
    // Whole seconds are compared, so the last 0.9 s already gives an empty text.
    if (left <= 0s)
        return "";
    // 93784 s are 1 day, 2 h, 3 min and 4 s and give "1:02"; 3661 s give "01:01::01".
    const hh_mm_ss time(left % days(1));
    if (left > days(1))
        return fmt::format("{}:{:02}", floor<days>(left).count(), time.hours().count());
    return fmt::format("{:02}:{:02}::{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::string CurrentPeriodData::ToString() const
{
    return HasValue ? Platform::Format("TimeLeftString: {0}, PeriodId: {1}", TimeLeftString(), PeriodId) : "";
}

NextPeriodData::NextPeriodData(const Tamrin::Optional<Bundle::NextPeriodInfo>& nextPeriod)
    : HasValue(nextPeriod.HasValue()),
      PeriodStartTime(HasValue ? UtcNow() + nextPeriod->TimeToStart : Platform::UtcTime{})
{}

// Here the service gives the start itself, so no current time is added.
NextPeriodData::NextPeriodData(const Tamrin::GameServices::Leaderboard::Entities::Period& period)
    : HasValue(true), PeriodStartTime(period.StartDate)
{}

Seconds NextPeriodData::TimeToStart() const
{
    // Callers that must tell an unknown start from a real one test HasValue first, as
    // LeaderboardManager::WaitAfter does.
    return HasValue ? Until(PeriodStartTime) : Seconds(hours(6));
}

std::string NextPeriodData::ToString() const
{
    return HasValue ? Platform::Format("TimeToStart: {0}", TimeToStart().count()) : "";
}

std::string ResultPeriodData::ToString() const
{
    return HasValue ? Platform::Format("SeasonId: {0}, PeriodId: {1}", SeasonId, PeriodId) : "";
}

} // namespace Game::Leaderboard
