#pragma once

/// The player's stored position on the badge ladder.
namespace Game::BadgesDataHelper {

bool HasBadge();
int GetBadgeIndex();
void SetBadgeIndex(int index);

/// Toward the next badge, from 0 to 1.
float GetBadgeProgress();
void SetBadgeProgress(float progress);

} // namespace Game::BadgesDataHelper
