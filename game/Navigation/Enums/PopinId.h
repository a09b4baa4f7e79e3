#pragma once

#include "game/Navigation/Enums/ActionId.h"
#include "platform/core/Clock.h"
#include "platform/scene/QmlTypes.h"

#include <span>

namespace Game::PopinId {

Q_NAMESPACE

/// The small overlays that show over the board for a moment, outside the popup queue.
enum class PopinIdEnum {
    None = 0,
    YourTurnBeforeAI = 1,
    YourTurnAfterAI = 2,
    OneLetterOnePoint = 3,
    YouStoleLetter = 4,
    StolenLetter = 5,
    IntroVersus = 6,
    WordGaugeActivated = 7,
    RewindEffect = 8,
    Celebration4 = 9,
    Celebration5 = 10,
    Celebration6 = 11,
    Celebration7AndMore1 = 12,
    Celebration7AndMore2 = 13,
    SuggestWordNoSuggestion = 14,
    SuggestWordNoAd = 15
};
Q_ENUM_NS(PopinIdEnum)

inline std::string ToString(PopinIdEnum id)
{
    return Platform::NameOf(id);
}

struct Entry {
    PopinIdEnum Id;
    std::string_view Address;
    ActionIdEnum OpenedBy;
};

/// Every popin but `None`.
std::span<const Entry> All();

/// The popin's address. An id without one is a misuse, and gives the empty text.
std::string_view GetPopinData(PopinIdEnum popinId);

/// The popin that the action opens. Any other action is a misuse, and gives `None`.
PopinIdEnum GetFromActionId(ActionIdEnum actionId);

Platform::Seconds AutoCloseDelay(PopinIdEnum popinId);

/// Whether a tap closes the popin even while input is blocked.
bool CanCloseThroughRaycast(PopinIdEnum popinId);

} // namespace Game::PopinId

namespace Game {
using PopinId::PopinIdEnum;
}
