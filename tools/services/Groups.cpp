/*
 * Keeps scores by season and period in memory and answers the group calls from them. AddScore
 * files a user's running total under the current period; once that period ends, the same entry
 * counts as a pending result until SetResultDisplayed marks it. Team scores lie in a map of their
 * own and do not enter these results. Members joins the stored entries with computed rivals, for
 * the current group and for results alike.
 */
#include "tools/services/Groups.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace StandIn {
namespace {

constexpr int Ok = 1;
constexpr int LeagueId = 1;

enum ScoreStatus { NewGroup = 2, SeasonNotFound = 3, NoActivePeriod = 4 };
// Bits that GetUserStatus combines: 2 + 4 + 8 = 14 is a user in a group who also has a result
// still being computed.
enum UserFlag { InGroup = 2, ResultAvailable = 4, Computing = 8 };

} // namespace

Json Groups::AddScore(const Call& call)
{
    const int seasonId = call.Request.at("sid");
    const double score = call.Request.at("s");
    if (const auto status = WhyNoScore(seasonId, call.Now))
        return {{"ss", *status}, {"ns", 0}};

    // SetScore replaces the whole entry, so the old score is added first: 5, then 3, stores 8.
    // Afterwards `before` is only tested for null.
    const Entry* before = FindCurrent(call, seasonId);
    const double total = score + (before ? before->Score : 0);
    SetScore(call.UserId, seasonId, total, call.Now);
    return {{"ss", before ? Ok : NewGroup}, {"ns", total}};
}

Json Groups::AddTeamScore(const Call& call)
{
    const int seasonId = call.Request.at("sid");
    const std::string teamId = call.Request.at("tid");
    const double score = call.Request.at("s");
    if (teamId.empty())
        throw Refusal{Refusal::InvalidParameter};
    if (const auto status = WhyNoScore(seasonId, call.Now))
        return {{"ss", *status}, {"ns", 0}, {"nus", 0}};

    // WhyNoScore found a running period, so the dereference holds. A team's first score creates it
    // empty, which must be noticed before the share is added.
    auto& team = teams_[{seasonId, *periods_.Current(call.Now)}][teamId];
    const int status = team.empty() ? NewGroup : Ok;
    team[call.UserId] += score;
    double total = 0;
    for (const auto& [member, share] : team)
        total += share;
    return {{"ss", status}, {"ns", total}, {"nus", team[call.UserId]}};
}

Json Groups::GetCurrentGroup(const Call& call) const
{
    enum { UnknownSeason = 2, HasNotPlayed = 7, BetweenPeriods = 8 };
    const int seasonId = call.Request.at("sid");
    const auto period = periods_.Current(call.Now);
    if (!seasons_.Exists(seasonId))
        return {{"s", UnknownSeason}};
    if (!FindCurrent(call, seasonId))
        return {{"s", period ? HasNotPlayed : BetweenPeriods}};

    Json scores = Json::array();
    for (const Entry& entry : Members({seasonId, *period}, call.Now))
        scores.push_back({{"uid", entry.UserId}, {"s", entry.Score}, {"lp", entry.LastPlayed}});
    return {{"s", Ok}, {"gs", std::move(scores)}};
}

Json Groups::GetUserStatus(const Call& call) const
{
    // Without "sid" this looks for season 0, which has no entry since the ids start at 1. The
    // results below cover all seasons either way.
    const Entry* current = FindCurrent(call, call.Request.value("sid", 0));
    int flags = current ? InGroup : 0;
    Json seasonIds = Json::array();
    Json results = Json::array();
    for (int seasonId = 1; seasons_.Exists(seasonId); ++seasonId) {
        const auto key = FindPendingResult(call, seasonId);
        if (!key)
            continue;
        flags |= ResultAvailable;
        // If a period ends at 1000 and computing takes 30 seconds, the bit is set up to 1029. One
        // such season sets it for the whole answer.
        if (call.Now < periods_.EndOf(key->Period) + options_.ComputingTime.count())
            flags |= Computing;
        seasonIds.push_back(seasonId);
        results.push_back(
            {{"sid", seasonId}, {"pid", periods_.IdOf(key->Period)}, {"lid", LeagueId}, {"gid", key->Period + 1}});
    }
    return {{"us", flags}, {"prs", seasonIds}, {"s", current ? current->Score : 0}, {"pr", results}};
}

Json Groups::GetLastPeriodResult(const Call& call) const
{
    constexpr int NoResultToDisplay = 2;
    const auto key = FindPendingResult(call, call.Request.at("sid"));
    if (!key)
        return {{"st", NoResultToDisplay}};

    std::vector<Entry> members = Members(*key, call.Now);
    // Highest score first, and on a tie the latest player first. Rivals carry a time just before
    // the period, so a user with an equal score outranks them. Tied members still get different
    // ranks.
    std::ranges::stable_sort(members, std::greater(),
                             [](const Entry& entry) { return std::pair(entry.Score, entry.LastPlayed); });
    Json scores = Json::array();
    for (int rank = 0; const Entry& entry : members) {
        ++rank;
        scores.push_back({{"uid", entry.UserId}, {"rk", rank}, {"s", entry.Score}, {"rw", Seasons::RewardFor(rank)}});
    }
    return {{"st", Ok},
            {"sid", key->SeasonId},
            {"pid", periods_.IdOf(key->Period)},
            {"lid", LeagueId},
            {"sc", std::move(scores)}};
}

Json Groups::SetResultDisplayed(const Call& call)
{
    enum { AlreadyMarked = 2, NoResultToMark = 3 };
    const int seasonId = call.Request.at("sid");
    if (const auto key = FindPendingResult(call, seasonId)) {
        // Only the oldest pending result is marked; a later one then becomes the next to be shown.
        groups_.at(*key).at(call.UserId).IsResultDisplayed = true;
        return {{"s", Ok}};
    }
    const bool hadResult = std::ranges::any_of(groups_, [&](const auto& group) {
        const auto& [key, entries] = group;
        return key.SeasonId == seasonId && entries.contains(call.UserId) && entries.at(call.UserId).IsResultDisplayed;
    });
    return {{"s", hadResult ? AlreadyMarked : NoResultToMark}};
}

double Groups::TotalScore(const std::string& userId, int seasonId) const
{
    double total = 0;
    for (const auto& [key, entries] : groups_)
        if (key.SeasonId == seasonId && entries.contains(userId))
            total += entries.at(userId).Score;
    return total;
}

void Groups::SetScore(const std::string& userId, int seasonId, double score, UnixTime now)
{
    // Throws where AddScore, which asks WhyNoScore beforehand, answers with a status. The score
    // given is the new total, not an addition.
    if (WhyNoScore(seasonId, now))
        throw Platform::InvalidOperationException("No period of that season is running.");
    groups_[{seasonId, *periods_.Current(now)}][userId] = {.UserId = userId, .Score = score, .LastPlayed = now};
}

std::optional<int> Groups::WhyNoScore(int seasonId, UnixTime now) const
{
    if (!seasons_.Exists(seasonId))
        return SeasonNotFound;
    if (!periods_.Current(now))
        return NoActivePeriod;
    return std::nullopt;
}

const Groups::Entry* Groups::FindCurrent(const Call& call, int seasonId) const
{
    const auto period = periods_.Current(call.Now);
    const auto group = period ? groups_.find({seasonId, *period}) : groups_.end();
    return group != groups_.end() && group->second.contains(call.UserId) ? &group->second.at(call.UserId) : nullptr;
}

// The oldest comes first, so that a user who missed several results gets them all, one after the other.
std::optional<Groups::GroupKey> Groups::FindPendingResult(const Call& call, int seasonId) const
{
    // The map sorts by season, then by period, which gives that order.
    for (const auto& [key, entries] : groups_) {
        const auto entry = entries.find(call.UserId);
        if (key.SeasonId == seasonId && call.Now >= periods_.EndOf(key.Period) && entry != entries.end() &&
            !entry->second.IsResultDisplayed)
            return key;
    }
    return std::nullopt;
}

// The rivals are not stored: their scores follow from the seed, the group and the time.
std::vector<Groups::Entry> Groups::Members(GroupKey key, UnixTime now) const
{
    // Period and season fill separate halves of the number, so groups start from different seeds,
    // while one group's rivals draw the same final scores at any time.
    Platform::Random random(options_.Seed ^ (static_cast<std::uint64_t>(key.Period) << 32 | key.SeasonId));
    // A third at the start, all at the end: a final score of 9 shows as 3, then 6 halfway, then 9.
    const double share = (1 + 2 * periods_.Progress(key.Period, now)) / 3;

    std::vector<Entry> members;
    for (const std::string& rivalId : rivalIds_) {
        // Squared, since few players are keen and many are not.
        const double finalScore = options_.TopRivalScore * std::pow(random.NextDouble(), 2);
        members.push_back({rivalId, std::round(finalScore * share), periods_.StartOf(key.Period) - 1});
    }
    // Throws if no user has an entry under `key`; the callers take it from an entry they found.
    for (const auto& [userId, entry] : groups_.at(key))
        members.push_back(entry);
    return members;
}

} // namespace StandIn
