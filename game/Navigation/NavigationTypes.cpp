/*
 * Makes the enums and item types of the navigation known to QML, so that scenes and templates can
 * use them by name. It has to run before the first QML document that uses one of them is loaded,
 * since QML refuses a document with an unknown type. A new type needs its header above and a place
 * in one of the lists.
 */
#include "game/Navigation/NavigationTypes.h"

#include "game/Navigation/Behaviours/ActionControls.h"
#include "game/Navigation/Behaviours/ButtonBehaviours.h"
#include "game/Navigation/Behaviours/DiscreteScrollArea.h"
#include "game/Navigation/Managers/InputManager.h"
#include "game/Navigation/Managers/NavigationManager.h"
#include "game/Navigation/Managers/PopinManager.h"
#include "game/Navigation/Managers/SceneManager.h"
#include "game/Navigation/Popins/Popins.h"
#include "game/Navigation/Popups/DefeatPopups.h"
#include "game/Navigation/Popups/HelpPopup.h"
#include "game/Navigation/Popups/LeaderboardPopups.h"
#include "game/Navigation/Popups/LettersBagPopup.h"
#include "game/Navigation/Popups/ProfilePopups.h"
#include "game/Navigation/Popups/QuitPopups.h"
#include "game/Navigation/Popups/RatingPopup.h"
#include "game/Navigation/Popups/ResultPopup.h"
#include "game/Navigation/Popups/TutorialPopups.h"
#include "game/Navigation/TutorialView.h"

namespace Game {

void RegisterNavigationTypes()
{
    using namespace Platform;
    // The string is the name handed over for QML and may differ from that of the C++ holder, as
    // with PopinId and PopinIdEnum.
    RegisterQmlEnums(ActionId::staticMetaObject, "ActionIdEnum");
    RegisterQmlEnums(PopinId::staticMetaObject, "PopinIdEnum");
    RegisterQmlEnums(PopupId::staticMetaObject, "PopupEntityId");
    RegisterQmlEnums(ViewId::staticMetaObject, "ViewEntityId");
    RegisterQmlEnums(Navigation::staticMetaObject, "PopupPriority");

    // PlayableAssetData is also the type of required properties, such as the view in and view out
    // of a popin.
    RegisterQmlTypes<Playables::PlayableAssetData, ViewExposer, PopupExposer, TutorialView>();
    RegisterQmlTypes<AddressablePopupDefinitionImpl, AddressableViewDefinitionImpl, CanvasViewDefinitionImpl>();
    // PopinManager and RaycastManager publish themselves on construction, so their Instance finds
    // nothing until a scene has created them.
    RegisterQmlTypes<FrameRateManager, InputManager, NavigationManager, PopinManager, RaycastManager, SceneManager>();
    RegisterQmlTypes<ActionIdButton, PopupAskBehaviour, PopupBackgroundBehaviour, RenderFrameIntervalBehaviour,
                     ViewActionBehaviour>();
    RegisterQmlTypes<ActionIdToggle, ActionIdXorCheckbox, NewGameButtonBehaviour, VersionNumberBehaviour>();
    // SimplePopins is a base class and also a type of its own, for popins that need no code.
    RegisterQmlTypes<CelebrationPopin, SimplePopins, YouStoleLettersPopin, YourTurnPopin>();
    RegisterQmlTypes<SimpleMultipleQuitPopup, SimpleQuitPopup>();
    RegisterQmlTypes<AvatarsPopup, CancelDefeatPopup, LettersBagPopup, NewGamePopup, ProfilePopup, RatingPopup,
                     ResultPopup, RewindTutorialPopup, SuggestWordTutorialPopup, WordGaugeTutorialPopup>();
    RegisterQmlTypes<LeaderboardStartedPopup, LeaderboardWelcomePopup, PseudoChangePopup>();
    RegisterQmlTypes<DiscreteScrollArea, HelpPopup>();
}

} // namespace Game
