/*
 * Converts a trophy to and from its fixed stored form, shifting the date between the calendar's
 * year 1 and the clock's 1970. Both methods must keep the same fields in the same order and
 * widths, which add up to StoredSize.
 */
#include "game/Trophies/TrophyModel.h"

#include "platform/core/Log.h"

namespace Game {
namespace {

using namespace std::chrono;

/// From 0001-01-01 to 1970-01-01.
constexpr Ticks EpochTicks = duration_cast<Ticks>(seconds(62'135'596'800));

/// The last tick of 9999-12-31.
constexpr std::int64_t MaximumTicks = 3'155'378'975'999'999'999;

} // namespace

void TrophyModel::Serialize(Platform::BinaryWriter& writer) const
{
    // 1970-01-01 has a clock value of 0 and is stored as 621,355,968,000,000,000.
    writer.Write<std::int64_t>((Date.time_since_epoch() + EpochTicks).count());
    writer.Write<std::int64_t>(PeriodId);
    writer.Write<std::uint8_t>(Level);
}

TrophyModel TrophyModel::Deserialize(Platform::BinaryReader& reader)
{
    try {
        const auto ticks = reader.Read<std::int64_t>();
        const auto periodId = reader.Read<std::int64_t>();
        const auto level = reader.Read<std::uint8_t>();
        // Checked only after all three fields are read, so that a bad date leaves the reader at
        // the next entry. The check also keeps the subtraction below from overflowing.
        if (ticks < 0 || ticks > MaximumTicks)
            throw Platform::FormatException(Platform::Format("A trophy has no date: {0} ticks", ticks));
        return {TrophyDate(Ticks(ticks) - EpochTicks), periodId, level};
    } catch (const std::exception& error) {
        Platform::Log::Exception(error);
        return {};
    }
}

} // namespace Game
