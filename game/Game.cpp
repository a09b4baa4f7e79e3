/*
 * Starts the game in a fixed order: the scene types of the features are registered, advertising is
 * started, and the first scene is loaded by name. Start runs RegisterTypes itself, so its caller
 * need not.
 */
#include "game/Game.h"

#include "game/Ads/Advertising.h"
#include "game/Ads/LocalAdView.h"
#include "game/Animations/Timeline/ClipTrack.h"
#include "game/Badges/BadgeGaugeBehaviour.h"
#include "game/DarkMode/DarkModeBehaviours.h"
#include "game/Language/TutorialLocalization.h"
#include "game/Leaderboard/LeaderboardScreenController.h"
#include "game/Navigation/NavigationTypes.h"
#include "game/Notifications/NotificationManager.h"
#include "game/Runtime/RuntimeTypes.h"
#include "game/SceneLoading/Startup.h"
#include "game/Sounds/SoundManager.h"
#include "game/Trophies/TrophyScreenController.h"
#include "game/UI/UiTypes.h"
#include "platform/scene/QmlTypes.h"
#include "platform/scene/Stage.h"

namespace Game {

void RegisterTypes()
{
    Platform::RegisterQmlTypes<Startup>();
    RegisterAdsTypes();
    RegisterAnimationTypes();
    RegisterBadgeTypes();
    RegisterDarkModeTypes();
    RegisterLanguageTypes();
    Leaderboard::RegisterLeaderboardTypes();
    RegisterNavigationTypes();
    Runtime::RegisterRuntimeTypes();
    RegisterSoundTypes();
    RegisterNotificationTypes();
    RegisterTrophyTypes();
    RegisterUiTypes();
}

void Start()
{
    // Registration comes before LoadScene, since a QML scene can create a C++ type only after it
    // is registered under a name.
    RegisterTypes();
    StartAdvertising();
    Platform::Stage::Instance().LoadScene("StartupScene");
}

} // namespace Game
