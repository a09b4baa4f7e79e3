/*
 * Prepares the process when the first scene opens, then settles the player's id and experiment,
 * reports the experiment to analytics and moves on to the board.
 */
#include "game/SceneLoading/Startup.h"

#include "game/Analytics/AnalyticsManager.h"
#include "game/Navigation/Managers/FrameRateManager.h"
#include "game/SceneLoading/SceneLoader.h"
#include "game/UserData/ExperimentHelper.h"
#include "game/UserData/UserDataHelper.h"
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
    // Only a first launch may enter the experiment; a stored draw of any other kind does not survive a relaunch.
    if (!UserDataHelper::HasUserId()) {
        // The missing id is what marks a first launch, so the draw has to happen within this
        // branch, before later launches find an id.
        ExperimentHelper::DrawInstallExperiment();
        UserDataHelper::DefineUserId();
    } else if (!ExperimentHelper::IsInExperiment()) {
        ExperimentHelper::ClearExperiment();
    }

    // Comes after the branch above, so that analytics reports the experiment as just drawn or
    // cleared.
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.Initialize();
    if (ExperimentHelper::IsInExperiment())
        analytics.SetInExperiment(ExperimentHelper::GetExperimentName());
    else
        analytics.SetNoExperiment();

    SceneLoader::Instance().LoadSceneAsync(SceneIdEnum::Gameboard);
}

} // namespace Game
