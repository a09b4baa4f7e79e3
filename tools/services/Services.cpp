/*
 * Takes a web request through one locked path: it is recorded, perhaps spoiled by a planned fault,
 * and otherwise stored as an analytics upload or routed to the user, season or group code. Results
 * and refusals both travel as HTTP 200 with a status "s" in a JSON envelope, while malformed calls
 * get HTTP errors. One mutex guards the histories, the planned faults and the whole world behind
 * them, so requests are served one at a time. A stalled request gives the mutex up while it waits.
 */
#include "tools/services/Services.h"

#include "tools/services/Groups.h"
#include "tools/services/Users.h"

#include <strings.h>

#include <algorithm>

namespace StandIn {
namespace {

using Platform::WebResponse;

WebResponse Answer(int statusCode, std::string_view body = {})
{
    return {.StatusCode = statusCode, .Body = Platform::ToBytes(body)};
}

ReceivedRequest Receive(const Platform::WebRequest& request)
{
    std::string_view target = request.Url;
    if (!target.starts_with('/')) {
        const std::size_t host = target.find("://");
        target.remove_prefix(std::min(target.find('/', host == target.npos ? 0 : host + 3), target.size()));
    }
    const std::size_t mark = target.find('?');
    return {.Path = std::string(target.substr(0, mark)),
            .Query = mark == target.npos ? "" : std::string(target.substr(mark + 1)),
            .Headers = request.Headers,
            .Body = request.Body};
}

void Remember(std::deque<ReceivedRequest>& history, std::size_t length, const ReceivedRequest& request)
{
    // Without this a length of 0 would reach `pop_front` on an empty deque, which is undefined.
    if (length == 0)
        return;
    if (history.size() >= length)
        history.pop_front();
    history.push_back(request);
}

WebResponse Spoil(Fault fault, std::string_view path)
{
    switch (fault) {
    case Fault::Fail: return Answer(500);
    case Fault::Unavailable: return Answer(503);
    case Fault::Refuse: return path == Services::AnalyticsPath ? Answer(403) : Answer(200, R"({"s":99})");
    // Neither the leading "<" nor the byte FF can occur there in JSON, so parsing is sure to fail.
    case Fault::Garbage: return Answer(200, "<html>\xFF{\"s\":");
    case Fault::Stall: break;
    }
    return Answer(504);
}

} // namespace

// The state behind the calls. It has no lock of its own: `Services` holds its mutex around each
// use after construction.
struct Services::World {
    World(const Platform::IClock& clock, Options options) : Clock(clock), Settings(std::move(options)) {}

    UnixTime Now() const { return std::chrono::floor<std::chrono::seconds>(Clock.UtcNow()).time_since_epoch().count(); }

    WebResponse Serve(const ReceivedRequest& request)
    {
        if (request.Header("gameservices-leaderboard-version").empty() || !request.Query.starts_with("tag_game_id="))
            return Answer(400, "The version header or the game tag is missing.");
        // A `Refusal` is an answer of the service and keeps HTTP 200, while a JSON exception, from
        // parsing or from reading a field, means a bad body. An empty result means an unknown
        // path.
        try {
            const std::optional<Json> result = Route(request);
            return result ? Answer(200, Json{{"s", 1}, {"r", *result}}.dump()) : Answer(404);
        } catch (const Refusal& refusal) {
            return Answer(200, Json{{"s", refusal.Status}}.dump());
        } catch (const Json::exception&) {
            return Answer(400, "The body is not what this call takes.");
        }
    }

    std::optional<Json> Route(const ReceivedRequest& request)
    {
        const std::string& path = request.Path;
        // An empty body becomes an empty object, so calls without fields need none. Parsing comes
        // before the path lookup, so bad JSON on an unknown path gives 400, not 404.
        const Json body = request.Body.empty() ? Json::object() : Json::parse(request.Body);
        // The user comes from the token header, not from the body. The caller picks the refusal,
        // because the profile calls and the leaderboard calls report an unknown token differently.
        const auto user = [&](int refusal) {
            const auto owner = Accounts.OwnerOf(request.Header("Tamrin-UserToken"));
            return owner ? *owner : throw Refusal{refusal};
        };
        const auto play = [&](auto operation) {
            return std::invoke(operation, Players, Groups::Call{user(Refusal::UserNotFound), body, Now()});
        };

        // The lambdas capture by reference and run within this call, so building the maps executes
        // none of them. Which map a path is in decides whether "gid" is required.
        const std::map<std::string_view, std::function<Json()>> withoutGameId{
            {"/Status/GetServerStatus", [&] { return Json{{"v", Settings.Version}}; }},
            {"/UserProfile/GetUserInfo", [&] { return Accounts.GetUserInfo(body); }},
            {"/UserProfile/GetUsersInfo", [&] { return Accounts.GetUsersInfo(body); }},
            {"/UserProfile/SetUserName", [&] { return Accounts.SetUserName(user(Refusal::UnknownError), body); }},
            {"/UserProfile/SetUserPicture", [&] { return Accounts.SetUserPicture(user(Refusal::UnknownError), body); }},
            {"/Config/GetSeason", [&] { return Calendar.GetSeason(body, Now()); }},
            {"/Config/GetReward", [&] { return Seasons::GetReward(body); }}};
        const std::map<std::string_view, std::function<Json()>> withGameId{
            {"/User/Login", [&] { return Accounts.Login(body); }},
            {"/Login/GoogleLogin", [&] { return Accounts.GoogleLogin(body); }},
            {"/Login/AppleLogin", [&] { return Accounts.AppleLogin(body); }},
            {"/Login/AppleQuickLogin", [&] { return Accounts.AppleQuickLogin(body); }},
            {"/Config/GetActiveSeasons", [&] { return Calendar.GetActiveSeasons(body, Now()); }},
            {"/Config/GetNextSeasons", [&] { return Calendar.GetNextSeasons(body, Now()); }},
            {"/Leaderboard/AddScore", [&] { return play(&Groups::AddScore); }},
            {"/Leaderboard/GetCurrentGroup", [&] { return play(&Groups::GetCurrentGroup); }},
            {"/Leaderboard/GetUserStatus", [&] { return play(&Groups::GetUserStatus); }},
            {"/Leaderboard/GetLastPeriodResult", [&] { return play(&Groups::GetLastPeriodResult); }},
            {"/Leaderboard/SetResultDisplayed", [&] { return play(&Groups::SetResultDisplayed); }},
            {"/TeamLeaderboard/AddTeamScore", [&] { return play(&Groups::AddTeamScore); }}};

        if (withoutGameId.contains(path))
            return withoutGameId.at(path)();
        if (!withGameId.contains(path))
            return std::nullopt;
        // An absent "gid" throws a JSON exception and gives 400; an empty one is refused in the
        // envelope.
        if (body.at("gid").get<std::string>().empty())
            throw Refusal{Refusal::GameIdNotFound};
        return withGameId.at(path)();
    }

    // The order of these members matters, as they are initialised from top to bottom: `Calendar`
    // reads `Clock` through `Now`, and `Players` needs both `Calendar` and the rivals that
    // `Accounts` has drawn.
    const Platform::IClock& Clock;
    const Options Settings;
    Users Accounts{Settings};
    Seasons Calendar{Settings, Now()};
    Groups Players{Settings, Calendar, Accounts.RivalIds()};
};

std::string ReceivedRequest::Header(std::string_view name) const
{
    // `strcasecmp` needs a terminating null, which a `string_view` does not promise.
    const std::string wanted(name);
    const auto header = std::ranges::find_if(
        Headers, [&wanted](const auto& pair) { return strcasecmp(pair.first.c_str(), wanted.c_str()) == 0; });
    return header == Headers.end() ? "" : header->second;
}

Services::Services(const Platform::IClock& clock, Options options)
    : world_(std::make_unique<World>(clock, std::move(options)))
{}

// Defined here because the `unique_ptr` can destroy `World` only where the type is complete.
Services::~Services() = default;

WebResponse Services::Handle(const Platform::WebRequest& request, const std::stop_token& stop)
{
    const ReceivedRequest received = Receive(request);
    std::unique_lock lock(mutex_);
    // Recorded before the fault and method checks, so that spoiled and wrongly sent requests show
    // up in `Requests` too.
    Remember(requests_, world_->Settings.History, received);

    if (const auto fault = TakeFault(received.Path)) {
        // The wait releases the mutex, without which `Heal` could not get in. It ends when the
        // count differs from the one seen on entry, or on a stop request; both lead to 504.
        if (fault == Fault::Stall && stop.stop_possible())
            healed_.wait(lock, stop, [this, before = healCount_] { return healCount_ != before; });
        return Spoil(*fault, received.Path);
    }
    if (request.Method != "POST")
        return Answer(405);
    if (received.Path != AnalyticsPath)
        return world_->Serve(received);
    Remember(uploads_, world_->Settings.History, received);
    return Answer(200);
}

void Services::Break(std::string pathPrefix, Fault fault, int count)
{
    const std::scoped_lock lock(mutex_);
    breakages_.push_back({std::move(pathPrefix), fault, count});
}

void Services::Heal()
{
    const std::scoped_lock lock(mutex_);
    breakages_.clear();
    // Waiters watch this count and not `breakages_`, so a `Break` that follows at once cannot hide
    // the healing from them.
    ++healCount_;
    healed_.notify_all();
}

std::vector<ReceivedRequest> Services::Requests(std::string_view pathPrefix) const
{
    const std::scoped_lock lock(mutex_);
    std::vector<ReceivedRequest> found;
    std::ranges::copy_if(requests_, std::back_inserter(found),
                         [pathPrefix](const ReceivedRequest& request) { return request.Path.starts_with(pathPrefix); });
    return found;
}

std::vector<ReceivedRequest> Services::Uploads() const
{
    const std::scoped_lock lock(mutex_);
    return {uploads_.begin(), uploads_.end()};
}

double Services::TotalScore(const std::string& userId, int seasonId) const
{
    const std::scoped_lock lock(mutex_);
    return world_->Players.TotalScore(userId, seasonId);
}

void Services::SetScore(const std::string& userId, double score, int seasonId)
{
    const std::scoped_lock lock(mutex_);
    world_->Players.SetScore(userId, seasonId, score, world_->Now());
}

// The caller must hold the mutex. The oldest matching entry with calls left wins: after two
// failures planned for "/" and then garbage for "/Login", the first two calls of any path fail,
// and later ones under "/Login" get garbage. Used-up entries are skipped until `Heal` removes
// them.
std::optional<Fault> Services::TakeFault(std::string_view path)
{
    for (Breakage& breakage : breakages_) {
        if (breakage.Remaining == 0 || !path.starts_with(breakage.PathPrefix))
            continue;
        if (breakage.Remaining != UntilHealed)
            --breakage.Remaining;
        return breakage.Kind;
    }
    return std::nullopt;
}

} // namespace StandIn
