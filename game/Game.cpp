#include "game/Game.h"

#include "game/Animations/Timeline/ClipTrack.h"
#include "game/Badges/BadgeGaugeBehaviour.h"
#include "game/DarkMode/DarkModeBehaviours.h"
#include "game/Language/TutorialLocalization.h"
#include "game/Leaderboard/LeaderboardScreenController.h"
#include "game/Navigation/NavigationTypes.h"
#include "game/SceneLoading/Startup.h"
#include "game/Sounds/SoundManager.h"
#include "game/UI/UiTypes.h"
#include "platform/scene/QmlTypes.h"
#include "platform/scene/Stage.h"

namespace Game {

void RegisterTypes()
{
    Platform::RegisterQmlTypes<Startup>();
    RegisterAnimationTypes();
    RegisterBadgeTypes();
    RegisterDarkModeTypes();
    RegisterLanguageTypes();
    Leaderboard::RegisterLeaderboardTypes();
    RegisterNavigationTypes();
    RegisterSoundTypes();
    RegisterUiTypes();
}

void Start()
{
    RegisterTypes();
    Platform::Stage::Instance().LoadScene("StartupScene");
}

} // namespace Game
