#pragma once

#include "platform/scene/QmlTypes.h"

namespace Game::ActionId {

Q_NAMESPACE

/// The small commands that buttons, keys and the board raise on `ActionManager`.
enum class ActionIdEnum {
    None = 0,
    Back = 1,
    OpenYourTurnBeforeAI = 12,
    UpdateConsent = 13,
    OpenPrivacyPolicyInBrowser = 15,
    OpenYourTurnAfterAI = 18,
    SuggestWord = 19,
    ActivateWordGauge = 20,
    RewindLastMove = 21,
    CloseTutorial = 32,
    ForceCloseAll = 33,
    ToggleDarkModeOn = 34,
    ToggleDarkModeOff = 35,
    PlayPass = 38,
    BringBackLetters = 39,
    ClosePopin = 40,
    OpenOneLetterOnePoint = 47,
    OpenStolenLetter = 48,
    CancelPass = 49,
    ToggleSoundOn = 50,
    ToggleSoundOff = 51,
    SelectAvatar = 54,
    ResetStats = 63,
    OpenIntroVersus = 64,
    OpenYouStoleLetter = 73,
    DragLetter = 79,
    OpenWordGaugeActivatedPopin = 80,
    ShowRewindEffect = 81,
    Celebration4 = 100,
    Celebration5 = 101,
    Celebration6 = 102,
    Celebration7AndMore1 = 103,
    Celebration7AndMore2 = 104,
    ResultPopupCollectBadge = 2001,
    OpenSuggestWordNoSuggestionPopin = 5001,
    OpenSuggestWordNoAdPopin = 5002,
    SuggestWordDisabled = 5003
};
Q_ENUM_NS(ActionIdEnum)

inline std::string ToString(ActionIdEnum id)
{
    return Platform::NameOf(id);
}

bool IsOpenPopin(ActionIdEnum actionId);
bool IsClosePopin(ActionIdEnum actionId);

/// The action that undoes the opening of a popin. Any other action is a misuse, and gives `None`.
ActionIdEnum GetReverse(ActionIdEnum actionId);

} // namespace Game::ActionId

namespace Game {
using ActionId::ActionIdEnum;
}
