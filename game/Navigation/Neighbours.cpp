#include "game/Navigation/Neighbours.h"

namespace Game::Neighbours {

bool CanCreateNewGame()
{
    return false;
}

bool IsPlayerThinking()
{
    return false;
}

bool PerformOnBoard(ActionIdEnum)
{
    return false;
}

int StolenLettersCount()
{
    return 0;
}

Steal LastStealOfPlayer()
{
    return {};
}

void OneLetterOnePointSeen() {}

void AvatarChanged() {}

void RefreshProfile() {}

bool CollectResultBadge()
{
    return false;
}

void UpdateConsent() {}

std::optional<bool> IsRewardedAdAvailable()
{
    return std::nullopt;
}

Platform::Subscription OnRewardedAdAvailable(std::function<void(bool)>)
{
    return {};
}

bool IsConsentRequired()
{
    return false;
}

void InitializeLeaderboard(const QString&) {}

} // namespace Game::Neighbours
