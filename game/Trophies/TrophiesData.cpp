/*
 * Keeps the trophy list in memory in step with its Base64 text in the preferences. Gain inserts by
 * date, then Save encodes the whole list through Store and asks the preferences to write it. A
 * failure is undone in both places, the list and the stored text. Load goes the other way and
 * salvages the entries that it can read.
 */
#include "game/Trophies/TrophiesData.h"

#include "game/UserData/StoredKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Encoding.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Game {
namespace {

using namespace Platform;

constexpr std::string_view Key = StoredKeys::Trophies;

} // namespace

bool TrophiesData::Owned(std::int64_t periodId) const
{
    return std::any_of(trophies_.rbegin(), trophies_.rend(),
                       [periodId](const TrophyModel& trophy) { return trophy.PeriodId == periodId; });
}

bool TrophiesData::Gain(const TrophyModel& model)
{
    // A period gives one trophy at most, so gaining it again changes nothing and counts as
    // success.
    if (Owned(model.PeriodId))
        return true;
    // Finds the first strictly older trophy, which keeps the dates descending. With days 30, 20,
    // 20, 10 and a new 20, it stops at 10, and the new one goes in third after 30.
    const auto later =
        std::ranges::find_if(trophies_, [&](const TrophyModel& trophy) { return trophy.Date < model.Date; });
    const auto gained = trophies_.insert(later, model);
    if (Save())
        return true;
    // The iterator is still valid, because saving does not change the list.
    trophies_.erase(gained);
    // The failed attempt may have left the longer list in the preferences. Storing the old one
    // over it keeps a later save from writing the removed trophy.
    Log::Guard([this] { Store(); });
    return false;
}

bool TrophiesData::Save() const
{
    try {
        Store();
        return Prefs().Save();
    } catch (...) {
        Log::Unobserved(std::current_exception());
        return false;
    }
}

void TrophiesData::Store() const
{
    if (trophies_.empty()) {
        Prefs().DeleteKey(Key);
        return;
    }
    BinaryWriter writer;
    writer.Write<std::int32_t>(static_cast<std::int32_t>(trophies_.size()));
    for (const TrophyModel& trophy : trophies_)
        trophy.Serialize(writer);
    Prefs().SetString(Key, ToBase64(writer.Written()));
}

void TrophiesData::Load()
{
    // Cleared before anything can fail, so that entries of an earlier load never mix with the new
    // ones.
    trophies_.clear();
    const std::string text = Prefs().GetString(Key);
    if (text.empty())
        return;
    try {
        const Bytes bytes = FromBase64(text);
        BinaryReader reader(bytes);
        std::int64_t count = reader.Read<std::int32_t>();

        // A count beyond the data would fail once for every missing entry: the end of the data is the end of the list.
        const auto complete =
            static_cast<std::int64_t>((bytes.size() - sizeof(std::int32_t)) / TrophyModel::StoredSize);
        // With 60 bytes, (60 - 4) / 17 gives 3 whole entries and 5 bytes left over, so a stored
        // count of 5 becomes 3. A negative count passes and reads nothing.
        if (count > complete) {
            Log::Error("Trophies - {0} stored, but the data holds {1}", count, complete);
            count = complete;
        }
        // An entry with a bad date comes back empty and is skipped. Its bytes have been consumed,
        // so the next entry is still read from its proper place.
        for (std::int64_t entry = 0; entry < count; ++entry)
            if (const TrophyModel trophy = TrophyModel::Deserialize(reader); trophy.HasValue)
                trophies_.push_back(trophy);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace Game
