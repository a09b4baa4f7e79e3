/*
 * Maps scene ids to addresses and replaces the current scene, one load at a time. A request passes
 * the idle check and the address lookup before its coroutine is spawned in the loader's scope.
 * That coroutine either loads directly, or first waits for both the caller's delay and an early
 * read of the scene.
 */
#include "game/SceneLoading/SceneLoader.h"

#include "game/Misuse.h"
#include "game/Navigation/Managers/RaycastManager.h"
#include "platform/core/Waits.h"
#include "platform/core/WhenAll.h"
#include "platform/scene/Stage.h"

namespace Game {

using namespace Platform;

std::string_view ToString(SceneIdEnum sceneId)
{
    return sceneId == SceneIdEnum::Gameboard ? "Gameboard" : sceneId == SceneIdEnum::Tutorial ? "Tutorial" : "None";
}

std::string_view SceneId::GetSceneAddress(SceneIdEnum sceneId)
{
    switch (sceneId) {
    case SceneIdEnum::Gameboard: return "GameboardScene";
    case SceneIdEnum::Tutorial: return "TutorialScene";
    default: LogUndefinedArgument("SceneId", "GetSceneAddress", "SceneIdEnum", "sceneId", sceneId); return {};
    }
}

void SceneLoader::LoadSceneAsync(SceneIdEnum sceneId, ActivationDelay activationDelayFunc)
{
    // A second request during a load is logged and dropped, not queued.
    if (!loading_.IsIdle())
        return Log::Error(
            "{0}.{1} was called while field of type bool and name {2} has value {3} which is undefined behaviour",
            "SceneLoader", "LoadSceneAsync", "isLoadingInProgress", true);
    if (const std::string_view address = SceneId::GetSceneAddress(sceneId); !address.empty())
        loading_.Spawn(Load(std::string(address), std::move(activationDelayFunc)));
}

Task<> SceneLoader::Load(std::string address, ActivationDelay activationDelayFunc)
{
    // Lives in the coroutine's frame, so input stays blocked across every wait below and is
    // released even when the load throws.
    const InputBlock block(address);
    const CancellationToken quit = Application::Current().QuitToken();
    if (activationDelayFunc) {
        // The scene is read while the delay plays, so that it takes its place as soon as the delay ends.
        Task<> delay = activationDelayFunc(quit);
        // Both must finish: a delay shorter than the read does not bring the switch forward.
        co_await WhenAll(std::move(delay), Read(address, quit));
    }
    co_await Stage::Instance().LoadSceneAsync(address, quit);
}

Task<> SceneLoader::Read(std::string address, CancellationToken token)
{
    // Puts the read off to an update point, so it does not run inside the call that starts it.
    co_await Yield(FramePoint::Update, std::move(token));
    Stage::Instance().Load(address);
}

} // namespace Game
