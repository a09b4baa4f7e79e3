#pragma once

#include <cassert>
#include <cstdint>

namespace Platform {

/// Random numbers for play, not for secrets. One seed gives one sequence, on every machine and in every version:
/// pictures of stored trophies depend on that. One thread at a time.
class Random {
public:
    explicit constexpr Random(std::uint64_t seed) : state_(seed) {}

    /// A seed that differs from run to run.
    static std::uint64_t SystemSeed();

    /// The SplitMix64 generator.
    constexpr std::uint64_t NextBits()
    {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// In [0, limit); 0 when the limit is 0.
    constexpr int Next(int limit) { return Next(0, limit); }

    /// In [first, limit); `first` when the two are equal.
    constexpr int Next(int first, int limit)
    {
        assert(first <= limit);
        const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - first);
        return count == 0 ? first : static_cast<int>(first + static_cast<std::int64_t>(NextBits() % count));
    }

    /// In [0, 1).
    constexpr double NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

private:
    std::uint64_t state_;
};

} // namespace Platform
