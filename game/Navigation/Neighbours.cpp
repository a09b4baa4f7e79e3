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

bool IsConsentRequired()
{
    return false;
}

void InitializeLeaderboard(const QString&) {}

} // namespace Game::Neighbours
