#pragma once

#include "platform/core/Application.h"

namespace Game {

enum class SceneIdEnum { None = 0, Tutorial = 1, Gameboard = 2 };

std::string_view ToString(SceneIdEnum sceneId);

namespace SceneId {
/// An id without a scene is a misuse, and gives the empty text.
std::string_view GetSceneAddress(SceneIdEnum sceneId);
} // namespace SceneId

/// Replaces the scene, one load at a time, with input blocked meanwhile.
class SceneLoader {
public:
    using ActivationDelay = std::function<Platform::Task<>(Platform::CancellationToken)>;

    static SceneLoader& Instance() { return Platform::Application::Current().Get<SceneLoader>(); }

    /// Starts the load, whose failure is logged. `activationDelayFunc` is called at once and the scene is read
    /// meanwhile; the old scene stays until the delay's task has ended.
    void LoadSceneAsync(SceneIdEnum sceneId, ActivationDelay activationDelayFunc = {});

private:
    static Platform::Task<> Load(std::string address, ActivationDelay activationDelayFunc);
    static Platform::Task<> Read(std::string address, Platform::CancellationToken token);

    Platform::TaskScope loading_;
};

} // namespace Game
