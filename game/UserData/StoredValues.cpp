/*
 * Stores flags by the presence of their key and clamps counts on reading.
 */
#include "game/UserData/StoredValues.h"

#include "platform/core/Application.h"

#include <algorithm>

namespace Game::StoredValues {
namespace {

using Platform::Prefs;

// Twenty-one counts of this size still add up within a 32-bit int.
constexpr int MaximumCount = 100'000'000;

} // namespace

bool GetFlag(std::string_view key)
{
    return Prefs().HasKey(key);
}

void SetFlag(std::string_view key, bool value)
{
    // Clearing deletes the key, since GetFlag would take a stored 0 as set.
    if (value)
        Prefs().SetInt(key, 1);
    else
        Prefs().DeleteKey(key);
}

int GetCount(std::string_view key, int fallback)
{
    return std::clamp(Prefs().GetInt(key, fallback), 0, MaximumCount);
}

int AddToCount(std::string_view key, int amount)
{
    const int count = std::max(GetCount(key) + amount, 0);
    Prefs().SetInt(key, count);
    return count;
}

} // namespace Game::StoredValues
