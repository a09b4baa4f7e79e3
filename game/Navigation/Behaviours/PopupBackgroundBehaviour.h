#pragma once

#include "libs/playables/PlayableAssetData.h"
#include "platform/scene/SceneCanvas.h"

namespace Game {

/// The dimmed layer that catches input behind the front popup.
class PopupBackgroundBehaviour : public Platform::SceneCanvas {
    Q_OBJECT
    Q_PROPERTY(Playables::PlayableAssetData* popupBackgroundIn MEMBER popupBackgroundIn_ REQUIRED)
    Q_PROPERTY(Playables::PlayableAssetData* popupBackgroundOut MEMBER popupBackgroundOut_ REQUIRED)

public:
    /// Fades in while `hasPopup` holds, and out when it does not. It never ends.
    Platform::Task<> PopupBackgroundTask(std::function<bool()> hasPopup);

protected:
    void OnCreate() override;

private:
    Platform::Task<> FadeOut();

    Playables::PlayableAssetData* popupBackgroundIn_ = nullptr;
    Playables::PlayableAssetData* popupBackgroundOut_ = nullptr;
};

} // namespace Game
