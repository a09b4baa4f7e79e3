#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>

namespace StandIn {

/// The stand-in spells out its own keys and numbers, so that a slip in a client's record cannot cancel out.
using Json = nlohmann::json;

/// Seconds since 1970, UTC.
using UnixTime = std::int64_t;

/// Ends a call with this status in its envelope, and no result.
struct Refusal {
    static constexpr int GameIdNotFound = 2;
    static constexpr int UserNotFound = 3;
    static constexpr int ResourceNotFound = 5;
    static constexpr int InvalidParameter = 6;
    static constexpr int UnknownError = 99;

    int Status;
};

} // namespace StandIn
