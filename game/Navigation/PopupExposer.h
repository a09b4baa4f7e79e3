#pragma once

#include "game/Navigation/Enums/PopupEntityId.h"
#include "libs/navigation/popup/PopupExposer.h"
#include "libs/playables/PlayableAssetData.h"

namespace Game {

using Navigation::PopupToken;

/// The base of every popup of the game. It is loaded as it looks after `popupOut`, and opens with `popupIn`.
/// A `LivingLoop` waits for the player's answer, awaits `PlayOut`, and does what was asked.
class PopupExposer : public Navigation::PopupExposer<PopupEntityId> {
    Q_OBJECT
    Q_PROPERTY(Playables::PlayableAssetData* popupIn MEMBER popupIn_ REQUIRED)
    Q_PROPERTY(Playables::PlayableAssetData* popupOut MEMBER popupOut_ REQUIRED)

public:
    /// The popup also takes the name of its id, by which tests and tools find it.
    void Loaded(PopupEntityId popupEntityId) override;
    Platform::Task<> Open(int depth, Platform::CancellationToken cancellation) override;

protected:
    /// The popup takes no more input from here on.
    Platform::Task<> PlayOut(Platform::CancellationToken cancellation);

    Playables::PlayableAssetData* popupIn_ = nullptr;
    Playables::PlayableAssetData* popupOut_ = nullptr;
};

} // namespace Game
