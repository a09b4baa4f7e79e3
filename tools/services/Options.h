#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace StandIn {

/// The world that the stand-in simulates. The same options, clock and requests give the same answers.
struct Options {
    std::uint64_t Seed = 1;

    /// The seasons have the ids 1 to `SeasonCount`, and share their periods. They never end.
    int SeasonCount = 1;
    /// From the making of the stand-in to the start of the seasons and of their first period.
    std::chrono::seconds StartDelay{0};
    std::chrono::seconds Period{600};
    /// From the end of a period to the start of the next.
    std::chrono::seconds Break{60};
    /// For how long after the end of a period its result is still being computed.
    std::chrono::seconds ComputingTime{0};

    /// The simulated players of each group.
    int Rivals = 29;
    /// No rival ends a period with more. Each starts it with a third of its final score.
    int TopRivalScore = 12;

    std::string Version = "2.0.0";

    /// How many of the latest requests, and of the latest uploads, are remembered.
    std::size_t History = 10000;
};

} // namespace StandIn
