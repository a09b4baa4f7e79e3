/*
 * Plays the tutorial frame in by itself when the scene starts, and out when a caller asks through
 * ViewOut. Instance finds the view that the constructor published.
 */
#pragma once

#include "libs/playables/PlayableAssetData.h"
#include "platform/scene/SceneCanvas.h"

namespace Game {

/// The animated frame of the tutorial scene.
class TutorialView : public Platform::SceneCanvas {
    Q_OBJECT
    Q_PROPERTY(Playables::PlayableAssetData* viewInPlayableData MEMBER viewInPlayableData_ REQUIRED)
    Q_PROPERTY(Playables::PlayableAssetData* viewOutPlayableData MEMBER viewOutPlayableData_ REQUIRED)

public:
    static TutorialView* Instance() { return Platform::FindInstance<TutorialView>(); }
    TutorialView() { PublishInstance(); }

    Platform::Task<> ViewOut(Platform::CancellationToken token)
    {
        return viewOutPlayableData_->PlayThenWhenPausedAsync(std::move(token));
    }

protected:
    // Poses the frame as its timeline begins, so that it does not stand in its plain layout until
    // OnStart plays.
    void OnCreate() override { viewInPlayableData_->EvaluateFirstFrame(); }
    void OnStart() override { viewInPlayableData_->Play(); }

private:
    Playables::PlayableAssetData* viewInPlayableData_ = nullptr;
    Playables::PlayableAssetData* viewOutPlayableData_ = nullptr;
};

} // namespace Game
