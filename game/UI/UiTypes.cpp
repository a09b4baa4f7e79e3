/*
 * Makes the listed behaviours known to QML, so that scenes can create them by type.
 */
#include "game/UI/UiTypes.h"

#include "game/UI/AvatarBehaviour.h"
#include "game/UI/BadgeBehaviour.h"
#include "game/UI/BagLetterExposer.h"
#include "game/UI/ImprovedToggle.h"
#include "game/UI/RewardedAndCountButtonBehaviour.h"
#include "game/UI/RewardedButtonBehaviour.h"
#include "game/UI/SafeArea.h"
#include "game/UI/SimpleLerpText.h"
#include "game/UI/TutorialHandPosition.h"
#include "game/UI/XorCheckBoxButton.h"
#include "platform/scene/QmlTypes.h"

namespace Game {

void RegisterUiTypes()
{
    // A new behaviour has to join this list, with its header included above, before QML can use
    // it. Registration must come before loading any QML that names these types.
    Platform::RegisterQmlTypes<AvatarBehaviour, BadgeBehaviour, BagLetterExposer, ImprovedToggle,
                               RewardedAndCountButtonBehaviour, RewardedButtonBehaviour, SafeArea, SimpleLerpText,
                               TutorialHandPosition, XorCheckBoxButton>();
}

} // namespace Game
