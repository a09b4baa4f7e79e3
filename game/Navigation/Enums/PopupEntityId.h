/*
 * Numbers the popups and gives their names as text through Qt's enum reflection. The values are
 * explicit and have gaps, so a new popup can take a free number without shifting the others.
 */
#pragma once

#include "platform/scene/QmlTypes.h"

namespace Game::PopupId {

Q_NAMESPACE

/// The popups. "GameboardScene" declares each, with its address and priority.
enum class PopupEntityId {
    None = 0,
    Options = 1,
    Help = 2,
    GameStart = 3,
    NewGame = 4,
    Result = 5,
    SuggestWordTutorial = 6,
    GetStarPlayer = 7,
    GetStarAI = 8,
    GetStarBeforeVortexPlayer = 9,
    GetStarBeforeVortexAI = 10,
    GetVortex = 11,
    LettersBag = 13,
    FromProfileAvatar = 15,
    AvatarTutorial = 16,
    Profile = 17,
    AskDeleteStats = 18,
    DeletedStats = 19,
    DirectAvatar = 21,
    RateGame = 22,
    LeaderboardTutorial = 30,
    PseudoChange = 31,
    WordGaugeTutorial = 32,
    RewindTutorial = 33,
    LeaderboardStarted = 34,
    ErrorNoAd = 500,
    CancelDefeat = 600
};
// This needs the enum to be declared above and Q_NAMESPACE in the same namespace, which holds the
// meta-object.
Q_ENUM_NS(PopupEntityId)

inline std::string ToString(PopupEntityId id)
{
    return Platform::NameOf(id);
}

} // namespace Game::PopupId

namespace Game {
using PopupId::PopupEntityId;
}
