/*
 * Answers calls about seasons and rewards as JSON, with times worked out from one schedule and the
 * moment passed in. The seasons differ by id alone: they share that schedule, so they start
 * together. Nothing is stored between calls. A field that is absent or of the wrong type throws a
 * JSON exception, which `Services::World::Serve` turns into HTTP 400.
 */
#include "tools/services/Seasons.h"

namespace StandIn {
namespace {

constexpr int GameId = 1;
constexpr int ConfigId = 1;
constexpr int RewardId = 1;
constexpr int RewardedRanks = 3;
constexpr int Individual = 1;

/// How many coming periods are announced. The season seems to end with the last of them.
constexpr int ComingPeriods = 3;

} // namespace

Json Seasons::GetActiveSeasons(const Json& request, UnixTime now) const
{
    constexpr int NoActiveSeason = 3;
    Json seasons = Json::array();
    // The time test does not depend on `id`, so the list holds the whole count or nothing. At the
    // first period's start the seasons pass from `GetNextSeasons` to here.
    for (int id = 1; id <= CountOfType(request) && now >= periods_.StartOf(0); ++id)
        seasons.push_back(DescribeActive(id, now));
    return {{"s", seasons.empty() ? NoActiveSeason : 1}, {"cs", seasons}};
}

Json Seasons::GetNextSeasons(const Json& request, UnixTime now) const
{
    constexpr int NoNextSeason = 2;
    Json seasons = Json::array();
    for (int id = 1; id <= CountOfType(request) && now < periods_.StartOf(0); ++id)
        seasons.push_back({{"id", id}, {"f", ""}, {"tts", periods_.StartOf(0) - now}, {"lt", Individual}});
    return {{"s", seasons.empty() ? NoNextSeason : 1}, {"ns", seasons}};
}

Json Seasons::GetSeason(const Json& request, UnixTime now) const
{
    const int id = request.at("sid");
    if (!Exists(id))
        throw Refusal{Refusal::ResourceNotFound};

    Json periods = Json::array();
    // Past periods are listed too, so the answer grows with time. During a break `Current` is
    // empty and equals no number, so "a" is false throughout.
    for (std::int64_t period = 0; period < periods_.Next(now) + ComingPeriods; ++period)
        periods.push_back({{"id", periods_.IdOf(period)},
                           {"st", periods_.StartOf(period)},
                           {"et", periods_.EndOf(period)},
                           {"rid", RewardId},
                           {"lk", "period"},
                           {"a", periods_.Current(now) == period}});
    return {{"id", id},
            {"gid", GameId},
            {"lid", ConfigId},
            {"f", ""},
            {"st", periods_.StartOf(0)},
            {"et", End(now)},
            {"p", std::move(periods)},
            {"lk", "season"},
            {"ia", now >= periods_.StartOf(0)}};
}

Json Seasons::GetReward(const Json& request)
{
    constexpr int ByFixedRank = 1;
    if (request.at("rcid") != RewardId)
        throw Refusal{Refusal::ResourceNotFound};

    Json items = Json::array();
    for (int rank = 1; rank <= RewardedRanks; ++rank)
        items.push_back({{"rk", rank}, {"rw", RewardFor(rank)}});
    return {{"id", RewardId}, {"gid", GameId}, {"n", "Trophies"}, {"rt", ByFixedRank}, {"i", items}};
}

std::string Seasons::RewardFor(int rank)
{
    return rank <= RewardedRanks ? std::to_string(rank) : "";
}

// Another type counts as zero seasons, so the caller answers with its "no season" status instead
// of a refusal.
int Seasons::CountOfType(const Json& request) const
{
    return request.at("lt") == Individual ? count_ : 0;
}

// The end moves on with time. With a start at 1000, periods of 60 and breaks of 10, `Next` gives 2
// at 1100, so the last announced period is 4 and the end is 1000 + 4 * 70 + 60 = 1340.
UnixTime Seasons::End(UnixTime now) const
{
    return periods_.EndOf(periods_.Next(now) + ComingPeriods - 1);
}

Json Seasons::DescribeActive(int seasonId, UnixTime now) const
{
    Json season{{"sid", seasonId}, {"f", ""},          {"srs", End(now) - now}, {"sst", periods_.StartOf(0)},
                {"set", End(now)}, {"lcid", ConfigId}, {"lt", Individual},      {"slk", "season"}};
    // "cp" is left out during a break.
    if (const auto period = periods_.Current(now))
        season["cp"] = {{"id", periods_.IdOf(*period)},        {"lk", "period"},
                        {"rs", periods_.EndOf(*period) - now}, {"pst", periods_.StartOf(*period)},
                        {"pet", periods_.EndOf(*period)},      {"rid", RewardId}};
    for (std::int64_t period = periods_.Next(now); period < periods_.Next(now) + ComingPeriods; ++period)
        season["np"].push_back({{"id", periods_.IdOf(period)},
                                {"lk", "period"},
                                {"tts", periods_.StartOf(period) - now},
                                {"d", periods_.EndOf(period) - periods_.StartOf(period)},
                                {"rid", RewardId}});
    return season;
}

} // namespace StandIn
