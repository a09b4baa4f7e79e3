#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Web.h"
#include "tools/services/Options.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace StandIn {

/// How a call goes wrong. It then has no effect on the services.
enum class Fault {
    Fail,        ///< HTTP 500.
    Unavailable, ///< HTTP 503.
    Refuse,      ///< An error status in the envelope; HTTP 403 at the analytics intake.
    Garbage,     ///< HTTP 200 with a body that is not JSON.
    Stall        ///< No answer until `Heal`, and then HTTP 504.
};

/// A request as it arrived.
struct ReceivedRequest {
    std::string Path;
    /// What follows the "?", still escaped.
    std::string Query;
    std::vector<std::pair<std::string, std::string>> Headers;
    Platform::Bytes Body;

    /// The value of a header, whatever the case of its name; empty if it was not sent.
    std::string Header(std::string_view name) const;
};

/// The user service, the leaderboard service and the analytics intake, in memory and all at one address.
/// Any thread may call it. `HttpServer` puts it on the network.
///
/// A provider's token is good unless it is empty or begins with "invalid". A name has 3 to 15 characters, and is bad
/// behaviour if it contains "idiot", "stupid" or "admin". The first three ranks win the rewards "1", "2" and "3".
class Services {
public:
    static constexpr std::string_view AnalyticsPath = "/v1/event";
    static constexpr int UntilHealed = -1;

    /// All its times come from `clock`, which outlives it.
    explicit Services(const Platform::IClock& clock, Options options = {});
    ~Services();

    /// Answers a request, whatever the host in its address. A stalled call blocks until it is healed or `stop` is
    /// requested; without a `stop` that could end it, it is answered at once.
    Platform::WebResponse Handle(const Platform::WebRequest& request, const std::stop_token& stop = {});

    /// Spoils the next `count` calls whose path begins with `pathPrefix`; "/" stands for every call.
    void Break(std::string pathPrefix, Fault fault, int count = UntilHealed);
    void Heal();

    /// The requests whose path begins with `pathPrefix`, spoiled ones included, oldest first; the latest
    /// `Options::History` of them.
    std::vector<ReceivedRequest> Requests(std::string_view pathPrefix = "/") const;
    /// What the analytics intake accepted, oldest first.
    std::vector<ReceivedRequest> Uploads() const;

    /// The sum of a user's scores in all periods of a season.
    double TotalScore(const std::string& userId, int seasonId = 1) const;
    /// Puts a user into the running period's group with this score.
    void SetScore(const std::string& userId, double score, int seasonId = 1);

private:
    struct World;
    struct Breakage {
        std::string PathPrefix;
        Fault Kind;
        int Remaining;
    };

    std::optional<Fault> TakeFault(std::string_view path);

    mutable std::mutex mutex_;
    std::condition_variable_any healed_;
    int healCount_ = 0;
    std::vector<Breakage> breakages_;
    std::deque<ReceivedRequest> requests_;
    std::deque<ReceivedRequest> uploads_;
    std::unique_ptr<World> world_;
};

} // namespace StandIn
