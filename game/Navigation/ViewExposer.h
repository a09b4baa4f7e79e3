/*
 * Gives a screen its four life cycle steps, built on two timelines set from QML. PrepareOpen has
 * to come before Open, or the canvas could show in a pose other than the first frame. Close does
 * not hide the canvas itself.
 */
#pragma once

#include "game/Navigation/Enums/ViewEntityId.h"
#include "libs/navigation/view/IViewEntity.h"
#include "libs/playables/PlayableAssetData.h"
#include "platform/scene/SceneCanvas.h"

namespace Game {

/// The root canvas of a full screen, with the timelines by which it comes and goes.
class ViewExposer : public Platform::SceneCanvas, public Navigation::IViewEntityLifeCycle<ViewEntityId> {
    Q_OBJECT
    Q_PROPERTY(Playables::PlayableAssetData* viewIn MEMBER viewIn_ REQUIRED)
    Q_PROPERTY(Playables::PlayableAssetData* viewOut MEMBER viewOut_ REQUIRED)

public:
    Platform::Task<> PrepareOpen(ViewEntityId from, Platform::CancellationToken token) override;
    Platform::Task<> Open(ViewEntityId from, Platform::CancellationToken token) override;
    Platform::Task<> PrepareClose(ViewEntityId to, Platform::CancellationToken token) override;
    Platform::Task<> Close(ViewEntityId to, Platform::CancellationToken token) override;

private:
    // Both are REQUIRED properties, so QML has to set them when it creates the view.
    Playables::PlayableAssetData* viewIn_ = nullptr;
    Playables::PlayableAssetData* viewOut_ = nullptr;
};

} // namespace Game
