#include "game/SceneLoading/Startup.h"

#include "game/Navigation/Managers/FrameRateManager.h"
#include "game/SceneLoading/SceneLoader.h"
#include "platform/core/Log.h"

namespace Game {

using namespace Platform;

void Startup::OnCreate()
{
    Log::SetMinimumLevel(LogLevel::Error);
    Frames().SetTargetFrameRate(FrameRateManager::TargetFrameRate);
    IMonitoring& monitoring = Application::Current().Monitoring();
    monitoring.Start();
    monitoring.EndAppStartup();
}

void Startup::OnStart()
{
    SceneLoader::Instance().LoadSceneAsync(SceneIdEnum::Gameboard);
}

} // namespace Game
