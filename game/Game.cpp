#include "game/Game.h"

#include "game/Navigation/NavigationTypes.h"
#include "game/SceneLoading/Startup.h"
#include "platform/scene/QmlTypes.h"
#include "platform/scene/Stage.h"

namespace Game {

void Start()
{
    Platform::RegisterQmlTypes<Startup>();
    RegisterNavigationTypes();

    Platform::Stage::Instance().LoadScene("StartupScene");
}

} // namespace Game
