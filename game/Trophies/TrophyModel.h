#pragma once

#include "platform/core/BinaryStream.h"

#include <array>
#include <chrono>
#include <cstdint>

namespace Game {

/// Hundreds of nanoseconds, counted from 0001-01-01 00:00 in the stored list.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using TrophyDate = std::chrono::sys_time<Ticks>;

/// The result of one finished leaderboard period. An empty model, every field zero, marks a place without a trophy.
///
/// Stored as 17 little-endian bytes: the date in ticks (8), the period id (8), the level (1).
struct TrophyModel {
    enum Levels : std::uint8_t { Gold = 0, Silver = 1, Bronze = 2 };
    static constexpr std::size_t StoredSize = 17;

    TrophyModel() = default;
    TrophyModel(TrophyDate date, std::int64_t periodId, std::uint8_t level)
        : Date(date), PeriodId(periodId), Level(level), HasValue(true)
    {}

    /// The start of the period.
    TrophyDate Date{};
    std::int64_t PeriodId = 0;
    std::uint8_t Level = Gold;
    bool HasValue = false;

    void Serialize(Platform::BinaryWriter& writer) const;

    /// The next entry, or an empty model, with a log line, if its date is not one.
    static TrophyModel Deserialize(Platform::BinaryReader& reader);

    friend bool operator==(const TrophyModel&, const TrophyModel&) = default;
};

/// One row of the trophy screen: three places, the missing ones empty.
struct TrophyLineModel {
    TrophyModel TrophyModel1;
    TrophyModel TrophyModel2;
    TrophyModel TrophyModel3;

    std::array<TrophyModel, 3> Places() const { return {TrophyModel1, TrophyModel2, TrophyModel3}; }
};

} // namespace Game
