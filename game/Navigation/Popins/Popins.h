#pragma once

#include "game/Navigation/Popins/IPopin.h"
#include "libs/playables/PlayableAssetData.h"
#include "platform/scene/SceneCanvas.h"

namespace Game {

/// A popin whose content is all in its template.
class SimplePopins : public Platform::SceneCanvas, public IPopin {
    Q_OBJECT
    Q_PROPERTY(Game::PopinId::PopinIdEnum popinId MEMBER id_ REQUIRED)
    Q_PROPERTY(Playables::PlayableAssetData* viewInPlayableData MEMBER viewIn_ REQUIRED)
    Q_PROPERTY(Playables::PlayableAssetData* viewOutPlayableData MEMBER viewOut_ REQUIRED)

public:
    PopinIdEnum Id() const override { return id_; }
    QQuickItem* Root() override { return this; }
    void OnAfterLoad() override;

    Platform::Task<> PlayViewIn(Platform::CancellationToken token) override;
    Platform::Task<> PlayViewOut(Platform::CancellationToken token) override;
    void EvaluateLastFrameViewIn() override;
    void EvaluateLastFrameViewOut() override;

private:
    PopinIdEnum id_ = PopinIdEnum::None;
    Playables::PlayableAssetData* viewIn_ = nullptr;
    Playables::PlayableAssetData* viewOut_ = nullptr;
};

/// Cheers a big steal, with the number of letters.
class CelebrationPopin : public SimplePopins {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* letterCount MEMBER letterCount_ REQUIRED)

    void OnAfterLoad() override;

    QQuickItem* letterCount_ = nullptr;
};

/// Tells the player that it is their turn, and what to lay: through the centre on an empty board. After a pass of the
/// computer, it says so.
class YourTurnPopin : public SimplePopins {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* title MEMBER title_ REQUIRED)
    Q_PROPERTY(QQuickItem* detail MEMBER detail_ REQUIRED)

    void OnAfterLoad() override;

    QQuickItem* title_ = nullptr;
    QQuickItem* detail_ = nullptr;
};

/// Explains the player's first steal, with its numbers.
class YouStoleLettersPopin : public SimplePopins {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* text MEMBER text_ REQUIRED)
    Q_PROPERTY(QString stolenLetterLocalizedString MEMBER stolenLetterId_ REQUIRED)
    Q_PROPERTY(QString stolenLettersLocalizedString MEMBER stolenLettersId_ REQUIRED)

    void OnAfterLoad() override;

    QQuickItem* text_ = nullptr;
    QString stolenLetterId_;
    QString stolenLettersId_;
};

} // namespace Game
