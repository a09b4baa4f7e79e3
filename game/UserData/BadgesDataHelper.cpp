/*
 * Keeps the badge index and the progress under separate keys; values are stored as given and
 * brought into range when read.
 */
#include "game/UserData/BadgesDataHelper.h"

#include "game/UserData/StoredKeys.h"
#include "game/UserData/StoredValues.h"
#include "platform/core/Application.h"

#include <algorithm>

namespace Game::BadgesDataHelper {
namespace {

using Platform::Prefs;

constexpr std::string_view IndexKey = StoredKeys::BadgeIndex;
constexpr std::string_view ProgressKey = StoredKeys::BadgeProgress;

} // namespace

bool HasBadge()
{
    // Presence decides, not value: a stored index of 0 is still a badge.
    return Prefs().HasKey(IndexKey) || Prefs().HasKey(ProgressKey);
}

int GetBadgeIndex()
{
    return StoredValues::GetCount(IndexKey);
}

void SetBadgeIndex(int index)
{
    Prefs().SetInt(IndexKey, index);
}

float GetBadgeProgress()
{
    // A stored 1.3 reads as 1.
    return std::clamp(Prefs().GetFloat(ProgressKey), 0.0f, 1.0f);
}

void SetBadgeProgress(float progress)
{
    Prefs().SetFloat(ProgressKey, progress);
}

} // namespace Game::BadgesDataHelper
