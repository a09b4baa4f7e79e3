#pragma once

#include "game/Navigation/PopupExposer.h"
#include "game/UI/RewardedAndCountButtonBehaviour.h"

namespace Game {

/// Introduces a help with its own button and the player's stock. The button is the only way out: it records that the
/// help was explained, once the popup has gone, and uses the help as the board's button would.
class FeatureTutorialPopup : public PopupExposer {
    Q_OBJECT
    Q_PROPERTY(Game::RewardedAndCountButtonBehaviour* button MEMBER button_ REQUIRED)

public:
    void Loaded(PopupEntityId popupEntityId) override;
    Platform::Task<> LivingLoop(PopupToken token, Platform::CancellationToken cancellation) override;

protected:
    virtual int Stock() const = 0;
    virtual void Complete() = 0;

private:
    RewardedAndCountButtonBehaviour* button_ = nullptr;
};

class SuggestWordTutorialPopup : public FeatureTutorialPopup {
    Q_OBJECT

    int Stock() const override;
    void Complete() override;
};

class WordGaugeTutorialPopup : public FeatureTutorialPopup {
    Q_OBJECT

    int Stock() const override;
    void Complete() override;
};

class RewindTutorialPopup : public FeatureTutorialPopup {
    Q_OBJECT

    int Stock() const override;
    void Complete() override;
};

} // namespace Game
